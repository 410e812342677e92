/*
 * Checks how a player's record grows, is saved and is read back. The tests write points or cash
 * straight into the live record, then let the game act on them through a level update, a pause, a
 * trip to the menu or a relaunch. Results are read from the live managers and the interface, or
 * from the stored files when the question is what was really written. Tests that need particular
 * stored bytes put them in place before a launch, since that is when they are read.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <fstream>
#include <map>

#include "engine/ui/dropdown.h"
#include "game/core/game_manager.h"
#include "game/core/serialization/serialization_manager.h"
#include "game/interface/tutorial_manager.h"
#include "support/file_bytes.h"
#include "support/game_probes.h"
#include "support/log_capture.h"

namespace ember {
namespace {

using ProgressTest = GameTest;
using testing::Contains;
using testing::HasSubstr;

// Takes a pointer to member so that one loop serves each flag of a dish. The indices come out in
// ascending order, so callers can compare the result with an exact list.
std::vector<int> DishesThatAre(bool MenuItems::*flag) {
    std::vector<int> dishes;
    for (int dish = 0; dish < Dish::count; ++dish) {
        if (GameManager::instance->menuItems[dish].*flag) dishes.push_back(dish);
    }
    return dishes;
}

// Loads the record afresh from storage instead of asking the live manager, so a change that was
// never saved cannot pass for a saved one.
int CashOnDisk() {
    return SerializationManager::Load<PlayerData>("Player").value().cash;
}

TEST_F(ProgressTest, EachLevelNeedsItsPointsAndOffersItsDish) {
    StartGame();
    PlayerDataManager& manager = *PlayerDataManager::instance;
    int level = 0;
    // These are the totals at which levels 1 to 6 begin. Each pass first stops one point short,
    // then crosses the threshold: with 4 points the level stays 0, with 5 it becomes 1.
    for (const int points : {5, 15, 45, 90, 150, 225}) {
        Record().responsibilityPoints = points - 1;
        manager.UpdatePlayerLevel();
        ASSERT_EQ(Record().playerLevel, level);
        EXPECT_EQ(std::ssize(DishesThatAre(&MenuItems::isUnlocked)), level + 1);

        // Even levels get exactly the points they need, odd ones far too many. At level 1 the 1000
        // points exceed all the thresholds listed, yet one update may only lead to level 2. The
        // next pass overwrites the surplus.
        Record().responsibilityPoints = level % 2 == 0 ? points : 1000;
        manager.UpdatePlayerLevel();
        // The increment inside the assertion is evaluated once and moves the loop on, so the line
        // below already looks up the dish of the level just reached.
        ASSERT_EQ(Record().playerLevel, ++level) << "one level at a time, however many points";
        EXPECT_EQ(Ui().DishName->Source(), GameManager::instance->menuItems[level].itemName);
    }
    EXPECT_EQ(manager.nextLevelVal, 315);
}

TEST_F(ProgressTest, AnAdvertIsAskedForAsTheRecordLoadsAtEveryLevelUpAndOnEveryReturnToTheMenu) {
    player.acceptsAdverts = true;
    StartGame();
    // The threshold is read when the returned action runs, not when the table is built, so the
    // same entry works on both trips: 15 - 1 = 14 points on the second, after 5 - 1 = 4 on the
    // first.
    const auto earn = [](int pointsBeyondTheLevel) {
        return [pointsBeyondTheLevel] {
            Record().responsibilityPoints = PlayerDataManager::instance->nextLevelVal + pointsBeyondTheLevel;
            PlayerDataManager::instance->UpdatePlayerLevel();
        };
    };
    const auto goBackToTheMenu = [&] {
        Ui().OnPressHome();
        player.Wait(0.1f);
    };
    // As at a launch, but late enough for an advert to be ready.
    const auto loadTheRecord = [&] {
        // Destruction takes effect at the end of a frame, so a step must pass before the
        // replacement is added.
        PlayerDataManager::instance->Object().Destroy();
        player.Step();
        App().GetScene().AddObject("PlayerDataManager").Add<PlayerDataManager>();
        player.Step();
    };
    // The order matters: both point cases run in the game, the trip to the menu follows, and the
    // record is reloaded there.
    const struct {
        const char* moment;
        std::function<void()> act;
        bool asksForOne;
    } cases[] = {
        {"a point short of the next level", earn(-1), false},
        {"the next level", earn(0), true},
        {"the way back to the menu", goBackToTheMenu, true},
        {"the record's loading", loadTheRecord, true},
    };
    // Pressing play in the loop's increment brings the player back from the menu before the next
    // trip's point cases.
    for (int trip = 0; trip < 2; ++trip, PressPlay(player)) {
        for (const auto& [moment, act, asksForOne] : cases) {
            EXPECT_EQ(BringsAdvert(act), asksForOne) << moment << " on trip " << trip;
        }
    }
    // Each trip gains one level, at 5 and then at 15 points. The reload in between must not lose
    // the first.
    EXPECT_EQ(Record().playerLevel, 2);
}

TEST_F(ProgressTest, AfterAQuitEverythingIsAsItWas) {
    // The rating is a running sum: 18 over 4 orders gives the average of 4.5 expected below.
    // Likewise 20 points lie between the thresholds 15 and 45, which fits level 2 with 45 as the
    // next goal.
    StartGame(
        {.player = {
             .name = "Zoë", .totalServedOrders = 4, .responsibilityPoints = 20, .playerRating = 18, .playerLevel = 2}});
    Buy(player, {ItemId::meat, ItemId::meat});
    // The repeat is deliberate: the record's menu is later expected to hold bread once, not twice.
    for (int time = 0; time < 2; ++time) PlayerDataManager::instance->ReadyMenuItems(Dish::bread);
    ChooseDish(player, Dish::bread);
    // A copy, so that the relaunch cannot change what the new record is compared with.
    const PlayerData before = Record();

    Relaunch();
    // Equality alone would also hold if the record had been wrong before the quit, so the checks
    // below pin down actual values and the state other objects rebuild from it.
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(Record().cash, 40);
    EXPECT_EQ(Record().menuItems, std::vector<int>{Dish::bread});
    EXPECT_EQ(PlayerDataManager::instance->nextLevelVal, 45);
    EXPECT_EQ(PlayerDataManager::instance->overallAvgRating, 4.5f);
    EXPECT_EQ(DishesThatAre(&MenuItems::isUnlocked), (std::vector{0, 1, 2}));
    EXPECT_EQ(DishesThatAre(&MenuItems::isCookedFirstTime), std::vector<int>{Dish::bread});
    EXPECT_EQ(StockOf(ItemId::meat), 2);
    EXPECT_EQ(Kitchen().kitchenData.kitchenMenu, std::vector<int>{Dish::bread});
    EXPECT_EQ(Objective(), "Change Shop Sign To Open");
}

TEST_F(ProgressTest, IsSavedAtEveryPauseAndQuitAndOnLeavingTheGameScene) {
    StartGame();
    const auto expectSavedBy = [&](const char* moment, const std::function<void()>& action) {
        // Raising the cash by one gives each action a value that no earlier save can have written,
        // so a stale file shows up as a smaller number.
        const int cash = ++Record().cash;
        action();
        EXPECT_EQ(CashOnDisk(), cash) << moment;
    };
    const auto pause = [] {
        App().SetPaused(true);
        App().SetPaused(false);
    };
    expectSavedBy("a pause in the game", pause);
    expectSavedBy("the way to the menu", [&] {
        Ui().OnPressHome();
        player.Wait(0.1f);
    });
    // This case and the next rely on the one above having left the game in the menu.
    expectSavedBy("a pause in the menu", pause);
    expectSavedBy("a quit in the menu", [&] { session.Launch(); });
}

TEST_F(ProgressTest, ADamagedSaveStartsAfreshAndIsKeptAsItWas) {
    session.Prepare(Veteran());
    const std::string folder = session.DataPath();
    // Read before anything is overwritten, because the damaged version is cut from it. One file is
    // thus rubbish from its first byte, the other begins properly and breaks off halfway.
    const std::string whole = BytesOf(folder + "KitchenData.meta");
    const std::map<std::string, std::string> damaged = {
        {"Player.meta", "damaged"},
        {"KitchenData.meta", whole.substr(0, whole.size() / 2)},
    };
    // Each temporary stream closes at the end of its statement, so the bytes are on disk before
    // the relaunch reads them.
    for (const auto& [file, bytes] : damaged) std::ofstream(folder + file, std::ios::binary) << bytes;
    // Must exist before the relaunch, whose messages about the damaged files are checked below.
    const LogCapture log;
    Relaunch();
    EXPECT_EQ(Record().cash, 80);
    EXPECT_EQ(StockOf(ItemId::meat), 0);

    // Pausing forces a save, so the checks that follow also prove that the fresh files did not
    // overwrite the copies set aside.
    App().SetPaused(true);
    for (const auto& [file, bytes] : damaged) {
        const std::string kept = folder + file + ".damaged-1";
        EXPECT_EQ(BytesOf(kept), bytes) << file;
        EXPECT_THAT(log.lines, Contains(HasSubstr(kept)));
    }
    EXPECT_EQ(CashOnDisk(), 80) << "the fresh record is saved in its place";
}

TEST_F(ProgressTest, StoredSettingsOutOfRangeReadAsTheNearestThatMakesSense) {
    // One value lies below each range and one above. Comparisons with zero then pick the expected
    // end: -7 gives index 0, 99 gives index 1 or the last entry.
    for (const int stored : {-7, 99}) {
        SCOPED_TRACE(stored);
        session.Quit();
        // Doubled braces stand for literal ones, and {0} puts the same number into all four
        // settings. Writing between the quit and the relaunch ensures that the launch finds these
        // values.
        std::ofstream(session.DataPath() + "settings.json") << fmt::format(
            R"({{"FirstTime":1,"SelectLanguage":1,"Sound":{0},"Music":{0},"Language":{0},"completeIndex":{0}}})",
            stored);
        Relaunch();
        EXPECT_EQ(Ui().soundBtn->sprite, Ui().soundBtnSprites[stored > 0]);
        EXPECT_EQ(Ui().musicBtn->sprite, Ui().musicBtnSprites[stored > 0]);
        EXPECT_EQ(TimesPlayed("music"), stored > 0);
        const int lastLanguage = static_cast<int>(Ui().availableLanguages->Options().size()) - 1;
        EXPECT_EQ(Ui().availableLanguages->Value(), stored > 0 ? lastLanguage : 0);
        EXPECT_EQ(TutorialManager::instance->instructionCounter, stored > 0 ? TutorialStep::count - 1 : 0);
    }
}

}  // namespace
}  // namespace ember
