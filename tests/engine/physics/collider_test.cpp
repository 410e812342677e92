/*
 * Tests what rays and triggers notice about colliders. Aim casts a ray 5 long from (0, 1, 0) along
 * negative Z, and the tests read the distance to the nearest hit after changing poses, layers and
 * switches. Trigger events are gathered by VisitLog, a component that notes who enters and leaves.
 * Rays see changes at once, whereas the trigger test steps the app before it reads the log.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class ColliderTest : public PhysicsTest {
protected:
    std::optional<RayHit> Aim(LayerMask layers = kAllLayers) { return app.Physics().Raycast(kUp, kForward, 5, layers); }
};

TEST_F(ColliderTest, ARaySeesTheCurrentPoseScaleAndSwitchWithoutAStep) {
    SceneObject& parent = scene.AddObject("parent");
    SceneObject& box = AddBox({0, 1, -3}, Vec3(1));
    box.SetParent(&parent);
    Step();
    // The box is centred 3 away and 1 deep, so its near face is at 2.5. Moving the parent by 1
    // brings it to 1.5, and doubling its depth to 1.
    EXPECT_NEAR(Aim().value().distance, 2.5f, 0.01f);
    EXPECT_EQ(Aim()->object, &box);

    parent.SetPosition({0, 0, 1});
    EXPECT_NEAR(Aim().value().distance, 1.5f, 0.01f);
    box.SetLocalScale(Vec3(2));
    EXPECT_NEAR(Aim().value().distance, 1, 0.01f);
    parent.SetRotation(FromEuler({0, 90, 0}));
    // The turned parent swings the box sideways out of the ray.
    EXPECT_FALSE(Aim());
    parent.SetRotation(kNoRotation);

    box.Get<Collider>().SetEnabled(false);
    EXPECT_FALSE(Aim());
    box.Get<Collider>().SetEnabled(true);
    EXPECT_TRUE(Aim());
    parent.SetActive(false);
    EXPECT_FALSE(Aim());
}

TEST_F(ColliderTest, ARaySkipsTriggersTheCharacterAndOtherLayers) {
    AddBox({0, 1, -1}, Vec3(0.5f)).Get<Collider>().isTrigger = true;
    scene.AddObject("player").Add<CharacterController>().Object().SetPosition({0, 0, -1});
    SceneObject& ball = scene.AddObject("ball");
    ball.SetLayer(Layer::spots);
    ball.Add<SphereCollider>(Vec3(0, 1, -2), 0.25f);
    AddSheet(-4);
    Step();

    // The ray passes the trigger and the character at 1 and meets the ball at 2 - 0.25.
    EXPECT_NEAR(Aim().value().distance, 1.75f, 0.01f);
    EXPECT_NEAR(Aim(MaskOf(Layer::world)).value().distance, 4, 0.01f);
    EXPECT_FALSE(Aim(MaskOf(Layer::items)));
}

struct VisitLog final : Component {
    void OnTriggerEnter(SceneObject& other) override { lines.push_back("+" + other.name); }
    void OnTriggerExit(SceneObject& other) override { lines.push_back("-" + other.name); }
    std::vector<std::string> lines;
};

TEST_F(ColliderTest, ATriggerNoticesThoseWhoMoveAndThoseItIsShownAround) {
    SceneObject& gate = AddBox({0, 0.9f, 0}, Vec3(2));
    gate.Get<Collider>().isTrigger = true;
    gate.SetActive(false);
    const auto& log = gate.Add<VisitLog>().lines;
    SceneObject& player = scene.AddObject("player").Add<CharacterController>().Object();
    const auto& playersLog = player.Add<VisitLog>().lines;
    SceneObject& guest = scene.AddObject("guest").Add<CapsuleCollider>(kUp, 0.3f, 1.8f).Object();
    guest.SetLayer(Layer::people);
    // The gate's edge is at (1, 1), about 0.4 from the guest's axis, more than its radius of 0.3.
    guest.SetPosition({1.28f, 0, 1.28f});  // The bounds overlap at the corner; the shapes do not.
    Step(3);

    gate.SetActive(true);
    Step(3);
    EXPECT_THAT(log, ElementsAre("+player"));
    guest.SetPosition({1, 0, 0});
    Step(3);
    player.SetPosition({5, 0, 0});
    // A destroyed guest leaves no exit line; the expected log has none.
    guest.Destroy();
    Step(3);
    EXPECT_THAT(log, ElementsAre("+player", "+guest", "-player"));
    // The player is told about the gate too, under its name, "box".
    EXPECT_THAT(playersLog, ElementsAre("+box", "-box"));

    // Only people set it off, whenever they become people.
    SceneObject& walker = scene.AddObject("walker").Add<CapsuleCollider>(kUp, 0.3f, 1.8f).Object();
    // The walker stands inside the gate all along; changing its layer is what lets it enter and
    // leave.
    Step(3);
    walker.SetLayer(Layer::people);
    Step(3);
    walker.SetLayer(Layer::world);
    Step(3);
    EXPECT_THAT(log, ElementsAre("+player", "+guest", "-player", "+walker", "-walker"));
}

}  // namespace
}  // namespace ember
