#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace ember {

/// A wide floor whose top is at height 0.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { AddBox({0, -0.5f, 0}, {80, 1, 80}); }

    SceneObject& AddBox(Vec3 middle, Vec3 size) {
        SceneObject& box = scene.AddObject("box");
        box.SetPosition(middle);
        box.Add<BoxCollider>(Vec3(0), size);
        return box;
    }

    /// A wall without thickness across the Z axis.
    void AddSheet(float z) {
        scene.AddObject("sheet").Add<MeshCollider>(std::vector<Vec3>{{-9, 0, z}, {9, 0, z}, {9, 4, z}, {-9, 4, z}},
                                                   std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }

    /// A kinematic item that stands on its origin.
    RigidBody& AddItem(Vec3 position, Vec3 size = Vec3(0.2f)) {
        SceneObject& item = scene.AddObject("item");
        item.SetLayer(Layer::items);
        item.SetPosition(position);
        item.Add<BoxCollider>(kUp * size.y / 2.0f, size);
        return item.Add<RigidBody>();
    }
};

}  // namespace ember
