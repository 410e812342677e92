/*
 * Takes a new player from the first launch through the intro, tutorial, first recipe and first
 * day, then relaunches the game to see that the progress was kept. PlayNewcomersMorning covers the
 * part up to the cooked kebab and is shared with the career scenario, so it leaves opening the
 * stall to its caller. It expects a game with no progress, as it requires the intro to play.
 */
#include "playtest/scenarios/scenarios.h"

#include "game/core/ids.h"
#include "game/core/player_data_manager.h"
#include "game/core/settings.h"
#include "game/interface/cut_scene_manager.h"
#include "game/interface/tutorial_manager.h"
#include "game/kitchen/kitchen_inventory.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/shift.h"

namespace ember {
namespace {

constexpr int kOrdersOnAFirstDay = 3;  ///< At least.

// The button's name also names the screenshot, and the panel must have a Close button.
void LookAtPanel(Player& player, const std::string& button) {
    player.Press(button);
    player.Shot(button);
    player.Press("Close");
}

void CheckProgressAfterRelaunch(Player& player) {
    const Player::Goal goal(player, "find the progress again after a relaunch");
    // A copy, not a reference: the live record would be compared with itself after the relaunch.
    const PlayerData record = PlayerDataManager::instance->playerData;
    const int meat = StockOf(ItemId::meat);
    player.Press("Home");
    player.Shot("menu_after_day");

    LaunchToMenu(player);
    player.Require(PlayerDataManager::instance->playerData == record, "the same player record");
    LookAtPanel(player, "Profile");
    // The record can be compared from the menu, but the checks on the kitchen wait until play has
    // begun, where the stock was first counted.
    PressPlay(player);
    player.Require(!CutSceneManager::instance->isPlayingScene && Setting::tutorialDone.IsOn(), "no intro or tutorial");
    player.Require(KitchenInventory::instance->kitchenData.kitchenMenu == std::vector<int>{Dish::kebab},
                   "the kebab to be on the menu");
    player.Require(StockOf(ItemId::meat) == meat, "the same stock");
    player.Press("Pause");
    player.Shot("pause");
    LookAtPanel(player, "Settings");
}

}  // namespace

void PlayNewcomersMorning(Player& player, const ScenarioOptions& options) {
    player.acceptsAdverts = true;
    LaunchToMenu(player, options.language);
    player.Shot("menu");
    LookAtPanel(player, "Settings");
    PressPlay(player);
    player.Require(CutSceneManager::instance->isPlayingScene, "the intro");
    WatchIntro(player);
    FollowTutorial(player, TutorialStep::count);
    FollowRecipe(player, Dish::kebab);
}

void PlayFirstLaunch(Player& player, const ScenarioOptions& options) {
    PlayNewcomersMorning(player, options);
    LookAtPanel(player, "TodaysMenu");
    OpenStall(player);
    player.Shot("open");
    Shift(player).WorkUntilNight();
    player.Shot("night");
    GoHome(player);

    const PlayerData& record = PlayerDataManager::instance->playerData;
    player.Require(record.totalServedOrders >= kOrdersOnAFirstDay, "to have served a day's customers");
    // The first day is day 1, and GoHome has moved the record on to day 2.
    player.Require(record.day == 2 && record.playerLevel >= 1, "a new day and a new level");
    CheckProgressAfterRelaunch(player);
}

}  // namespace ember
