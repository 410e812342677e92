/*
 * Follows the game scene from its loading screen through the opening of the stall to the end of
 * the day, with the reports and adverts that run on timers meanwhile. The tests shorten the long
 * waits by writing to public timers such as gameTimer and firebaseInterval, then let real frames
 * pass and compare flags, texts and event counts. Several of them relaunch or replay, because what
 * they check is which state survives into the next scene.
 */
#include "engine/ui/label.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/core/environment_manager.h"
#include "game/core/game_manager.h"
#include "game/core/interactable_objects.h"
#include "game/core/player_interaction.h"
#include "game/core/settings.h"
#include "game/interface/tutorial_manager.h"
#include "support/game_probes.h"

namespace ember {
namespace {

using GameControllerTest = GameTest;

// Leaves the height out: points at (1, 5, 2) and (1, 0, 2) are 0 apart.
float FloorDistance(Vec3 a, Vec3 b) {
    return glm::length((a - b) * Vec3(1, 0, 1));
}

TEST_F(GameControllerTest, BringsTheSceneUpBehindTheLoadingScreen) {
    session.Prepare({});
    LaunchToMenu(player);
    player.Press("Play");
    player.WaitUntil([] { return GameController::instance; }, 1, "the game scene");
    const SceneObject& loadingScreen = GameManager::instance->loadingPanel->Object();
    EXPECT_TRUE(loadingScreen.IsShown());
    EXPECT_TRUE(Setting::gameClosed.IsOn());
    EXPECT_FALSE(PlayerInteraction::instance->gameStarted);

    // Until the last step of the start-up lifts it, whatever else shows and hides it meanwhile.
    for (int frame = 0; frame < 3; ++frame) {
        // Checked before each of the first three steps; the fourth, after the loop, is the one
        // that lifts the screen. The count is exact, so adding a frame to the start-up means
        // changing it here.
        EXPECT_TRUE(loadingScreen.IsShown()) << "lifted early, in frame " << frame;
        player.Step();
    }
    player.Step();
    EXPECT_TRUE(PlayerInteraction::instance->gameStarted);
    EXPECT_FALSE(loadingScreen.IsShown());
    EXPECT_FALSE(Setting::gameClosed.IsOn());
    EXPECT_EQ(Objective(), "Add Dishes To Menu");
    EXPECT_FALSE(Controller().dayEndArrow->IsShown());
    EXPECT_FALSE(Controller().gameEnded) << "the player starts inside the trigger that ends the day";
}

TEST_F(GameControllerTest, KeepsThePlayersPoseOnlyUntilTheTutorialIsFinished) {
    // Any unfinished step would do, since the pose is kept only while the tutorial lasts.
    StartGame({.tutorialStep = TutorialStep::enterShop});
    const Vec3 home = player.Find("player_start").Position();
    EXPECT_LT(FloorDistance(player.Position(), home), 0.01f);
    player.WalkTo("butcher_doorstep");
    const Vec3 left = player.Position();
    const Vec3 facing = Controller().player->Forward();

    Relaunch();
    // Aims straight ahead and slightly down, so the heading should stay as it was restored. If
    // looking around started from some other heading, the player would turn away here and the
    // check on the direction would fail.
    player.LookAt(Controller().MainCamera->Position() + Controller().MainCamera->Forward() - 0.1f * kUp);
    EXPECT_LT(glm::distance(player.Position(), left), 0.01f);
    // A dot product of 0.999 allows a deviation of about 2.6 degrees.
    EXPECT_GT(glm::dot(Controller().player->Forward(), facing), 0.999f);

    Controller().OnFinishTutorial();
    Relaunch();
    EXPECT_LT(FloorDistance(player.Position(), home), 0.01f);
    // The saved position is reset too, not just the place where the player appears.
    EXPECT_EQ(Record().playerPosition, home);
}

TEST_F(GameControllerTest, TheSignOpensTheStallOnceAndOnlyAfterTheTutorialWithADishOnTheMenu) {
    StartGame(Veteran());
    const SceneObject& sign = Controller().shopSignRef->Object();
    // Taken away for the first tap only. The missing tutorial is reported before the empty menu,
    // so the two refusals have to be provoked in this order.
    Setting::tutorialDone.Set(false);
    player.Tap(sign);
    EXPECT_EQ(Message(), "Before opening shop, complete tutorial");
    Setting::tutorialDone.Set(true);
    player.Tap(sign);
    EXPECT_EQ(Message(), "Add dish from menu for one time to open shop");
    EXPECT_EQ(Controller().dayStatus, DayStatus::beforeStart);

    ChooseDish(player, Dish::bread);
    EXPECT_EQ(Objective(), "Change Shop Sign To Open");
    OpenStall(player);
    EXPECT_EQ(Objective(), "Follow the Recipe and Serve the Customers");
    EXPECT_EQ(TimesReported("DayStarted_1"), 1);
    // The sign was tapped twice in vain before this, and those taps must not be reported.
    EXPECT_EQ(TimesReported("ShopSign_Picked"), 1);
    EXPECT_FALSE(PlayerInteraction::instance->isAlreadyIntreact());
}

TEST_F(GameControllerTest, AtNightTheArrowLeadsHomeWhereTheGameEnds) {
    StartGame(Veteran({Dish::bread}));
    OpenStall(player);
    EnvironmentManager::instance->gameTimer = 0.1f;
    player.Wait(0.5f);
    // The day is counted up as soon as it ends, which is why the event carries a 2 and the replay
    // further down leaves the number alone.
    EXPECT_EQ(Record().day, 2);
    EXPECT_EQ(TimesReported("DayEnd_2"), 1);
    EXPECT_EQ(Objective(), "Day is Ended. Go to you home and take some rest");
    const SceneObject& needle = player.Find("Compass").Child(0).Child(0);
    // The needle's picture points down when unrotated, so turning -kUp by its rotation gives its
    // direction on the screen: y near 1 means straight ahead, x near -1 means left.
    const auto needleOnScreen = [&] { return needle.LocalRotation() * -kUp; };
    EXPECT_TRUE(needle.IsShown());
    player.LookAt(player.Find("home_door").Position());
    EXPECT_GT(needleOnScreen().y, 0.99f);
    // A quarter turn to the right of the door, which must swing the needle to the left.
    player.LookAt(Controller().MainCamera->Position() + Controller().player->Rotation() * Vec3(1, 0, 0));
    EXPECT_LT(needleOnScreen().x, -0.99f);

    GoHome(player);
    player.Press("Replay");
    WaitForGame(player);
    EXPECT_EQ(Controller().dayStatus, DayStatus::beforeStart);
    EXPECT_FALSE(Controller().gameEnded);
    EXPECT_EQ(Record().day, 2);
}

TEST_F(GameControllerTest, ReportsPlayTimeButNotWhilePausedOrAfterTheEnd) {
    StartGame();
    // Four seconds at this interval give Q_0 and Q_1. The three seconds of pause and the three
    // after the end would each be long enough for another report, so Q_2 would betray either of
    // them being counted.
    Controller().firebaseInterval = 2;
    player.Wait(4);
    player.Press("Pause");
    player.Wait(3);
    player.Press("Resume");
    Controller().OnEndGame();
    player.Wait(3);
    EXPECT_EQ(TimesReported("Q_0"), 1);
    EXPECT_EQ(TimesReported("Q_1"), 1);
    EXPECT_EQ(TimesReported("Q_2"), 0);
}

TEST_F(GameControllerTest, TheTimedAdvertCountsDownOnlyWhileOneMayBeShown) {
    player.acceptsAdverts = true;
    StartGame();
    // Keeps the advert on the screen once it comes, so that IsCovered can be checked.
    player.closesAdverts = false;
    const Label& countdown = *Ui().adTimerText;
    float& coolDown = AdsMediationManager::instance->interAdDelayTimer;
    // Runs out within the eight seconds waited, yet no countdown may start while the cool-down
    // between adverts is still running.
    Controller().inGameAutoAdTimer = 7;
    player.Wait(8);
    EXPECT_FALSE(countdown.Object().IsShown()) << "it waits for the cool-down";

    // From here the times add up: at 0.5 seconds the line reads 4, at 3.8 it reads 1 with the
    // screen still free, and by 4.2 the advert covers the game.
    coolDown = 0;
    player.Wait(0.5f);
    EXPECT_TRUE(countdown.Object().IsShown());
    EXPECT_EQ(countdown.Text(), "DISPLAYING AD IN: 4 SECONDS");
    player.Wait(3.3f);
    EXPECT_EQ(countdown.Text(), "DISPLAYING AD IN: 1 SECONDS");
    EXPECT_FALSE(App().IsCovered());
    player.Wait(0.4f);
    EXPECT_TRUE(App().IsCovered());
    EXPECT_FALSE(countdown.Object().IsShown());
    // Showing the advert must start the cool-down again, or the next one could follow at once.
    EXPECT_GT(coolDown, 0);
}

}  // namespace
}  // namespace ember
