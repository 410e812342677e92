/*
 * Loads the player's record when the manager is created, derives the next level's threshold and
 * the average rating from it, and writes it back on pause, on quit and on request. The small
 * update methods in the header only change the record; UpdateRating and UpdatePlayerLevel must be
 * called afterwards to bring the derived values and the level into line. Neither derived value is
 * part of the record, so both are recomputed after a load.
 */
#include "game/core/player_data_manager.h"

#include "engine/log.h"
#include "game/business/recipes/receipy_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/serialization/serialization_manager.h"
#include "game/core/shortcuts.h"
#include "game/core/singleton.h"
#include "game/interface/ui_controller.h"

namespace ember {
namespace {

constexpr const char* kSaveName = "Player";
constexpr float kPointsPerLevel = 7.5f;
constexpr float kMostPoints = 2e9f;  ///< Keeps the threshold of an absurd saved level within an int.

}  // namespace

void PlayerDataManager::OnCreate() {
    if (!ClaimInstanceForRun(*this)) return;
    playerData = SerializationManager::Load<PlayerData>(kSaveName).value_or(PlayerData());
    UpdateNextLevelVal();
    UpdateRating();
}

void PlayerDataManager::OnStart() {
    GameManager::instance->UpdateMenuItems();
    // The flags are not in the record, only the dish numbers are, so each start sets them again.
    for (const int dish : playerData.menuItems) GameManager::instance->menuItems.at(dish).isCookedFirstTime = true;
}

void PlayerDataManager::OnPause(bool paused) {
    if (paused) Save();
}

void PlayerDataManager::Save() {
    if (GameController::instance) GameController::instance->UpdatePlayerPosition();
    SerializationManager::Save(playerData, kSaveName);
}

void PlayerDataManager::UpdateRating() {
    const int orders = playerData.totalServedOrders;
    // The record holds a sum, not an average: 18 over 4 orders gives 4.5. With no orders yet the
    // result is 0 instead of a division by zero.
    overallAvgRating = orders > 0 ? playerData.playerRating / static_cast<float>(orders) : 0;
}

void PlayerDataManager::UpdateNextLevelVal() {
    if (const float level = playerData.playerLevel; level > 0) {
        LogDeveloper("Next Level----");
        // Level 1 gives 1 * 7.5 * 2 = 15 points, level 2 gives 45 and level 3 gives 90. Level 0
        // never gets here and keeps the header's 5.
        nextLevelVal = static_cast<int>(std::min(level * kPointsPerLevel * (level + 1), kMostPoints));
    }
    RequestInterstitial();
}

void PlayerDataManager::UpdatePlayerLevel() {
    // Points are a running total and are not spent: 50 points at level 0 pass 5, then 15 and 45 on
    // later calls, and stop at level 3.
    if (playerData.responsibilityPoints < nextLevelVal) return;
    playerData.playerLevel += 1;
    UpdateNextLevelVal();
    GameManager::instance->UpdateMenuItems();

    UIController* ui = UIController::instance;
    if (!ui) return;
    ui->UpdateResponsibilityPonits();
    ui->UpdateandactiveLevelUpPanel();
    for (int index = 0; index < Dish::count; ++index) {
        const MenuItems& dish = GameManager::instance->menuItems[index];
        if (!dish.isUnlocked) continue;
        LogDeveloper("{}", dish.itemName);
        ui->OfferDish(index);
    }
}

void PlayerDataManager::ReadyMenuItems(int index) {
    GameManager::instance->menuItems.at(index).isCookedFirstTime = true;
    // A dish finished again is not listed twice, but the recipe manager is still told each time.
    if (!playerData.ContainsMenuItem(index)) playerData.menuItems.push_back(index);
    ReceipyManager::instance->OnDishFinished(index);
}

}  // namespace ember
