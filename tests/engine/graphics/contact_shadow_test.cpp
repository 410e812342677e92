#include "engine/graphics/contact_shadow.h"

#include "engine/physics/physics_test.h"

namespace ember {
namespace {

class ContactShadowTest : public PhysicsTest {
protected:
    /// A plate that stands on its origin, with food on it that the search for a surface starts inside.
    SceneObject& AddDish(Vec3 position) {
        SceneObject& dish = scene.AddObject("dish");
        dish.SetLayer(Layer::items);
        dish.SetPosition(position);
        dish.Add<BoxCollider>(kUp * 0.01f, Vec3(0.2f, 0.02f, 0.2f));
        SceneObject& food = dish.AddChild("food");
        food.SetLayer(Layer::items);
        food.Add<BoxCollider>(kUp * 0.105f, Vec3(0.1f, 0.15f, 0.1f));
        dish.Add<ContactShadow>(0.1f);
        return dish;
    }
};

TEST_F(ContactShadowTest, FallsOnWhatTheObjectStandsOnPastItsOwnColliders) {
    SceneObject& tray = AddBox({2, 0.01f, 0}, {0.5f, 0.02f, 0.4f});
    tray.SetLayer(Layer::items);
    ContactShadow& onTray = AddDish({2, 0.02f, 0}).Get<ContactShadow>();
    ContactShadow& alone = AddDish({-2, 0, 0}).Get<ContactShadow>();
    Step();

    const struct {
        ContactShadow& shadow;
        Vec3 surface;
    } cases[] = {{onTray, {2, 0.02f, 0}}, {alone, {-2, 0, 0}}};
    for (const auto& [shadow, surface] : cases) {
        const auto patch = shadow.FindPatch();
        ASSERT_TRUE(patch) << surface.x;
        EXPECT_LT(glm::distance(patch->center, surface), 0.001f) << surface.x;
        EXPECT_FLOAT_EQ(patch->strength, 1) << surface.x;
    }

    // Lifted clear of the tray, the dish no longer stands on it and its patch falls to the floor again.
    onTray.Object().SetPosition({2, 0.2f, 0});
    const auto raised = onTray.FindPatch();
    ASSERT_TRUE(raised);
    EXPECT_NEAR(raised->center.y, 0, 0.001f);
    EXPECT_NEAR(raised->strength, 1 - 0.2f / ContactShadow::kMaxHeight, 0.01f);
}

}  // namespace
}  // namespace ember
