#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/interface/panel_rows.h"
#include "game/interface/settings_controls.h"

namespace ember {

class Widget;
struct GameItems;

/// What the interact button offers.
enum class InteractIcon { tap, holding };

/// The game scene's interface. Everything else shows its messages, counters and panels through it. Its operations
/// are spread over one source file a topic, in the order of the groups below.
class UIController final : public Component, public SettingsControls {
public:
    using ItemCounts = OrderedMap<int, int>;

    static inline Ref<UIController> instance;

    // The heads-up display

    Ref<SceneObject> GamePlayUI;
    Ref<SceneObject> gameplayPanel;
    Ref<SceneObject> startDayPanel;
    Ref<SceneObject> preprationPanel;
    std::vector<Ref<Label>> preparationTexts;
    Ref<SceneObject> butcherPanel, groceryShopPanel, vegeShopPanel;
    Ref<SceneObject> dayEndInstructionPanel;
    Ref<SceneObject> boxNotPickedPanel;
    Ref<SceneObject> DoorLockedWarning;
    Ref<SceneObject> SingleInstructionPanel;
    Ref<LocalizeText> instructionPanelText;  ///< The objective line; its parent has the animator.
    Ref<LocalizeText> instructionsText;      ///< The message line; its parent is shown with it.
    Ref<LocalizeText> hoverItemNameText;     ///< Its parent is shown with it.
    Ref<Label> adTimerText;                  ///< Its parent is shown with it.
    Ref<Label> nameMainPanel, responsibilitPointsText, levelTextInStar, ratingText, cashText;
    Ref<Label> timeText;  ///< Its parent is shown while it has a text.
    Ref<LocalizeText> dayText;
    Ref<Image> levelUpdatingSlider, ratingBar;
    Ref<SceneObject> PickButton;  ///< The interact button; its first child shows the icon.
    std::array<Sprite, 2> interactButtons;
    Ref<Image> animateShopItems;
    Ref<Label> cashAnim;
    SoundClip uiButtonSound;

    /// The part of the set-up that waits for the game controller's start-up.
    void InitializeUI();
    void ShowGamePlayUI(bool enable);
    void DisplayInstructions(std::string_view text);
    void UpdateStepsInstructions(std::string_view text);
    void DisplayHoverObjectName(std::string_view name, bool enableParent);
    void OnChangeInteraction(InteractIcon icon, bool enable);
    void UpdateCashText();
    void cashAnimation(bool enable, int amount);
    void UpdateResponsibilityPonits();
    void UpdateOverAllRatinginBar();
    void UpdateName();
    void UpdateTimerText(std::string_view text);
    /// Hidden unless `seconds` is above 0.
    void UpdateAdsTimer(int seconds);
    void UpdatePreparationStatus(std::string_view name);
    void PanelActiveOnTutrialEnd();
    void InButcherShop(bool enable) { ShowShopPanel(*butcherPanel, enable); }
    void inGroceryShop(bool enable) { ShowShopPanel(*groceryShopPanel, enable); }
    void inVegeShop(bool enable) { ShowShopPanel(*vegeShopPanel, enable); }
    void boxNotPicked();
    void DoorLockingWarning(bool enable);
    void ShopItemPickedAnimate(const Sprite& sprite, bool enable);
    void StartVibration();
    void OnInteractBtnPressed();
    void OnPressPlayerProfile();

    // The cart and the kitchen stock

    Ref<SceneObject> cartPanel, cartNoItemText, cartNoCashPanel, cartRVCloseBtn;
    Ref<Label> cartRVBtn;  ///< The caption of the button that offers a video.
    Ref<LocalizeText> rewardResponseText;
    Ref<Label> cartTotalPriceTxt;
    Ref<Button> cartPanelBtn;
    std::vector<CartRow> cartItems;
    SoundClip cashDoneSound;
    Ref<SceneObject> kitchenInventoryPanel;
    std::vector<StockSlot> kitchenInventoryItems;

    static constexpr int kVideoReward = 35;

    /// Opens the cart panel on a shop's own cart. By the time `onPaid` runs, the cart holds just what was paid for.
    void OnCheckoutFromShop(ItemCounts& cart, std::function<void()> onPaid);
    void OnPressCancelCartPanel();
    void OnShowRewardedAd();
    void DisableCartNoCashText();
    void OnUpdateKitchenInventory(const ItemCounts& stock);
    void OnCloseKitchenInventory();

    // Orders, the rating and the day's results

    Ref<SceneObject> ordersContainer, recepiesContainer;
    Ref<Widget> ordersContentContainer, receipiesContentContainer;
    std::vector<OrderCard> orderDescRefs;
    std::vector<Ref<SceneObject>> receipyContentRefs;
    Ref<SceneObject> orderRatingPanel, noThanksButton;
    Ref<Image> startRating;
    Ref<Label> ratingCash, ratingComment;
    Ref<LocalizeText> rewardedResponceTip;
    Ref<Image> gameEndPanel;
    Ref<SceneObject> gameEndPanelFields;
    Ref<Label> totalExpenseTxt, totalearningTxt, totalCustomersTxt, satisfiedCustomersTxt;

    static constexpr float kOrderCardHeight = 78;
    static constexpr float kRecipeHintHeight = 190;
    static constexpr int kTipReward = 30;

    void OnStartDay();
    /// Points the player home, unless an order is still open.
    void EndDay();
    /// There must be a free card: one a table is enough.
    OrderCard& DisplayOrder(const std::vector<int>& dishes, int price, int orderNumber);
    static void UpdateOrderTimer(OrderCard& card, float fraction);
    static void UpdateCustomerHeadTimer(Image& timer, float fraction);
    void DisableOrder(OrderCard& card);
    void UpdatePlayerRating(int rating, int cash, std::string_view comment);
    void TurnOnNoThanksButton();
    void OnPressCloseRatingPanel();
    void OnShowRewardedAdOnTip();
    void OnGameEnd();
    void OnPressReplay();
    void OnPressHome();

    // The recipe book, today's menu and the level-up panel

    Ref<SceneObject> recipePanel, redDot, confermationPanel, repicieCompletedPanel;
    std::vector<RecipeTab> buttons;
    std::vector<RecipePage> panels;
    Sprite clickedSprite;
    Ref<SceneObject> menuPanel, noItemText, recipieRemoveConfermationPanel;
    std::vector<MenuSlot> pinedMenuItems;
    Ref<SceneObject> levelUpPanel;
    Ref<Label> CurrentLevelText;
    Ref<Image> DishImage;
    Ref<LocalizeText> DishName;
    Ref<Button> addToMenuInLevelUp;
    int taskId = -1;  ///< The objective that asks for dishes on the menu.

    void OnPressRecipePanel();
    void OnPressCloseRecipePanel();
    void EnablePanelRecipe(int index);
    void ChangeButtonSprite(int index);
    /// Puts a dish on today's menu, or starts its guided recipe if it has never been cooked.
    void OnPressAddToMenu(int dish);
    void PressAddtomenuInPanel();
    void OnPressContinueOnConfermationPanel();
    void OnPressMenuPanelButton();
    void OnPressCloseMenuButton();
    void UpdateMenu();
    void OnPressConfirmConfirmPanel();
    void OnPressCancelConfirmPanel();
    void UpdateandactiveLevelUpPanel();
    /// Opens an unlocked dish's recipe, and makes it the one that the level-up panel offers.
    void OfferDish(int dish);
    void TurnOffLevelUpPanel();
    void UpdateTaskInstruction(int id) { taskId = id; }

    // Pause, settings and the store links

    Ref<SceneObject> pausePanel, settingPanel;
    Ref<SceneObject> torvessaBuyPanel, lumbraeBuyPanel;
    std::string torvessaUrl, lumbraeUrl;

    void OnPressPause();
    void OnPressResume();
    void OnPressRestart();
    void OnPressSetting();
    void OnCloseSetting();
    void OnChangeSound();
    void OnChangeMusic();
    void OnUpdateSensitivity();
    void OnPrivacyPress();
    void OnShowConfirmTorvessaBuy() { torvessaBuyPanel->SetActive(true); }
    void OnShowConfirmLumbraeBuy() { lumbraeBuyPanel->SetActive(true); }
    void OnClickConfirmTorvessa();
    void OnClickConfirmLumbrae();

    void Click() const;

private:
    /// One opening of the cart panel.
    struct Checkout {
        ItemCounts* cart = nullptr;
        ItemCounts listed;  ///< The entries that have a row.
        std::function<void()> onPaid;
        int total = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void OnDestroy() override;

    void ResetPanels();
    void TurnOffInstruction();
    void TurnOffCashAnim();
    void DisablePanel() { boxNotPickedPanel->SetActive(false); }
    void vibration();
    void ShowShopPanel(SceneObject& panel, bool enable);

    using VideoAnswer = void (UIController::*)(bool rewarded, std::string_view message);
    /// Asks for a rewarded video that pays `reward`, and passes on its outcome unless this scene has gone by then.
    void ShowVideo(int reward, VideoAnswer onAnswer);

    void FillCartRow(CartRow& row, const GameItems& item);
    void ShowCartCount(CartRow& row, const GameItems& item);
    void OnPressMinus(CartRow& row, const GameItems& item);
    void OnPressPay();
    void Pay();
    void OfferVideosForCash();
    void CountVideosNeeded();
    void OnCartVideoAnswer(bool rewarded, std::string_view message);
    void EnableCartRVCloseBtn() { cartRVCloseBtn->SetActive(true); }
    void DisableCartRVResponse();
    void OnPressStockItem(const GameItems& item);

    void GrowOrderList(float height);
    void Invoking() { noThanksButton->SetActive(true); }
    void OnTipVideoAnswer(bool rewarded, std::string_view message);
    void DisableTipRVPanel();
    /// Runs `call` after so long, unless the rating panel has been opened again for another guest meanwhile.
    void CallForThisRating(float seconds, void (UIController::*call)());
    void FadeInResults(float dt);

    void SetUpRecipeBook();
    void ShowLock(int dish, bool locked);
    void OnPressTab(int dish);
    void AddCookedDish(int dish);
    void StartRecipe(int dish);
    void FillMenuSlot(MenuSlot& slot, int dish);
    void OnPressRemove(int dish);

    void SetSenstivity();
    void SetLocalizationDropdown() { FillLanguages(); }
    void OnChangeLocalizationLanguage() { ShapeLanguageCaption(); }

    Checkout checkout_;
    int ratingsShown_ = 0;    ///< How often the rating panel has been opened.
    int cartTotalAmount = 0;  ///< The total as it stood when the cart panel opened.
    Color endPanelTargetColor{0};
    float endPanelTransition = 0;
    bool endPanelFading = false;
    std::vector<Sprite> defaultSprites;
    int removingMenuId = -1;
    std::map<int, std::size_t> menuIdRefs;  ///< The slot of each dish on today's menu.
};

}  // namespace ember
