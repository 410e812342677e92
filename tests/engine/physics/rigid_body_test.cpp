/*
 * Drops, pushes and throws rigid bodies and checks where they come to rest. AddItem makes
 * kinematic bodies, so a test first sets its body free with SetKinematic(false) or Release and
 * then lets time run. Most expected heights follow from the items' origin being at their bottom.
 */
#include "engine/physics/physics_test.h"

namespace ember {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, AForceActsForOneStepAndNothingMovesWhileTimeStands) {
    RigidBody& body = AddItem(kUp);
    body.mass = 0.5f;
    body.SetUseGravity(false);
    body.SetKinematic(false);
    body.AddForce(kRight * 100.0f);
    // Acting throughout, a force of 100 on half a kilogram would carry the body about 27 m in this
    // time, not 2.
    Run(0.52f);
    const Vec3 reached = body.Object().Position();
    EXPECT_NEAR(reached.x, 2, 0.1f);
    EXPECT_NEAR(reached.y, 1, 1e-4f);

    app.Time().SetTimeScale(0);
    Run(1);
    EXPECT_EQ(body.Object().Position(), reached);
}

TEST_F(RigidBodyTest, FallsPastSpotsAndPeopleSleepsAndWakesWhenItsSupportGoes) {
    // The shelf's top is at 0.95 + 0.05 = 1, and the two boxes below hang in the path of the fall.
    SceneObject& shelf = AddBox({0, 0.95f, 0}, {1, 0.1f, 1});
    AddBox({0, 1.3f, 0}, Vec3(0.2f)).SetLayer(Layer::spots);
    AddBox({0, 1.6f, 0}, Vec3(0.2f)).SetLayer(Layer::people);
    RigidBody& body = AddItem({0, 2, 0});
    body.SetKinematic(false);
    Run(4);
    EXPECT_NEAR(body.Object().Position().y, 1, 0.005f);
    EXPECT_TRUE(body.IsAtRest());

    // The body is asleep by now and must be woken by the loss of its support.
    shelf.SetActive(false);
    Run(4);
    EXPECT_NEAR(body.Object().Position().y, 0, 0.005f);

    body.Object().SetPosition({5, 2, 0});
    body.Object().Get<Collider>().SetEnabled(false);
    Run(1);
    EXPECT_EQ(body.Object().Position().y, 2) << "without a collider it would fall out of the world";
    body.Object().Get<Collider>().SetEnabled(true);
    Run(4);
    EXPECT_LT(glm::distance(body.Object().Position(), Vec3(5, 0, 0)), 0.05f);
}

TEST_F(RigidBodyTest, WhatLiesOnAThrownTrayRidesWithIt) {
    RigidBody& tray = AddItem(kUp, {0.8f, 0.04f, 0.55f});
    RigidBody& dish = AddItem({0.2f, 1.01f, 0});
    RigidBody& chop = AddItem({-0.2f, 1.01f, 0});
    dish.Object().SetParent(&tray.Object());
    chop.Object().SetParent(&tray.Object());
    // The chop is free and the dish stays kinematic; as children of the tray, both have to ride
    // along.
    chop.SetKinematic(false);
    tray.SetKinematic(false);
    tray.AddForce(kForward * 100.0f);
    Run(4);

    EXPECT_TRUE(tray.IsAtRest());
    EXPECT_LT(glm::distance(tray.Object().Position(), Vec3(0, 0, -1.1f)), 0.3f);
    EXPECT_LT(glm::distance(chop.Object().LocalPosition(), Vec3(-0.2f, 0.01f, 0)), 1e-4f);
    // Cast from above the dish's new place, the ray shows that its collider has travelled with it.
    const auto hit = app.Physics().Raycast(dish.Object().Position() + kUp, -kUp, 2);
    EXPECT_EQ(hit.value().object, &dish.Object());
}

TEST_F(RigidBodyTest, WhateverIsThrownAtOrFromBeyondAWallComesToRestOnThePlayersSide) {
    AddSheet(-0.3f);
    // With the sheet this leaves a corridor from z -0.3 to 0.3, and the next box is a counter
    // across it, 0.9 high from x 0.3 to 1.
    AddBox({0, 2, 0.33f}, {18, 4, 0.06f});
    AddBox({0.65f, 0.45f, 0}, {0.7f, 0.9f, 0.6f});
    const Vec3 eye(0, 1.6f, 0);
    const std::array sizes{Vec3(0.08f), Vec3(0.03f, 0.015f, 0.35f), Vec3(0.25f, 0.02f, 0.25f), Vec3(0.5f, 0.04f, 0.4f)};
    // A fixed seed repeats the same throws on each run.
    Random random(1);
    for (int attempt = 0; attempt < 1300; ++attempt) {
        SCOPED_TRACE(attempt);
        const Quat view = FromEuler({random.Float(-80, 30), random.Float(0, 360), 0});
        // At 0.4 to 1.2 from the eye, many items start beyond a wall. Release is given the eye,
        // from which the player's side can be told.
        RigidBody& body = AddItem(eye + view * kForward * random.Float(0.4f, 1.2f), random.Pick(sizes));
        body.Object().SetRotation(view);
        body.Release(eye);
        body.AddForce(view * kForward * random.Float(0, 400));
        Run(8);

        // The origin is at the item's bottom and may be on any side of it once it has tumbled, so
        // the collider's centre is measured.
        const Vec3 rest = body.Object().Get<Collider>().WorldCenter();
        EXPECT_TRUE(body.IsAtRest());
        EXPECT_LT(std::abs(rest.z), 0.3f);
        // Over the counter the item must lie above 0.9, elsewhere above the floor.
        EXPECT_GT(rest.y, rest.x > 0.3f && rest.x < 1 ? 0.9f : 0);
        body.Object().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace ember
