#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_items.h"
#include "game/core/player_interaction.h"
#include "game/kitchen/kitchen_test.h"
#include "playtest/watchdog.h"

namespace ember {
namespace {

const InteractableObjects* Aimed() {
    return PlayerInteraction::instance->currentInteractingObj;
}

/// Something that the navigation mesh knows nothing of, as it knows nothing of an open door, where the scripted player
/// planned to stand.
struct Obstacle {
    const char* name;
    Vec3 size;  ///< Metres.
};

class WalkStoppedShortTest : public KitchenTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(WalkStoppedShortTest, AimsFromWhereItStoppedOrFromElsewhere) {
    const SceneObject& glass = Find("glass_0");
    const std::optional<Standpoint> planned = FindStandpoint(player.Position(), glass);
    ASSERT_TRUE(planned);
    SceneObject& obstacle = App().GetScene().AddObject(GetParam().name);
    obstacle.Add<BoxCollider>(Vec3(0, GetParam().size.y / 2, 0), GetParam().size);
    obstacle.SetPosition(planned->feet);
    player.Step();

    player.AimAt(glass);
    EXPECT_EQ(Aimed(), &glass.Get<InteractableObjects>());
    EXPECT_GT(glm::distance(player.Position(), planned->feet), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, WalkStoppedShortTest,
                         testing::Values(Obstacle{"PostBelowTheEye", {0.2f, 1, 0.2f}},
                                         Obstacle{"ScreenThatHidesIt", {0.2f, 2.5f, 1.2f}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Low walls round where the player stands, on the sides given, which the navigation mesh knows nothing of: whichever
/// place it makes for, its walk stops at one of them. They are below the eye, and hide nothing.
void PenIn(Vec3 feet, float halfWidth, std::initializer_list<Vec3> sides = {kRight, -kRight, kForward, -kForward}) {
    constexpr float kHeight = 1;        // Metres.
    constexpr float kThickness = 0.1f;  // Metres.
    for (const Vec3 side : sides) {
        SceneObject& wall = App().GetScene().AddObject("PenWall");
        wall.Add<BoxCollider>(Vec3(0, kHeight / 2, 0), Vec3(2 * (halfWidth + kThickness), kHeight, kThickness));
        wall.SetPosition(feet + side * (halfWidth + kThickness / 2));
        wall.SetRotation(LookRotation(side));
    }
}

TEST_F(WalkStoppedShortTest, AimsFromWhereItStoppedWhenNoPlannedPlaceCanBeReached) {
    constexpr float kBeyondReach = 2.6f;  // Metres from the glass, level.
    constexpr float kPen = 0.8f;          // Metres from the feet to each wall.
    const SceneObject& glass = Find("glass_0");
    const Vec3 below = glass.Get<BoxCollider>().WorldCenter() * Vec3(1, 0, 1);
    const Vec3 away = glm::normalize((player.Position() - below) * Vec3(1, 0, 1));
    const std::optional<Vec3> start = App().Navigation().Mesh()->NearestPoint(below + away * kBeyondReach);
    ASSERT_TRUE(start);
    player.WalkTo(*start);
    ASSERT_FALSE(FindAimPoint(player.EyePosition(), glass)) << "it must have to walk";
    // Every place planned to aim from lies outside the walls.
    const std::optional<Standpoint> planned = FindStandpoint(player.Position(), glass);
    ASSERT_TRUE(planned);
    ASSERT_GT(glm::distance(planned->feet * Vec3(1, 0, 1), *start * Vec3(1, 0, 1)), kPen);
    PenIn(player.Position(), kPen);
    player.Step();

    player.AimAt(glass);
    EXPECT_EQ(Aimed(), &glass.Get<InteractableObjects>());
    EXPECT_LT(glm::distance(player.Position(), *start), kPen);
}

class ThrowTest : public KitchenTest {};

TEST_F(ThrowTest, TurnsRoundFromWhatFillsTheViewAheadAndOverhead) {
    Take("tray_0");
    std::vector<KitchenItem*> others = App().GetScene().FindAll<KitchenItem>();
    std::erase_if(others, [](const KitchenItem* item) {
        const SceneObject& object = item->Object();
        return item == GameController::instance->currentPicketItem || !object.IsShown() ||
               !object.Get<Collider>().IsLive() || !object.Get<RigidBody>().IsKinematic();
    });
    constexpr float kPitches[] = {0, 45, 63, 72, 76};  // Degrees.
    constexpr float kDistance = 0.7f;                  // Metres.
    ASSERT_GE(others.size(), std::size(kPitches));
    const Vec3 eye = player.EyePosition();
    const float heading = ToEuler(GameController::instance->player->Rotation()).y;
    for (std::size_t i = 0; i < std::size(kPitches); ++i) {
        SceneObject& object = others[i]->Object();
        const Vec3 place = eye + FromEuler({kPitches[i], heading, 0}) * kForward * kDistance;
        object.SetPosition(object.Position() + place - object.Get<Collider>().WorldCenter());
    }
    player.LookAt(eye + FromEuler({0, heading, 0}) * kForward);
    ASSERT_TRUE(Aimed());

    player.Throw();
    EXPECT_FALSE(player.Held());
}

TEST_F(ThrowTest, TurnsRoundInACornerThatItCannotStepOutOf) {
    // Low walls close on every side, and a tappable thing that fills all that lies ahead, from the floor to well
    // above the head and far to either side, just before the wall there.
    constexpr float kGap = 0.35f;       // Metres from the feet to the walls.
    constexpr float kBefore = 0.05f;    // Metres from the screen to the wall behind it.
    constexpr float kTurningRound = 1;  // Seconds.
    const Vec3 feet = player.Position();
    const Vec3 ahead = glm::normalize(GameController::instance->player->Forward() * Vec3(1, 0, 1));
    SceneObject& screen = App().GetScene().AddObject("Screen");
    screen.SetLayer(Layer::items);
    screen.Add<BoxCollider>(Vec3(0, 3, -1.5f), Vec3(8, 6, 3));
    GameItems name{.ObjectName = "Screen"};
    screen.Add<InteractableObjects>().itemProps = &name;
    screen.SetPosition(feet + ahead * (kGap - kBefore));
    screen.SetRotation(LookRotation(ahead));
    const Vec3 across = glm::cross(ahead, kUp);
    PenIn(feet, kGap, {ahead, -ahead, across, -across});
    Take("salt");
    player.LookAt(player.EyePosition() + ahead);
    ASSERT_EQ(Aimed(), &screen.Get<InteractableObjects>());

    const float start = session.Seconds();
    player.Throw();
    EXPECT_FALSE(player.Held());
    EXPECT_LT(session.Seconds() - start, kTurningRound) << "it must look round, not walk into the walls";
}

/// The tray held under the floor, as the view may swing what is on its way to the hand, for some frames.
struct Dip {
    const char* name;
    bool whileGliding;  ///< To its spot, rather than lying on it.
    int frames;
    bool breaches;
};

class WatchdogTest : public KitchenTest, public testing::WithParamInterface<Dip> {};

TEST_P(WatchdogTest, ForgivesAGlideAFewFramesUnderTheFloorButNotAThingThatStaysThere) {
    const Dip& dip = GetParam();
    SceneObject& tray = Find("tray_0");
    Watchdog watchdog(session);
    int framesUnder = 0;
    session.afterFrame = [&] {
        if (framesUnder-- > 0) tray.SetPosition(tray.Position() * Vec3(1, 0, 1) - kUp);
        watchdog.Check();
    };
    Take("tray_0");
    const auto dipTray = [&] {
        if (dip.whileGliding) framesUnder = dip.frames;
        PutDown();
        if (!dip.whileGliding) framesUnder = dip.frames;
        player.Wait(kMotion);
    };
    std::string breach;
    try {
        dipTray();
    } catch (const std::logic_error& error) {
        breach = error.what();
    }
    session.afterFrame = nullptr;
    if (dip.breaches) {
        EXPECT_THAT(breach, testing::HasSubstr("nothing leaves the world"));
    } else {
        EXPECT_EQ(breach, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Dips, WatchdogTest,
                         testing::Values(Dip{"TwoFramesOfItsGlide", true, 2, false},
                                         Dip{"MostOfItsGlide", true, 20, true}, Dip{"AFrameOnItsSpot", false, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember
