#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace ember {

class PhysicsWorld;

/// A live collider as Bullet knows it: a body at the collider's middle, which is static unless physics moves it.
/// Only the sources of this folder use it.
class Solid {
public:
    Solid(PhysicsWorld& world, Collider& collider);
    ~Solid();
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    static Solid& Of(const btCollisionObject* body) { return *static_cast<Solid*>(body->getUserPointer()); }
    static Solid& Of(const btBroadphaseProxy* proxy) {
        return Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    Collider& GetCollider() const { return collider_; }
    SceneObject& Object() const { return object_; }
    const btRigidBody& Body() const { return body_; }

    /// Takes over whatever the game has changed.
    void Sync() {
        if (object_.PoseVersion() != seenVersion_) Refresh();
    }
    /// Makes the next Sync look at everything again.
    void Invalidate() { seenVersion_ = 0; }
    /// The world's count of moves when the game last moved this; 0 if it never has.
    std::uint64_t LastMove() const { return lastMove_; }

    /// Walls, floors, furniture and doors: what stops the character.
    bool IsScenery() const { return !collider_.isTrigger && object_.GetLayer() == Layer::world && !rigidBody_; }
    bool IsCharacter() const { return isCharacter_; }
    bool SetsOffTriggers() const;
    bool CollidesWith(const Solid& other) const;

    // For free bodies

    bool IsAwake() const { return free_ && body_.isActive(); }
    void BeginStep();
    /// Takes the step back if it took the body's middle through a mesh, whose triangles barely hold a thin body.
    void EndStep();
    /// Poses the object this part of the way through the last step, so that it moves smoothly at any frame rate.
    void Show(float stepFraction);

private:
    void Refresh();
    bool ShouldBeFree() const;
    bool HasMoved() const;
    void Rebuild(bool free);
    void PlaceAt(const btTransform& pose);
    void Halt();
    void RememberObjectPose();
    void DrawBackToward(Vec3 eye);
    void WakeNeighbours() const;

    SceneObject& object_;
    std::uint32_t seenVersion_ = 0;
    PhysicsWorld& world_;
    Collider& collider_;
    Ref<RigidBody> rigidBody_;
    const bool isCharacter_;
    bool free_ = false;
    bool needsShowing_ = false;
    std::uint64_t lastMove_ = 0;
    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    std::unique_ptr<btCollisionShape> shape_;
    btRigidBody body_{0, nullptr, nullptr};
    btTransform poseBeforeStep_;
};

}  // namespace ember
