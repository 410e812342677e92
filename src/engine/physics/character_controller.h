#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace ember {

/// A walking capsule whose feet are at its object's origin. It slides along walls, climbs steps and falls. Nothing
/// ever pushes it: scenery that moves, such as a swinging door, lets it through. The game may put the object anywhere
/// at any time.
class CharacterController final : public CapsuleCollider {
public:
    /// Metres. Higher, and the character would walk over crates and chairs; lower, and kerbs would stop it.
    static constexpr float kStepHeight = 0.25f;

    explicit CharacterController(float radius = 0.3f, float height = 1.8f)
        : CapsuleCollider({0, height / 2, 0}, radius, height) {}

    void OnCreate() override { Object().SetLayer(Layer::player); }

    /// Walks for `dt` seconds at a level velocity, as far as the world allows.
    void Move(Vec3 velocity, float dt);
    bool IsGrounded() const { return grounded_; }

private:
    void GatherObstacles(Vec3 feet, float reach);
    Vec3 PushOutOfWalls(Vec3 feet) const;
    float FollowGround(Vec3 feet, float dt);

    std::vector<const Solid*> obstacles_;
    std::vector<Ref<Collider>> passable_;
    std::uint64_t lastMoveSeen_ = 0;
    std::uint32_t settledPose_ = 0;  ///< The object's pose version when it last stood still on the ground.
    float fallSpeed_ = 0;
    bool grounded_ = false;
};

}  // namespace ember
