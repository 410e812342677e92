/*
 * Checks what the game screen tells the player: saved figures, passing messages, shop panels,
 * vibration and the current objective. The tests start a game with chosen saved values or call the
 * interface and task managers directly, then read the labels and panels after game time has
 * passed. Some expected values are derived from the saved ones, and others depend on the order of
 * the calls.
 */
#include "engine/input/vibrator.h"
#include "game/core/game_controller.h"
#include "game/core/player_profile_manager.h"
#include "game/interface/instruction_task_manager.h"
#include "scenes/hud/hud_test.h"

namespace ember {
namespace {

using DisplayTest = HudTest;

TEST_F(DisplayTest, TheTopBarAndTheProfileShowTheSavedPlayer) {
    StartGame({.player = {.name = "Amira",
                          .cash = 345,
                          .day = 7,
                          .totalServedOrders = 2,
                          .responsibilityPoints = 12,
                          .playerRating = 5,
                          .playerLevel = 1}});
    EXPECT_EQ(Ui().nameMainPanel->Text(), "Amira");
    EXPECT_EQ(Ui().cashText->Text(), "345");
    EXPECT_EQ(TextOf(*Ui().dayText), "DAY 7");
    EXPECT_EQ(Ui().levelTextInStar->Text(), "1");
    EXPECT_EQ(Ui().responsibilitPointsText->Text(), "12/15");
    // 12 of the 15 points are earned, and 12 / 15 = 0.8.
    EXPECT_FLOAT_EQ(Ui().levelUpdatingSlider->fillAmount, 0.8f);
    // The saved rating is a sum over the served orders: 5 / 2 = 2.5, which fills half of a bar of
    // five.
    EXPECT_EQ(Ui().ratingText->Text(), "2.5");
    EXPECT_FLOAT_EQ(Ui().ratingBar->fillAmount, 0.5f);

    player.Press("Profile");
    const PlayerProfileManager& profile = *PlayerProfileManager::instance;
    EXPECT_TRUE(profile.playerProfilePanel->IsShown());
    EXPECT_EQ(profile.cashText->Text(), "345");
    EXPECT_EQ(profile.totalOrdersText->Text(), "2");
    EXPECT_EQ(profile.updatingLevelText->Text(), "12/15");
    EXPECT_FLOAT_EQ(profile.ratingStar->fillAmount, 0.5f);
}

TEST_F(DisplayTest, AMessageEndsWithTheEarlierOnesTimeAndOutlastsAPause) {
    StartGame();
    player.Wait(2);
    Ui().DisplayInstructions("first");
    player.Wait(1);
    // The second message takes over the time left to the first. It is still up after the pause, so
    // paused seconds do not count, yet it goes about half a second later instead of getting a full
    // turn.
    Ui().DisplayInstructions("second");
    player.Press("Pause");
    player.Wait(3);
    player.Press("Resume");
    EXPECT_EQ(Message(), "second");
    player.Wait(0.55f);
    EXPECT_EQ(Message(), "");
}

TEST_F(DisplayTest, AShopsPanelWaitsForTheTutorialAndStandsInForTheWayHome) {
    StartGame({.tutorialStep = 0});
    Ui().InButcherShop(true);
    // Entering the shop during the tutorial must not open its panel.
    EXPECT_FALSE(Ui().butcherPanel->IsShown());

    GameController::instance->OnFinishTutorial();
    GameController::instance->OnDayEnd();
    // After the day's end exactly one of the two panels is up: the shop's inside, the instruction
    // outside.
    for (const bool inside : {true, false}) {
        Ui().InButcherShop(inside);
        EXPECT_EQ(Ui().butcherPanel->IsShown(), inside);
        EXPECT_EQ(Ui().dayEndInstructionPanel->IsShown(), !inside);
    }
}

TEST_F(DisplayTest, AFinishedMachineBuzzesFourTimes) {
    struct Motor final : Vibrator {
        bool IsSupported() const override { return true; }
        void Vibrate() override { ++buzzes; }
        int buzzes = 0;
    } motor;
    // Set before the game starts, so that it runs with this motor from the beginning.
    session.devices.vibrator = &motor;
    StartGame();
    Ui().StartVibration();
    player.Wait(2);
    EXPECT_EQ(motor.buzzes, 3);
    player.Wait(2);
    EXPECT_EQ(motor.buzzes, 4);
    // The session holds a pointer to the local motor, so it has to end before the motor goes out
    // of scope.
    session.Quit();
}

TEST_F(DisplayTest, TheObjectiveIsTheFirstOfTheHighestPriority) {
    StartGame();
    InstructionTaskManager& tasks = *InstructionTaskManager::instance;
    constexpr int kAddDishes = 1;
    constexpr int kOpenStall = 2;
    const int third = tasks.AddTask("third", 1);
    // No task has this id, so the objective must stay as it was.
    tasks.OnCompletionTasks(99);
    EXPECT_EQ(Objective(), "Add Dishes To Menu");

    // Priority 5 beats the tasks of priority 1, although this one was added later.
    const int step = tasks.AddTask("step", 5);
    tasks.OnCompletionTasks(kOpenStall);
    const int fourth = tasks.AddTask("fourth", 1);  // In the place just freed, ahead of the third.
    EXPECT_EQ(Objective(), "step");
    // Between equal priorities the earlier place wins, not the earlier call. The fourth task took
    // the place of kOpenStall, so it comes up before the third.
    for (const auto& [done, next] : {std::pair{step, "Add Dishes To Menu"},
                                     {kAddDishes, "fourth"},
                                     {fourth, "third"},
                                     {third, "Follow the Recipe and Serve the Customers"}}) {
        tasks.OnCompletionTasks(done);
        EXPECT_EQ(Objective(), next);
    }
}

}  // namespace
}  // namespace ember
