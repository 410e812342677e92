#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace ember {

class Solid;

/// Lets physics move an object, with the object's first collider as its shape.
///
/// The game may move or reparent the object at any time. A body holds still, as a kinematic one does, while its
/// collider is off, and rides along while it lies below another object with a RigidBody (a dish on a tray).
class RigidBody final : public Component {
public:
    explicit RigidBody(bool kinematic = true) : kinematic_(kinematic) {}

    /// Kilograms. Set it while building the object.
    float mass = 1;

    /// A kinematic body moves only when the game moves it; a free one falls and bumps into things.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);

    /// Frees a body that someone has held in view. Held things pass through walls and counters, so it is first drawn
    /// back toward `eye` until nothing of the world lies between them.
    void Release(Vec3 eye);

    /// Newtons, for the next physics step only: the body gains force * 0.02 / mass in speed.
    void AddForce(Vec3 force);

    /// Whether physics is not moving it: it is held still, or has come to rest.
    bool IsAtRest() const;

private:
    friend class Solid;

    Solid* FindSolid() const;
    void Changed() const;

    bool kinematic_;
    bool useGravity_ = true;
    Vec3 pendingForce_{0};
    std::optional<Vec3> releasedFrom_;
};

}  // namespace ember
