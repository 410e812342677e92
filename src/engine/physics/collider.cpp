#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/application.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/solid.h"

namespace ember {
namespace {

/// Metres. A shape that is scaled to nothing would have no inertia and no surface to push against.
constexpr float kSmallestHalfSize = 0.001f;
/// Metres by which Bullet rounds a box's edges. Its default would make a visible gap at every corner.
constexpr float kBoxRounding = 0.002f;

/// Bullet's mesh shape only borrows its triangles; as the first base, they are made before it and outlive it.
struct Triangles {
    std::unique_ptr<btTriangleMesh> triangles;
};

struct MeshShape final : Triangles, btBvhTriangleMeshShape {
    explicit MeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : Triangles{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), /*useQuantizedAabbCompression=*/true) {}
};

}  // namespace

Collider::Collider(Vec3 center) : center_(center) {}

Collider::~Collider() = default;

Vec3 Collider::WorldCenter() const {
    return Object().WorldMatrix() * Vec4(center_, 1);
}

void Collider::OnEnable() {
    solid_ = std::make_unique<Solid>(App().Physics(), *this);
}

void Collider::OnDisable() {
    solid_.reset();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size_ * scale) / 2.0f, kSmallestHalfSize)));
    box->setMargin(std::min(box->getMargin(), kBoxRounding));
    return box;
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<btSphereShape>(
        std::max(radius_ * std::max({scale.x, scale.y, scale.z}), kSmallestHalfSize));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const float radius = std::max(radius_ * std::max(scale.x, scale.z), kSmallestHalfSize);
    return std::make_unique<btCapsuleShape>(radius, std::max(height_ * scale.y - 2 * radius, 0.0f));
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto corner = [&](std::size_t i) { return ToBullet(positions_.at(indices_[i]) * scale); };
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return std::make_unique<MeshShape>(std::move(mesh));
}

}  // namespace ember
