/*
 * Walks a character over the floor from PhysicsTest, against walls, steps, items and a swinging
 * door, and compares where it ends up. Walk advances the app and then moves the character, frame
 * by frame, and returns the player's position. Successive walks in a test go on from where the
 * last one ended.
 */
#include "engine/physics/physics_test.h"

namespace ember {
namespace {

class CharacterTest : public PhysicsTest {
protected:
    Vec3 Walk(Vec3 velocity, float seconds, float dt = kFrameTime) {
        for (long frames = std::lround(seconds / dt); frames > 0; --frames) {
            app.Step(dt);
            character.Move(velocity, dt);
        }
        return player.Position();
    }

    SceneObject& player = scene.AddObject("player");
    CharacterController& character = player.Add<CharacterController>();
};

TEST_F(CharacterTest, SlidesAlongAThinWallIntoACornerAtAnyFrameRate) {
    AddSheet(-1);
    AddBox({5.05f, 2, 0}, {0.1f, 4, 9});
    for (const float dt : {kFrameTime, Clock::kMaxFrameTime}) {
        player.SetPosition(Vec3(0));
        // The walls are at z -1 and x 5, and the character stops 0.3 short of them. One second
        // takes it 3 along x; two more would take it to 9, but the corner holds it at 4.7.
        EXPECT_LT(glm::distance(Walk({3, 0, -3}, 1, dt), Vec3(3, 0, -0.7f)), 0.01f);
        EXPECT_LT(glm::distance(Walk({3, 0, -3}, 2, dt), Vec3(4.7f, 0, -0.7f)), 0.01f);
    }
}

TEST_F(CharacterTest, ClimbsAKerbButNothingHigher) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const auto [height, climbs] : {Case{0.1f, true}, {0.24f, true}, {0.35f, false}, {0.9f, false}}) {
        SCOPED_TRACE(height);
        // The step begins at z -1. A character it blocks stops at -0.7, so z < -1 means that it
        // climbed.
        SceneObject& step = AddBox({0, height / 2, -5}, {9, height, 8});
        player.SetPosition(Vec3(0));
        const Vec3 end = Walk(kForward * 4.0f, 1);
        EXPECT_EQ(end.z < -1, climbs);
        EXPECT_NEAR(end.y, climbs ? height : 0, 0.005f);
        EXPECT_NEAR(Walk(kForward * -4.0f, 1).y, 0, 0.005f);
        // Otherwise the next height would be tried against this step as well.
        step.Destroy();
    }
}

TEST_F(CharacterTest, FallsToTheGroundFromWhereTheGamePutsIt) {
    Walk(Vec3(0), 0.1f);
    player.SetPosition({2, 20, 2});
    Walk(Vec3(0), 0.1f);
    EXPECT_FALSE(character.IsGrounded());
    EXPECT_LT(glm::distance(Walk(Vec3(0), 3), Vec3(2, 0, 2)), 0.005f);
    EXPECT_TRUE(character.IsGrounded());
}

TEST_F(CharacterTest, ItemsSpotsAndPeopleNeitherBlockNorLift) {
    // Moved to the world layer, the item still must not block, so the layer alone does not decide
    // it.
    AddItem({0, 0, -1}, Vec3(0.6f)).Object().SetLayer(Layer::world);
    AddItem({0, 0, -4});
    AddBox({0, 1, -2}, Vec3(0.5f)).SetLayer(Layer::spots);
    AddBox({0, 1, -3}, Vec3(0.5f)).SetLayer(Layer::people);
    EXPECT_LT(glm::distance(Walk(kForward * 4.0f, 1), Vec3(0, 0, -4)), 0.005f);
}

TEST_F(CharacterTest, ADoorThatSwingsIntoItNeitherPushesNorTrapsAndIsSolidAfterwards) {
    AddSheet(-0.31f);
    SceneObject& door = scene.AddObject("door").Add<BoxCollider>(Vec3(0, 1, 0.6f), Vec3(0.06f, 2, 1.2f)).Object();
    // Hinged here, the door closes across the character: its near face ends at z -0.07, and the
    // sheet stands close behind.
    door.SetPosition({-0.6f, 0, -0.1f});
    for (int frame = 0; frame < 300; ++frame) {
        door.SetRotation(Slerp(door.Rotation(), FromEuler({0, 90, 0}), 0.05f));
        Walk(Vec3(0), kFrameTime);
    }
    EXPECT_LT(glm::length(Walk(kForward * 0.001f, 0.5f)), 0.005f);
    EXPECT_NEAR(Walk(kForward * -4.0f, 0.5f).z, 2, 0.01f);
    // Now outside the door, the character is stopped by it at -0.07 + 0.3 = 0.23.
    EXPECT_NEAR(Walk(kForward * 4.0f, 1).z, 0.23f, 0.01f);
}

}  // namespace
}  // namespace ember
