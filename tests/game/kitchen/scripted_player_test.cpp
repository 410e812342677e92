#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "engine/physics/rigid_body.h"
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
