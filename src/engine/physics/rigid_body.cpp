/*
 * Records what the game asks of a body and marks its solid stale, so that mode, gravity and forces
 * reach Bullet at the solid's next Sync or step.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/solid.h"

namespace ember {

void RigidBody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (kinematic) {
        pendingForce_ = Vec3(0);
        releasedFrom_.reset();
    }
    Changed();
}

void RigidBody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    Changed();
}

void RigidBody::Release(Vec3 eye) {
    // Kept through the call below, as SetKinematic clears it only when passed true.
    releasedFrom_ = eye;
    SetKinematic(false);
}

void RigidBody::AddForce(Vec3 force) {
    if (kinematic_) return;
    pendingForce_ += force;
    Changed();
}

bool RigidBody::IsAtRest() const {
    Solid* solid = FindSolid();
    if (!solid) return true;
    // A force just added counts as movement, since Sync wakes the body.
    solid->Sync();
    return !solid->IsAwake();
}

Solid* RigidBody::FindSolid() const {
    const auto* collider = Object().TryGet<Collider>();
    return collider ? collider->GetSolid() : nullptr;
}

void RigidBody::Changed() const {
    if (Solid* solid = FindSolid()) solid->Invalidate();
}

}  // namespace ember
