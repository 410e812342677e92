#include "game/business/customer_manager.h"
#include "game/core/door_open.h"
#include "game/interface/ui_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr float kSwingTime = 1.5f;

class DoorsTest : public GameTest {
protected:
    /// How far the free edge of a door has moved out of its doorway, in door widths: negative is inward.
    float Swing(const std::string& door) const {
        const Vec3 along = player.Find(door).Rotation() * Vec3(1, 0, 0);
        const Vec3 closed = player.Find(door + "_hinge").Rotation() * Vec3(1, 0, 0);
        EXPECT_NEAR(along.y, 0, 1e-3f) << door << " has come off its hinges";
        return glm::dot(along, glm::cross(closed, kUp));
    }

    void StandAt(std::string_view marker) {
        player.WalkTo(marker);
        player.Wait(kSwingTime);
    }
};

TEST_F(DoorsTest, EachSwingsOpenForThePlayerAndShutsBehindThem) {
    const struct {
        const char* door;
        const char* doorstep;
        float swing;
    } route[] = {{"home_door", "home_doorstep", -1},       {"butcher_door", "butcher_doorstep", -1},
                 {"grocery_door", "grocery_doorstep", -1}, {"stall_door", "stall_doorstep", 1},
                 {"veggie_door", "veggie_doorstep", -1},   {"stall_gate", "gate_doorstep", -1}};
    StartGame(Veteran());
    const char* previous = "stall_gate";
    for (const auto& [door, doorstep, swing] : route) {
        StandAt(doorstep);
        EXPECT_NEAR(Swing(door), swing, 0.05f) << door;
        EXPECT_EQ(player.Find(door).Get<DoorOpen>().interactName, "CLOSE");
        EXPECT_NEAR(Swing(previous), 0, 0.02f) << previous;
        previous = door;
    }
}

TEST_F(DoorsTest, TheShutterRollsUpWhileThePlayerIsNear) {
    StartGame(Veteran());
    const SceneObject& shutter = player.Find("stall_shutter");
    StandAt("stall_doorstep");
    EXPECT_LT(shutter.LocalScale().z, 0.1f);
    StandAt("gate_doorstep");
    EXPECT_NEAR(shutter.LocalScale().z, 1, 0.01f);
    EXPECT_EQ(player.Find("stall_window").Get<DoorOpen>().interactName, "Open");
}

TEST_F(DoorsTest, ALockedShopStaysShutAndWarnsOnce) {
    StartGame({.tutorialStep = 0});
    const SceneObject& warning = *UIController::instance->DoorLockedWarning;
    const SceneObject& doorstep = player.Find("grocery_doorstep");
    const Vec3 atTheDoor = doorstep.Position() + doorstep.Forward() * 1.3f;

    StandAt("grocery_doorstep");
    EXPECT_FALSE(warning.IsActive());
    player.WalkTo(atTheDoor, [&] { return warning.IsActive(); });
    EXPECT_TRUE(warning.IsActive());
    player.Wait(3.1f);
    EXPECT_FALSE(warning.IsActive());
    EXPECT_NEAR(Swing("grocery_door"), 0, 1e-3f);
    EXPECT_EQ(player.Find("grocery_door").Get<DoorOpen>().interactName, "DOOR");
}

TEST_F(DoorsTest, TheGateIsOpenAsACustomerPassesAndShutsAfterwards) {
    StartGame(Veteran({Dish::kebab}));
    OpenStall(player);
    StandAt("stand_tomato");
    const float gateLine = player.Find("stall_gate").Position().z;
    const SceneObject& customers = CustomerManager::instance->Object();
    const auto isInGateway = [&] {
        return customers.ChildCount() > 0 && customers.Child(0).Position().x > player.Find("stall_gate").Position().x &&
               customers.Child(0).Position().z < gateLine;
    };
    player.WaitUntil(isInGateway, 40, "a customer at the gate");
    EXPECT_LT(Swing("stall_gate"), -0.9f);
    player.Wait(4);
    EXPECT_NEAR(Swing("stall_gate"), 0, 0.02f);
}

}  // namespace
}  // namespace ember
