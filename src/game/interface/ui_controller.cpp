/*
 * Brings up the game scene's interface in three stages and then serves its counters, messages and
 * panels. OnCreate puts the widgets in a known state, OnStart fills them from the managers, and
 * InitializeUI adds what must wait for the game controller. Short-lived displays are switched on
 * and hidden again by a delayed call. Sound, music, version and language handling comes from
 * SettingsControls, and rewarded videos go through one helper that pays the player before it tells
 * the interface.
 */
#include "game/interface/ui_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/vibrator.h"
#include "engine/log.h"
#include "engine/ui/label.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/business/shop_manager.h"
#include "game/core/game_controller.h"
#include "game/core/player_data_manager.h"
#include "game/core/player_interaction.h"
#include "game/core/player_profile_manager.h"
#include "game/core/settings.h"
#include "game/core/shortcuts.h"
#include "game/interface/progress_display.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr float kCashChangeSeconds = 1;
constexpr float kBoxReminderSeconds = 2;
// Seconds from the start of the vibration, not gaps between pulses: the last pulse comes 0.9 s
// after the third.
constexpr std::array kVibrationTimes{0.0f, 0.6f, 1.2f, 2.1f};
// The order must match preparationTexts, since a name's position here picks the label to colour.
constexpr std::array<std::string_view, 4> kChecklist{"Butcher", "Veggie", "Grocery", "Open Shop"};
constexpr Color kChecked{0, 1, 0, 1};

/// Shows or hides the panel that a label lies on.
void ShowPanelOf(const Component& label, bool show) {
    label.Object().Parent()->SetActive(show);
}

}  // namespace

void UIController::OnCreate() {
    // The first controller keeps the role; a later one does not replace it while it is set.
    if (!instance) instance = this;
    DisplayInstructions("");
    ResetPanels();
    PickButton->SetActive(false);
    UpdateTimerText("");
    // DisplayInstructions has just switched the message panel on, and its own delayed call would
    // leave it empty on screen for 1.5 seconds.
    TurnOffInstruction();
    UpdateCashText();
}

// Hides the panels whatever state the scene was saved in. The objective line's panel is the
// exception and is switched on, and the language drop-down stays hidden behind its loading text
// until FillLanguages runs.
void UIController::ResetPanels() {
    for (SceneObject* panel : {pausePanel, recipePanel, levelUpPanel, orderRatingPanel, cartPanel, preprationPanel,
                               startDayPanel, gameplayPanel, kitchenInventoryPanel, dayEndInstructionPanel,
                               ordersContainer, recepiesContainer, DoorLockedWarning, settingPanel, menuPanel,
                               confermationPanel, repicieCompletedPanel, recipieRemoveConfermationPanel}) {
        panel->SetActive(false);
    }
    gameEndPanel->Object().SetActive(false);
    for (const MenuSlot& slot : pinedMenuItems) slot.object->SetActive(false);
    SingleInstructionPanel->SetActive(true);
    ShowLanguagesLoading(true);
    ShopItemPickedAnimate(nullptr, false);
    cashAnimation(false, 0);
}

void UIController::OnStart() {
    LoadSwitches();
    // From here on a cash update from the shops refreshes the counter without a direct call.
    ShopManager::instance->onUpdateCash.Subscribe(*this, &UIController::UpdateCashText);
    ShowVersion();
    UpdateAdsTimer(0);
    UpdateName();
    UpdateResponsibilityPonits();
    UpdateOverAllRatinginBar();
    UpdatePlayerRating(0, 0, "");
    SetUpRecipeBook();
}

void UIController::InitializeUI() {
    for (SceneObject* panel :
         {butcherPanel, groceryShopPanel, vegeShopPanel, boxNotPickedPanel, ordersContainer, recepiesContainer}) {
        panel->SetActive(false);
    }
    gameplayPanel->SetActive(true);
    SetSenstivity();
    dayText->UpdateText(fmt::format("DAY {}", PlayerDataManager::instance->playerData.day));
    if (Setting::tutorialDone.IsOn()) PanelActiveOnTutrialEnd();

    LocalizationManager& localization = *LocalizationManager::instance;
    // With the list at hand the drop-down is filled at once; otherwise the callback fills it
    // later. The callback holds a plain `this`, which is why OnDestroy has to unregister it.
    if (localization.GetLanguagesList()) return SetLocalizationDropdown();
    localization.RegisterUIUpdateCallback([this] { SetLocalizationDropdown(); });
}

void UIController::OnFrame(float dt) {
    if (endPanelFading) FadeInResults(dt);
}

void UIController::OnDestroy() {
    // A language table that arrived after this scene had closed would otherwise call into a
    // destroyed controller.
    LocalizationManager::instance->UnRegisterUIUpdateCallback();
}

void UIController::Click() const {
    PlaySound(uiButtonSound);
}

void UIController::ShowGamePlayUI(bool enable) {
    GamePlayUI->SetActive(enable);
}

void UIController::DisplayInstructions(std::string_view text) {
    ShowPanelOf(*instructionsText, true);
    instructionsText->UpdateText(text);
    CallAfter(kMessageSeconds, &UIController::TurnOffInstruction);
}

void UIController::TurnOffInstruction() {
    ShowPanelOf(*instructionsText, false);
    instructionsText->UpdateText("");
}

void UIController::UpdateStepsInstructions(std::string_view text) {
    // Replays the animation for each new objective, so that the change is noticed.
    instructionPanelText->Object().Parent()->Get<Animator>().Play("Start Task");
    instructionPanelText->UpdateText(text);
}

void UIController::DisplayHoverObjectName(std::string_view name, bool enableParent) {
    ShowPanelOf(*hoverItemNameText, enableParent);
    if (name != hoverItemNameText->Source()) hoverItemNameText->UpdateText(name);  // This runs every frame.
}

void UIController::OnChangeInteraction(InteractIcon icon, bool enable) {
    PickButton->SetActive(enable);
    // The enum value is the index, so interactButtons must hold the tap sprite first and the
    // holding sprite second.
    PickButton->Child(0).Get<Image>().sprite = interactButtons[static_cast<std::size_t>(icon)];
}

void UIController::OnInteractBtnPressed() {
    PlayerInteraction::instance->OnInteract();
    Click();
}

void UIController::UpdateCashText() {
    ShowCash(*cashText);
}

// Shows the change in cash for a second. TurnOffCashAnim then hides it and refreshes the cash
// counter; the delayed call is made even when `enable` is false.
void UIController::cashAnimation(bool enable, int amount) {
    cashAnim->Object().SetActive(enable);
    cashAnim->SetText(std::to_string(amount));
    CallAfter(kCashChangeSeconds, &UIController::TurnOffCashAnim);
}

void UIController::TurnOffCashAnim() {
    cashAnim->Object().SetActive(false);
    cashAnim->SetText("");
    UpdateCashText();
}

void UIController::UpdateResponsibilityPonits() {
    ShowLevelProgress(*responsibilitPointsText, *levelUpdatingSlider);
    ShowLevel(*levelTextInStar);
}

void UIController::UpdateOverAllRatinginBar() {
    ShowAverageRating(*ratingText, *ratingBar);
}

void UIController::UpdateName() {
    nameMainPanel->SetText(PlayerDataManager::instance->playerData.name);
}

void UIController::UpdateTimerText(std::string_view text) {
    // An empty text hides the panel, so callers need no separate call to remove the timer.
    ShowPanelOf(*timeText, !text.empty());
    timeText->SetText(text);
}

void UIController::UpdateAdsTimer(int seconds) {
    ShowPanelOf(*adTimerText, seconds > 0);
    adTimerText->SetText(seconds > 0 ? fmt::format("DISPLAYING AD IN: {} SECONDS", seconds) : "");
}

void UIController::UpdatePreparationStatus(std::string_view name) {
    // "Veggie" gives 1. An unknown name gives 4, the size of the list, and fails the check below,
    // as does a known name whose label is missing from preparationTexts.
    const std::size_t line = std::ranges::find(kChecklist, name) - kChecklist.begin();
    if (line < std::min(kChecklist.size(), preparationTexts.size())) preparationTexts[line]->style.color = kChecked;
}

void UIController::PanelActiveOnTutrialEnd() {
    preprationPanel->SetActive(false);
    startDayPanel->SetActive(false);
}

void UIController::ShowShopPanel(SceneObject& panel, bool enable) {
    // During the tutorial neither the shop's panel nor the day-end reminder is touched.
    if (!Setting::tutorialDone.IsOn()) return;
    panel.SetActive(enable);
    // The reminder gives way to a shop's panel: after the day has ended, entering a shop hides it
    // and leaving brings it back. Before that it stays hidden either way.
    dayEndInstructionPanel->SetActive(!enable && GameController::instance->GetDayStatus() == DayStatus::ended);
}

void UIController::boxNotPicked() {
    boxNotPickedPanel->SetActive(true);
    CallAfter(kBoxReminderSeconds, &UIController::DisablePanel);
}

void UIController::DoorLockingWarning(bool enable) {
    DoorLockedWarning->SetActive(enable);
}

void UIController::ShopItemPickedAnimate(const Sprite& sprite, bool enable) {
    // Callers that hide the picture pass a null sprite, which also clears the last item's picture.
    animateShopItems->Object().SetActive(enable);
    animateShopItems->sprite = sprite;
}

void UIController::StartVibration() {
    if (!SupportsVibration()) return LogDeveloper("Vibration is not supported on this device.");
    // Queues all four pulses at once, each timed from now.
    for (const float time : kVibrationTimes) CallAfter(time, &UIController::vibration);
}

void UIController::vibration() {
    Vibrate();
}

void UIController::OnPressPlayerProfile() {
    Click();
    PlayerProfileManager::instance->OnPressPlayerProfileOnOff(true);
    ReportEvent("OPlayerProfile", "PlayerProfile");
}

void UIController::ShowVideo(int reward, VideoAnswer onAnswer) {
    // Makes the two callbacks, one for each outcome. They hold a Ref to the controller instead of
    // `this`, since a video can outlast the scene and the Ref can be tested for that.
    const auto answer = [self = Ref<UIController>(this), reward, onAnswer](bool rewarded) {
        // Copies everything by value, because `answer` and the parameters are gone once ShowVideo
        // returns.
        return [=](const std::string& message) {
            // The player has watched it, and is paid even if this scene has gone meanwhile.
            if (rewarded) PlayerDataManager::instance->UpdateCash(reward);
            // Must stay below the payment and above every use of the controller.
            if (!self) return;
            // Refreshed before onAnswer runs, so the handler starts with the new amount on
            // display.
            if (rewarded) self->UpdateCashText();
            (*self.*onAnswer)(rewarded, message);
        };
    };
    AdsMediationManager::instance->ShowRewardedVideo(answer(true), answer(false));
}

}  // namespace ember
