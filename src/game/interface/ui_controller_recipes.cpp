/*
 * Runs the recipe book, the day's menu list and the level-up offer. One dish index is the key to
 * tabs, pages and menuItems alike, so the three must keep the same order. OnPressAddToMenu decides
 * what a chosen dish leads to: one cooked before goes on the menu, another becomes the recipe to
 * follow if there is none yet. UpdateMenu gives each new dish a slot and notes it in menuIdRefs,
 * through which a confirmed removal finds the slot again.
 */
#include "game/interface/ui_controller.h"

#include <algorithm>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/business/recipes/receipy_manager.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/settings.h"
#include "game/core/shortcuts.h"
#include "game/interface/instruction_task_manager.h"
#include "game/interface/progress_display.h"
#include "game/interface/tutorial_manager.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr float kFirstLevelWithoutRedDot = 6;

MenuItems& DishAt(int index) {
    return GameManager::instance->menuItems.at(index);
}

// Hands out the live list, so an erase through it changes the kitchen's own data.
std::vector<int>& TodaysMenu() {
    return KitchenInventory::instance->kitchenData.kitchenMenu;
}

}  // namespace

void UIController::SetUpRecipeBook() {
    for (int dish = 0; dish < std::ssize(buttons); ++dish) {
        // Each tab's own sprite has to be saved before ChangeButtonSprite first overwrites one. A
        // second run would append the sprites again and add a second listener, so this is meant
        // for a single call.
        defaultSprites.push_back(buttons[dish].background->sprite);
        buttons[dish].button->AddListener([this, dish] { OnPressTab(dish); });
        ShowLock(dish, !DishAt(dish).isUnlocked);
    }
    EnablePanelRecipe(0);
    ChangeButtonSprite(0);
    UpdateMenu();
}

void UIController::ShowLock(int dish, bool locked) {
    buttons.at(dish).lock->SetActive(locked);
    panels.at(dish).lockedNote->SetActive(locked);
    panels.at(dish).addButton->SetActive(!locked);
}

void UIController::OnPressRecipePanel() {
    recipePanel->SetActive(true);
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::openRecipeBook);
    Click();
    ReportEvent("RecipieBtnPrs", "receipe");
    // The first opening just sets the flag; an interstitial is asked for from the second on.
    Setting::recipeBookOpened.IsOn() ? RequestInterstitial() : Setting::recipeBookOpened.Set(true);
}

void UIController::OnPressCloseRecipePanel() {
    recipePanel->SetActive(false);
    Click();
}

void UIController::OnPressTab(int dish) {
    EnablePanelRecipe(dish);
    ChangeButtonSprite(dish);
    ReportEvent(DishAt(dish).itemName + "menuPrs", "DishName");
    Click();
}

void UIController::EnablePanelRecipe(int index) {
    for (int page = 0; page < std::ssize(panels); ++page) panels[page].object->SetActive(page == index);
}

void UIController::ChangeButtonSprite(int index) {
    for (int tab = 0; tab < std::ssize(buttons); ++tab) {
        buttons[tab].background->sprite = tab == index ? clickedSprite : defaultSprites[tab];
    }
}

void UIController::OnPressAddToMenu(int dish) {
    levelUpPanel->SetActive(false);
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::chooseDish);
    if (DishAt(dish).isCookedFirstTime) {
        AddCookedDish(dish);
    } else if (ReceipyManager::instance->currentReceipyIndex == Dish::none) {
        StartRecipe(dish);
    } else {
        DisplayInstructions("Dish is in making");
    }
    recipePanel->SetActive(false);
    RequestInterstitial();
    Click();
    // The exchange clears taskId as it hands it over, so a later press does not report the same
    // task again.
    InstructionTaskManager::instance->OnCompletionTasks(std::exchange(taskId, InstructionTaskManager::kNoTask));
}

void UIController::AddCookedDish(int dish) {
    int& followed = ReceipyManager::instance->currentReceipyIndex;
    // Comes before the early return below, so the dish stops being followed even if it is on the
    // menu already.
    if (followed == dish) followed = Dish::none;
    if (!KitchenInventory::instance->AddItemToMenu(dish)) return DisplayInstructions("Dish Already Added");
    DisplayInstructions("Dish Added");
    UpdateMenu();
}

void UIController::StartRecipe(int dish) {
    redDot->SetActive(false);
    confermationPanel->SetActive(true);
    DishAt(dish).CheckPreviosStepDone();
    ReceipyManager::instance->SetCurrentReceipy(dish);
    DisplayInstructions("You want to make this dish");
}

void UIController::PressAddtomenuInPanel() {
    repicieCompletedPanel->SetActive(false);
    if (const int dish = ReceipyManager::instance->currentReceipyIndex; dish != Dish::none) OnPressAddToMenu(dish);
    TurnOffLevelUpPanel();
}

void UIController::OnPressContinueOnConfermationPanel() {
    preprationPanel->SetActive(false);
    SingleInstructionPanel->SetActive(true);
    confermationPanel->SetActive(false);
    Click();
}

void UIController::OnPressMenuPanelButton() {
    menuPanel->SetActive(true);
    Click();
    ReportEvent("menuBtnPrs", "menu");
    RequestInterstitial();
}

void UIController::OnPressCloseMenuButton() {
    menuPanel->SetActive(false);
    Click();
}

void UIController::UpdateMenu() {
    noItemText->SetActive(TodaysMenu().empty());
    for (const int dish : TodaysMenu()) {
        // Dishes that have a slot are passed over, so repeated calls do not show a dish twice.
        if (menuIdRefs.contains(dish)) continue;
        const auto slot = std::ranges::find_if(pinedMenuItems, [](const MenuSlot& s) { return !s.object->IsActive(); });
        // A dish that finds no slot stays on the day's menu but out of menuIdRefs, so a later call
        // can still place it.
        if (slot == pinedMenuItems.end()) return DisplayInstructions("Cannot Add More Menu Items");
        FillMenuSlot(*slot, dish);
        // Stores the slot's position, 2 for the third slot; a dish must be in here exactly as long
        // as its slot is active.
        menuIdRefs[dish] = slot - pinedMenuItems.begin();
    }
}

void UIController::FillMenuSlot(MenuSlot& slot, int dish) {
    slot.object->SetActive(true);
    slot.price->SetText(std::to_string(DishAt(dish).itemPrice));
    slot.picture->sprite = DishAt(dish).itemDisplayImg;
    slot.name->SetText(DishAt(dish).itemName);
    slot.remove->SetListener([this, dish] { OnPressRemove(dish); });
}

void UIController::OnPressRemove(int dish) {
    recipieRemoveConfermationPanel->SetActive(true);
    // Only notes the dish; nothing is removed until OnPressConfirmConfirmPanel reads it.
    removingMenuId = dish;
    Click();
}

void UIController::OnPressConfirmConfirmPanel() {
    // Looks up and deletes in one step, so a second confirm for the same dish gets an empty handle
    // and stops here.
    const auto entry = menuIdRefs.extract(removingMenuId);
    if (!entry) return DisplayInstructions("Invalid Dish");
    DisplayInstructions("Dish Removed");
    // An inactive slot counts as free in UpdateMenu.
    pinedMenuItems[entry.mapped()].object->SetActive(false);
    if (const auto dish = std::ranges::find(TodaysMenu(), removingMenuId); dish != TodaysMenu().end()) {
        TodaysMenu().erase(dish);
    }
    recipieRemoveConfermationPanel->SetActive(false);
    RequestInterstitial();
    Click();
    noItemText->SetActive(TodaysMenu().empty());
}

void UIController::OnPressCancelConfirmPanel() {
    recipieRemoveConfermationPanel->SetActive(false);
    Click();
}

void UIController::UpdateandactiveLevelUpPanel() {
    const float level = PlayerDataManager::instance->playerData.playerLevel;
    levelUpPanel->SetActive(true);
    CurrentLevelText->SetText("Level:" + FormatNumber(level));
    // Level 5.5 still turns the dot on, level 6 does not; StartRecipe turns it off.
    if (level < kFirstLevelWithoutRedDot) redDot->SetActive(true);
}

void UIController::OfferDish(int dish) {
    DishImage->sprite = DishAt(dish).itemDisplayImg;
    DishName->UpdateText(DishAt(dish).itemName);
    // Changes only what the book shows; isUnlocked, which SetUpRecipeBook goes by, is not set
    // here.
    ShowLock(dish, false);
    addToMenuInLevelUp->SetListener([this, dish] { OnPressAddToMenu(dish); });
}

void UIController::TurnOffLevelUpPanel() {
    levelUpPanel->SetActive(false);
    Click();
}

}  // namespace ember
