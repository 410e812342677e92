#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

class btDiscreteDynamicsWorld;

namespace ember {

class Collider;
class SceneObject;
class Solid;

struct RayHit {
    Collider* collider;
    SceneObject* object;  ///< The collider's own.
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Every live collider: answers ray casts, moves the free bodies and makes the trigger calls.
class PhysicsWorld {
public:
    static constexpr float kStep = 0.02f;  ///< Seconds of game time.
    static constexpr float kGravity = 9.81f;

    PhysicsWorld();
    ~PhysicsWorld();

    /// The nearest collider on one of the layers, as things stand now. Triggers and the character are never hit.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = kAllLayers);

    /// The objects of the free bodies that the collider's shape would reach into, were its object at this position,
    /// rotation and scale in the world. Scenery's meshes overlap nothing.
    std::vector<SceneObject*> FreeBodiesIn(const Collider& collider, Vec3 position, Quat rotation, Vec3 scale);

    /// Runs the fixed steps that fall due in `dt` seconds of game time.
    void Advance(float dt);

private:
    friend class CharacterController;
    friend class Solid;

    struct Simulation;
    struct Visit {
        Ref<Collider> trigger;
        Ref<Collider> visitor;

        bool operator==(const Visit& other) const;
    };

    btDiscreteDynamicsWorld& Dynamics() const;
    /// Brings the colliders whose objects have changed up to date.
    void Sync();
    /// The solids whose bounds reach into this box.
    std::vector<Solid*> SolidsIn(Vec3 low, Vec3 high) const;
    std::optional<RayHit> NearestHit(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) const;
    void MoveFreeBodies();
    void UpdateTriggers();

    std::unique_ptr<Simulation> simulation_;
    std::vector<Solid*> solids_;
    std::vector<Solid*> freeBodies_;
    std::vector<Solid*> triggers_;
    std::vector<Solid*> visitors_;  ///< What sets off triggers.
    std::vector<Visit> visits_;
    std::uint64_t moveCount_ = 0;  ///< How often the game has moved a collider.
    float unsimulatedTime_ = 0;
};

}  // namespace ember
