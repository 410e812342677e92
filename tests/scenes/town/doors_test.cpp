#include "game/business/customer_manager.h"
#include "game/core/door_open.h"
#include "game/interface/ui_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr float kSwingTime = 2.5f;

class DoorsTest : public GameTest {
protected:
    /// Degrees from shut; inward is positive.
    float Swing(const std::string& door) const {
        const Vec3 along = player.Find(door).Rotation() * Vec3(1, 0, 0);
        const Vec3 closed = player.Find(door + "_hinge").Rotation() * Vec3(1, 0, 0);
        EXPECT_NEAR(along.y, 0, 1e-3f) << door << " has come off its hinges";
        return glm::degrees(std::atan2(glm::dot(along, glm::cross(kUp, closed)), glm::dot(along, closed)));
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
    } route[] = {{"home_door", "home_doorstep", 165},       {"butcher_door", "butcher_doorstep", 165},
                 {"grocery_door", "grocery_doorstep", 165}, {"stall_door", "stall_doorstep", -165},
                 {"veggie_door", "veggie_doorstep", 165},   {"stall_gate", "gate_doorstep", 160}};
    StartGame(Veteran());
    const char* previous = "stall_gate";
    for (const auto& [door, doorstep, swing] : route) {
        StandAt(doorstep);
        EXPECT_NEAR(Swing(door), swing, 2) << door;
        EXPECT_EQ(player.Find(door).Get<DoorOpen>().interactName, "CLOSE");
        EXPECT_NEAR(Swing(previous), 0, 2) << previous;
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
    EXPECT_NEAR(Swing("grocery_door"), 0, 0.1f);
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
    EXPECT_GT(Swing("stall_gate"), 80);
    player.Wait(4);
    EXPECT_NEAR(Swing("stall_gate"), 0, 2);
}

}  // namespace
}  // namespace ember
