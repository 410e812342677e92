#include "engine/physics/character_controller.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/application.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_queries.h"
#include "engine/physics/solid.h"

// The body floats a step's height above the feet and is pushed level out of whatever it walks into, which makes it
// slide. A small ball let down from the body finds the ground, which makes it climb.

namespace ember {
namespace {

/// Metres walked between looks at the walls. It must stay well under the radius, or thin walls could be crossed.
constexpr float kLongestStride = 0.1f;
/// A corner takes a push from each wall, and a sharp one several.
constexpr int kMaxPushes = 6;
/// Metres. Smaller, and the foot would drop into cracks; larger, and it would catch on ledges above a step's height.
constexpr float kFootRadius = 0.05f;
/// Metres a second at which steps are taken, up or down, so that the view does not jump.
constexpr float kClimbSpeed = 3;
/// Metres that are not worth a move.
constexpr float kTolerance = 1e-3f;

bool Reaches(const Solid& solid, Vec3 low, Vec3 high) {
    const btBroadphaseProxy& bounds = *solid.Body().getBroadphaseProxy();
    return TestAabbAgainstAabb2(ToBullet(low), ToBullet(high), bounds.m_aabbMin, bounds.m_aabbMax);
}

}  // namespace

void CharacterController::Move(Vec3 velocity, float dt) {
    if (dt <= 0 || (velocity == Vec3(0) && Object().PoseVersion() == settledPose_)) return;

    const Vec3 start = Object().Position();
    const float distance = glm::length(velocity) * dt;
    const int strides = 1 + static_cast<int>(distance / kLongestStride);
    const float strideTime = dt / static_cast<float>(strides);
    GatherObstacles(start, distance + (fallSpeed_ + PhysicsWorld::kGravity * dt) * dt);

    Vec3 feet = start;
    for (int stride = 0; stride < strides; ++stride) {
        feet = PushOutOfWalls(feet + velocity * strideTime);
        feet.y = FollowGround(feet, strideTime);
    }
    Object().SetPosition(feet);
    if (grounded_ && feet == start) settledPose_ = Object().PoseVersion();
}

void CharacterController::GatherObstacles(Vec3 feet, float reach) {
    PhysicsWorld& world = App().Physics();
    world.Sync();
    const Vec3 low = feet - Vec3(Radius(), kStepHeight, Radius()) - reach;
    const Vec3 high = feet + Vec3(Radius(), Height(), Radius()) + reach;

    // What has moved nearby may be inside the character, and pushing it out could push it into a wall. Such a thing
    // stays passable until the character has left it behind.
    const auto wasPassable = std::exchange(passable_, {});
    obstacles_.clear();
    for (const Solid* solid : world.SolidsIn(low, high)) {
        if (!solid->IsScenery()) continue;
        Collider* collider = &solid->GetCollider();
        if (solid->LastMove() > lastMoveSeen_ || std::ranges::count(wasPassable, collider, &Ref<Collider>::Get) > 0) {
            passable_.emplace_back(collider);
        } else {
            obstacles_.push_back(solid);
        }
    }
    lastMoveSeen_ = world.moveCount_;
}

Vec3 CharacterController::PushOutOfWalls(Vec3 feet) const {
    const float bodyHeight = Height() - kStepHeight;
    const btCapsuleShape body(Radius(), bodyHeight - 2 * Radius());
    const Vec3 halfSize(Radius(), bodyHeight / 2, Radius());

    for (int push = 0; push < kMaxPushes; ++push) {
        const Vec3 before = feet;
        for (const Solid* obstacle : obstacles_) {
            const Vec3 middle = feet + kUp * (kStepHeight + halfSize.y);
            if (!Reaches(*obstacle, middle - halfSize, middle + halfSize)) continue;
            const Vec3 wayOut = WayOut(body, ToBullet(middle, kNoRotation), *obstacle);
            const Vec3 level(wayOut.x, 0, wayOut.z);
            if (glm::length(level) > kTolerance) feet += glm::normalize(level) * glm::length(wayOut);
        }
        if (feet == before) break;
    }
    return feet;
}

float CharacterController::FollowGround(Vec3 feet, float dt) {
    fallSpeed_ += PhysicsWorld::kGravity * dt;
    const float drop = grounded_ ? kStepHeight : fallSpeed_ * dt + kTolerance;
    const Vec3 from = feet + kUp * (kStepHeight + kFootRadius);
    const Vec3 to = feet + kUp * (kFootRadius - drop);

    std::vector<const Solid*> underfoot;
    std::ranges::copy_if(obstacles_, std::back_inserter(underfoot),
                         [&](const Solid* solid) { return Reaches(*solid, to - kFootRadius, from + kFootRadius); });
    const float clear = Sweep(btSphereShape(kFootRadius), kNoRotation, from, to, underfoot);
    grounded_ = clear < 1;
    if (!grounded_) return feet.y - fallSpeed_ * dt;

    fallSpeed_ = 0;
    const float rise = Lerp(from.y, to.y, clear) - kFootRadius - feet.y;
    return std::abs(rise) < kTolerance ? feet.y : feet.y + std::clamp(rise, -kClimbSpeed * dt, kClimbSpeed * dt);
}

}  // namespace ember
