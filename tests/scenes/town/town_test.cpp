/*
 * Plays a started game through `player` and checks the town around it: the stall sign, the day
 * clock and night lighting, the walkers, thrown things and the cost of drawing. Each test begins
 * with StartGame, acts by taps, presses or direct changes to the scene, lets frames run, and then
 * reads the live state. Objects held by reference show what is current, so a value that serves as
 * a baseline is copied before the change.
 */
#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/core/environment_manager.h"
#include "game/core/game_controller.h"
#include "game/core/interactable_objects.h"
#include "game/core/public_movement.h"
#include "game/core/sound_controller.h"
#include "game/interface/ui_controller.h"
#include "platform/offscreen_display.h"
#include "support/game_test.h"

namespace ember {
namespace {

using TownTest = GameTest;

// Read from the model's material, not from a renderer, so the night check can pass only while
// LoadModel hands back the same material that the town changes at dusk.
float WindowGlow() {
    return LoadModel("models/town.glb").FindMaterial("window_glow")->emissionColor.r;
}

TEST_F(TownTest, TheSignOpensTheStallOnlyOnceThereIsADishOnTheMenu) {
    StartGame(Veteran());
    const SceneObject& board = player.Find("stall_sign_board");
    const Vec3 closedSide = board.Forward();
    player.Tap("stall_sign");
    EXPECT_EQ(GameController::instance->dayStatus, DayStatus::beforeStart);

    // The same sign that was refused above now works, because a dish was chosen first. The wait
    // gives the board time to finish turning: a dot product of -1 means that it faces exactly
    // opposite to `closedSide`.
    ChooseDish(player, Dish::bread);
    OpenStall(player);
    player.Wait(2);
    EXPECT_NEAR(glm::dot(board.Forward(), closedSide), -1, 1e-3f);
    EXPECT_TRUE(player.Find("stall_sign").Get<InteractableObjects>().IsKeptFromAim());
}

TEST_F(TownTest, TheClockRunsFromTheOpeningUntilNightFallsAndTheNextDayIsBrightAgain) {
    StartGame(Veteran({Dish::kebab}));
    EnvironmentManager& environment = *EnvironmentManager::instance;
    const SceneLighting day = CurrentLighting();
    const Label& clock = *UIController::instance->timeText;
    EXPECT_EQ(environment.gameTimer, environment.dayCycleMinute * 60);
    EXPECT_EQ(WindowGlow(), 0);

    OpenStall(player);
    // Set after the opening, with the clock already running: half a second later about 65.5
    // seconds are left, shown as 1 minute and 5 seconds without a leading zero. Had the pause not
    // held, two more seconds would show "1 : 3".
    environment.gameTimer = 66;
    player.Wait(0.5f);
    EXPECT_EQ(clock.Text(), "1 : 5");
    player.Press("Pause");
    player.Wait(2);
    EXPECT_EQ(clock.Text(), "1 : 5") << "the clock stops while the game is paused";
    player.Press("Resume");

    // The wait outlasts the one second left, so this also shows that the clock stops at zero and
    // does not go negative.
    environment.gameTimer = 1;
    player.Wait(3);
    EXPECT_EQ(clock.Text(), "0 : 0");
    EXPECT_TRUE(GameController::instance->IsDayEnded());
    EXPECT_NE(CurrentLighting().lightmaps.at(0).color, day.lightmaps.at(0).color);
    EXPECT_NE(CurrentLighting().sky, day.sky);
    const Vec3 street = player.Find("gate_doorstep").Position() + kUp;
    EXPECT_LT(CurrentLighting().LightAt(street)[2].g, day.LightAt(street)[2].g / 2);
    EXPECT_GT(WindowGlow(), 0);
    EXPECT_EQ(GameSoundController::instance->dayNightCrippingSound->clip, environment.nightCripingSound);

    // The glow must be back at zero after the replay, or the next day would start with lit
    // windows.
    GoHome(player);
    player.Press("Replay");
    player.Wait(1);
    WaitForGame(player);
    EXPECT_EQ(WindowGlow(), 0);
}

// A waypoint counts only when it is the next one in order. With four waypoints the count starts at
// 1, reaches 5 back at the first, and must reach at least 6, the second waypoint on the second
// lap.
TEST_F(TownTest, EveryWalkerPassesItsWaypointsInOrderAndStartsOver) {
    StartGame(Veteran());
    const std::vector<publicMovement*> walkers = App().GetScene().FindAll<publicMovement>();
    ASSERT_GE(walkers.size(), 4u);
    std::vector<std::size_t> passed(walkers.size(), 1);  // Each starts on its first.
    session.afterFrame = [&] {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const SceneObject& next = *walkers[i]->waypoints[passed[i] % walkers[i]->waypoints.size()];
            if (glm::distance(next.Position(), walkers[i]->Object().Position()) < 0.5f) ++passed[i];
        }
    };
    player.Wait(90);
    // The callback refers to locals of this test, so it is cleared before they go out of scope.
    session.afterFrame = {};
    for (std::size_t i = 0; i < walkers.size(); ++i) EXPECT_GT(passed[i], walkers[i]->waypoints.size() + 1) << i;
}

TEST_F(TownTest, WhateverIsThrownComesToRestInTheTownAndLowEnoughToPickUp) {
    constexpr int kThrowsFromEachPlace = 12;
    constexpr float kForce = 550;
    StartGame(Veteran());
    SceneObject& heap = App().GetScene().AddObject("Thrown");
    for (const char* place :
         {"street_west", "street_east", "square", "terrace", "home", "butcher", "grocery", "veggie"}) {
        for (int i = 0; i < kThrowsFromEachPlace; ++i) {
            // Named after the place it is thrown from, so that a failure tells where the throw
            // began.
            SceneObject& ball = heap.AddChild(place);
            ball.SetLayer(Layer::items);
            // Twelve headings 30 degrees apart, with tilts that cycle through 0, 15, 30, 45 and 60
            // degrees: throw 7 has a tilt of 30 and a heading of 210.
            const Vec3 direction = FromEuler({15.f * (i % 5), 360.f * i / kThrowsFromEachPlace, 0}) * kForward;
            ball.SetPosition(player.Find(std::string("view_") + place).Position() + direction * 0.3f);
            ball.Add<BoxCollider>(Vec3(0), Vec3(0.1f));
            ball.Add<RigidBody>(/*kinematic=*/false).AddForce(direction * kForce);
        }
    }
    player.Wait(6);
    for (const SceneObject* ball : heap.Children()) {
        const Vec3 at = ball->Position();
        EXPECT_TRUE(at.y > 0 && at.y < 2 && std::abs(at.x) < 30 && std::abs(at.z) < 18)
            << fmt::format("from {} to {:.1f} {:.1f} {:.1f}", ball->name, at.x, at.y, at.z);
    }
}

TEST_F(TownTest, NoViewAlongTheStreetIsOverBudget) {
    constexpr RenderStats kBudget{.drawCalls = 150, .triangles = 150'000};
    StartGame(Veteran());
    Input::SetScreen({.size = {210, 90}});
    OffscreenDisplay display(OffscreenDisplay::Quality::asPlayed);
    SceneObject& eye = App().GetScene().AddObject("Surveyor");
    eye.Add<Camera>();
    RenderStats worst;
    // Fifteen places from -29 to 27, with eight headings at each, make 120 views.
    for (float x = -29; x < 30; x += 4) {
        for (float yaw = 0; yaw < 360; yaw += 45) {
            eye.SetPosition({x, 1.6f, 0});
            eye.SetRotation(FromEuler({0, yaw, 0}));
            player.Step();
            const RenderStats view = display.Draw();
            // The two maxima are kept apart and may come from different views, so each limit holds
            // for every view drawn.
            worst = {std::max(worst.drawCalls, view.drawCalls), std::max(worst.triangles, view.triangles)};
        }
    }
    EXPECT_LE(worst.drawCalls, kBudget.drawCalls);
    EXPECT_LE(worst.triangles, kBudget.triangles);
}

}  // namespace
}  // namespace ember
