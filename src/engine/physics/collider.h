#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

class btCollisionShape;

namespace ember {

class Solid;

/// A shape that rays hit and bodies bump into while it is live. It follows its object's world pose and scale.
///
/// What stops what goes by layer: free bodies are stopped by the world and by items, the character by the world alone
/// and never by anything with a RigidBody. Placement spots and people stop nothing.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger stops nothing and rays pass through it. It notices the character and colliders on the people layer:
    /// the components of both objects get OnTriggerEnter and OnTriggerExit. Set it while building the object.
    bool isTrigger = false;

    /// The middle of the shape, in the object's space and in the world's.
    Vec3 Center() const { return center_; }
    Vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(Vec3 center);

    /// The collider's presence in the physics world; null unless it is live.
    Solid* GetSolid() const { return solid_.get(); }

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class Solid;

    /// The shape about its own middle, for an object of this world scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;

    Vec3 center_;
    std::unique_ptr<Solid> solid_;
};

class BoxCollider final : public Collider {
public:
    BoxCollider(Vec3 center, Vec3 size) : Collider(center), size_(size) {}

    Vec3 Size() const { return size_; }

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    Vec3 size_;
};

class SphereCollider final : public Collider {
public:
    SphereCollider(Vec3 center, float radius) : Collider(center), radius_(radius) {}

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    float radius_;
};

/// Upright; the height includes both round ends.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(Vec3 center, float radius, float height) : Collider(center), radius_(radius), height_(height) {}

    float Radius() const { return radius_; }
    float Height() const { return height_; }

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    float radius_;
    float height_;
};

/// One or more triangles, three indices each. For scenery: it is only a surface, and never falls.
class MeshCollider final : public Collider {
public:
    MeshCollider(std::vector<Vec3> positions, std::vector<std::uint32_t> indices)
        : Collider(Vec3(0)), positions_(std::move(positions)), indices_(std::move(indices)) {}

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> positions_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace ember
