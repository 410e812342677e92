/*
 * Shows the player's record in a panel and takes the name typed there. It keeps no copy of the
 * figures: the update methods read the record anew or leave that to the shared display helpers, so
 * a change appears only once the matching method has run. Opening and closing the panel both run
 * them all.
 */
#include "game/core/player_profile_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/core/player_data_manager.h"
#include "game/core/shortcuts.h"
#include "game/core/singleton.h"
#include "game/interface/main_menu.h"
#include "game/interface/progress_display.h"
#include "game/interface/ui_controller.h"

namespace ember {
namespace {

PlayerData& Record() {
    // This is a reference into the manager's record, so assigning through it changes the live
    // data. PlayerDataManager must have claimed its instance before the first call.
    return PlayerDataManager::instance->playerData;
}

}  // namespace

void PlayerProfileManager::OnCreate() {
    // Only the manager that wins the claim hides the panel.
    if (ClaimInstanceForRun(*this)) playerProfilePanel->SetActive(false);
}

void PlayerProfileManager::OnStart() {
    placeHolderunderDp->SetText(Record().name);
    UpdateWholeProfile();
}

void PlayerProfileManager::OnPressPlayerProfileOnOff(bool enable) {
    playerProfilePanel->SetActive(enable);
    Object().Get<Canvas>().SetEnabled(enable);
    UpdateWholeProfile();
}

void PlayerProfileManager::OnPressBackPP() {
    PlaySound(uiButtonSound);
    OnPressPlayerProfileOnOff(false);
}

void PlayerProfileManager::CreateName() {
    // The name changes in memory here; it reaches the file with the next save of the record. The
    // menu and the game's interface need not both exist, hence the separate checks below.
    Record().name = displayName->Text();
    if (MainMenu::instance) MainMenu::instance->UpdateName();
    if (UIController::instance) UIController::instance->UpdateName();
}

void PlayerProfileManager::UpdateWholeProfile() {
    UpdatePlayerOverAllRating();
    UpdateResponsibilityPonits();
    UpdateTotalOrderServed();
    UpdatePlayerLevel();
    UpdateCashText();
    PlayerDataManager::instance->UpdateRating();
}

void PlayerProfileManager::UpdateTotalOrderServed() {
    totalOrdersText->SetText(std::to_string(Record().totalServedOrders));
}

void PlayerProfileManager::UpdatePlayerLevel() {
    ShowLevel(*PlayerLevelText);
}

void PlayerProfileManager::UpdateResponsibilityPonits() {
    responsibilitPointsText->SetText(std::to_string(Record().responsibilityPoints));
    // The progress display depends on the points as well, so it is redrawn together with their
    // number.
    ShowLevelProgress(*updatingLevelText, *updatingLevelSlider);
}

void PlayerProfileManager::UpdatePlayerOverAllRating() {
    ShowAverageRating(*ratingText, *ratingStar);
}

void PlayerProfileManager::UpdateCashText() {
    ShowCash(*cashText);
}

}  // namespace ember
