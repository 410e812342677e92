#include "engine/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "engine/physics/bullet_math.h"
#include "engine/physics/shape_queries.h"
#include "engine/physics/solid.h"

namespace ember {
namespace {

/// Each step is solved in this many parts; with one, things as thin as a knife sink into worktops as they land.
constexpr int kSubsteps = 2;
/// Seconds by which a step may come early, so that rounding never drops one.
constexpr float kTimeSlack = 1e-6f;
/// Contacts that need no allocation. Bullet's default sets aside megabytes.
constexpr int kContactPoolSize = 256;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    return info;
}

/// Asks the solids themselves at every step, since layers and parents change while two of them touch.
struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && Solid::Of(a).CollidesWith(Solid::Of(b));
    }
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsResponse(a, b) && Solid::Of(a).CollidesWith(Solid::Of(b));
    }
};

/// Every ray of the game goes through here: the aim, the sight lines of reach, the contact shadows.
struct NearestOnLayers final : btCollisionWorld::ClosestRayResultCallback {
    NearestOnLayers(Vec3 from, Vec3 to, LayerMask mask)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), layers(mask) {
        // Bullet's default test against a box or another convex shape only approximates it near faces and edges:
        // it names the wrong first thing for a few rays in a hundred, thin shelves and jambs above all, and once
        // hit a door a metre above where it stands. This one solves the same ray exactly.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Solid& solid = Solid::Of(proxy);
        return (MaskOf(solid.Object().GetLayer()) & layers) && !solid.GetCollider().isTrigger && !solid.IsCharacter();
    }

    LayerMask layers;
};

struct SolidCollector final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        solids.push_back(&Solid::Of(proxy));
        return true;
    }

    std::vector<Solid*> solids;
};

bool IsInside(const Solid& visitor, const Solid& trigger) {
    const auto& shape = static_cast<const btConvexShape&>(*visitor.Body().getCollisionShape());
    return WayOut(shape, visitor.Body().getWorldTransform(), trigger) != Vec3(0);
}

void Notify(SceneObject& receiver, void (Component::*call)(SceneObject&), SceneObject& other) {
    // By index: a call may add a component.
    for (std::size_t i = 0; i < receiver.Components().size(); ++i) {
        Component& component = *receiver.Components()[i];
        if (component.IsLive()) (component.*call)(other);
    }
}

}  // namespace

struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

bool PhysicsWorld::Visit::operator==(const Visit& other) const {
    return trigger.Get() == other.trigger.Get() && visitor.Get() == other.visitor.Get();
}

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>()) {
    Dynamics().setForceUpdateAllAabbs(false);
    Dynamics().getDispatchInfo().m_allowedCcdPenetration = 0;
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Dynamics() const {
    return simulation_->dynamics;
}

void PhysicsWorld::Sync() {
    for (Solid* solid : solids_) solid->Sync();
}

std::vector<Solid*> PhysicsWorld::SolidsIn(Vec3 low, Vec3 high) const {
    SolidCollector collector;
    simulation_->broadphase.aabbTest(ToBullet(low), ToBullet(high), collector);
    return std::move(collector.solids);
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    Sync();
    return NearestHit(origin, direction, maxDistance, layers);
}

std::optional<RayHit> PhysicsWorld::NearestHit(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) const {
    if (direction == Vec3(0) || maxDistance <= 0) return std::nullopt;
    NearestOnLayers ray(origin, origin + glm::normalize(direction) * maxDistance, layers);
    Dynamics().rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) return std::nullopt;
    const Solid& solid = Solid::Of(ray.m_collisionObject);
    return RayHit{.collider = &solid.GetCollider(),
                  .object = &solid.Object(),
                  .point = FromBullet(ray.m_hitPointWorld),
                  .normal = FromBullet(ray.m_hitNormalWorld),
                  .distance = ray.m_closestHitFraction * maxDistance};
}

std::vector<SceneObject*> PhysicsWorld::FreeBodiesIn(const Collider& collider, Vec3 position, Quat rotation,
                                                     Vec3 scale) {
    Sync();
    std::vector<SceneObject*> found;
    const std::unique_ptr<btCollisionShape> shape = collider.MakeShape(scale);
    if (!shape->isConvex()) return found;
    const btTransform pose = ToBullet(position + rotation * (scale * collider.Center()), rotation);
    for (const Solid* body : freeBodies_) {
        if (WayOut(static_cast<const btConvexShape&>(*shape), pose, *body) != Vec3(0)) found.push_back(&body->Object());
    }
    return found;
}

void PhysicsWorld::Advance(float dt) {
    if (dt <= 0) return;
    Sync();
    bool stepped = false;
    for (unsimulatedTime_ += dt; unsimulatedTime_ > kStep - kTimeSlack; unsimulatedTime_ -= kStep) {
        MoveFreeBodies();
        stepped = true;
    }
    for (Solid* body : freeBodies_) body->Show(unsimulatedTime_ / kStep);
    if (stepped) UpdateTriggers();
}

void PhysicsWorld::MoveFreeBodies() {
    if (std::ranges::none_of(freeBodies_, &Solid::IsAwake)) return;
    for (Solid* body : freeBodies_) body->BeginStep();
    for (int i = 0; i < kSubsteps; ++i) Dynamics().stepSimulation(kStep / kSubsteps, /*maxSubSteps=*/0);
    for (Solid* body : freeBodies_) body->EndStep();
}

void PhysicsWorld::UpdateTriggers() {
    // Only characters and people set off triggers, and they are few, where a trigger that takes in a room or a
    // terrace holds much of the scenery: each trigger is tried against them rather than against all it holds.
    std::vector<Visit> current;
    for (const Solid* trigger : triggers_) {
        const btBroadphaseProxy& bounds = *trigger->Body().getBroadphaseProxy();
        for (const Solid* visitor : visitors_) {
            const btBroadphaseProxy& reach = *visitor->Body().getBroadphaseProxy();
            if (TestAabbAgainstAabb2(bounds.m_aabbMin, bounds.m_aabbMax, reach.m_aabbMin, reach.m_aabbMax) &&
                IsInside(*visitor, *trigger)) {
                current.push_back({trigger->GetCollider(), visitor->GetCollider()});
            }
        }
    }
    const std::vector<Visit> previous = std::exchange(visits_, std::move(current));
    const auto announce = [](const auto& visits, const auto& except, void (Component::*call)(SceneObject&)) {
        for (const Visit& visit : visits) {
            if (!visit.trigger || !visit.visitor || std::ranges::count(except, visit) > 0) continue;
            Notify(visit.trigger->Object(), call, visit.visitor->Object());
            Notify(visit.visitor->Object(), call, visit.trigger->Object());
        }
    };
    announce(previous, visits_, &Component::OnTriggerExit);
    announce(visits_, previous, &Component::OnTriggerEnter);
}

}  // namespace ember
