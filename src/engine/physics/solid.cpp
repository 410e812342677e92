/*
 * Keeps a Bullet body and a collider's object in step, in both directions. From game to physics,
 * Sync calls Refresh when the object's pose version differs from the one last seen; that places
 * the body, or rebuilds it if its scale or freedom has changed. From physics to game, a free body
 * goes through BeginStep, Bullet's solver and EndStep, and Show then poses the object and marks
 * that pose as seen. The constructor only lists the solid with its world; the first Refresh makes
 * the shape and adds the body.
 */
#include "engine/physics/solid.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_queries.h"

namespace ember {
namespace {

/// Metres, or about half as many radians. Smaller changes are left until they add up, so that a door that eases
/// toward its angle for ever does come to rest.
constexpr float kSmallestMove = 1e-4f;

constexpr float kFriction = 0.8f;
/// Parts of its speed that a body loses each second. Without them round things would roll on and never sleep.
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.9f;
/// A body that stays slower than this (m/s, rad/s) falls asleep. Much higher, and it would freeze as it topples.
constexpr float kSleepSpeed = 0.1f;
constexpr float kSleepSpin = 0.8f;
/// The part of a body's thinnest half size that is swept along its way, so that it cannot skip through a wall.
constexpr float kSweptCore = 0.7f;
/// Metres around a collider within which sleeping bodies may have been leaning on it.
constexpr float kLeaningGap = 0.03f;

constexpr LayerMask kLayersThatStopBodies = MaskOf(Layer::world, Layer::items);

bool Differ(Vec3 a, Vec3 b) {
    return glm::distance(a, b) > kSmallestMove;
}

bool StopsBodies(const Collider& collider) {
    return !collider.isTrigger && (MaskOf(collider.Object().GetLayer()) & kLayersThatStopBodies);
}

bool IsCarried(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent && (parent->TryGet<RigidBody>() || IsCarried(*parent));
}

float ThinnestHalfSize(const btCollisionShape& shape) {
    btVector3 low;
    btVector3 high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    // The box's upper corner holds the half sizes because the shape is centred on its origin:
    // halves of 0.3, 0.01 and 0.2 give 0.01.
    return high[high.minAxis()];
}

}  // namespace

Solid::Solid(PhysicsWorld& world, Collider& collider)
    : object_(collider.Object()),
      world_(world),
      collider_(collider),
      isCharacter_(dynamic_cast<CharacterController*>(&collider) != nullptr) {
    body_.setUserPointer(this);
    // Otherwise adding the body to the world would overwrite its gravity, which Refresh sets for
    // each body.
    body_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body_.setFriction(kFriction);
    body_.setDamping(kLinearDamping, kAngularDamping);
    body_.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    world_.solids_.push_back(this);
    if (collider.isTrigger) world_.triggers_.push_back(this);
}

Solid::~Solid() {
    for (auto* list : {&world_.solids_, &world_.freeBodies_, &world_.triggers_, &world_.visitors_})
        std::erase(*list, this);
    if (!body_.isInWorld()) return;
    // Comes before the removal, which takes away the bounds that the search for neighbours reads.
    WakeNeighbours();
    world_.Dynamics().removeRigidBody(&body_);
}

bool Solid::SetsOffTriggers() const {
    // The trigger test casts a visitor's shape to a convex one, so a mesh must never be listed as
    // a visitor.
    return !collider_.isTrigger && shape_->isConvex() && (isCharacter_ || object_.GetLayer() == Layer::people);
}

bool Solid::CollidesWith(const Solid& other) const {
    return StopsBodies(collider_) && StopsBodies(other.collider_) && !object_.IsWithin(other.object_) &&
           !other.object_.IsWithin(object_);
}

void Solid::Refresh() {
    seenVersion_ = object_.PoseVersion();
    if (!body_.isInWorld()) rigidBody_ = object_.TryGet<RigidBody>();
    const bool free = ShouldBeFree();
    const bool rebuild = !body_.isInWorld() || free != free_ || Differ(object_.WorldScale(), scale_);
    if (rebuild || HasMoved()) {
        if (body_.isInWorld()) {
            lastMove_ = ++world_.moveCount_;
            // The bounds are still those of the old place here, so this wakes what leaned on the
            // collider before it left.
            WakeNeighbours();
        }
        RememberObjectPose();
        if (rebuild) Rebuild(free);
        PlaceAt(ToBullet(collider_.WorldCenter(), rotation_));
    }
    if (free_) {
        body_.setGravity({0, rigidBody_->useGravity_ ? -PhysicsWorld::kGravity : 0, 0});
        // Also needed when nothing moved: a new force or a gravity switch arrives through
        // Invalidate alone, and a sleeping body would ignore it.
        body_.activate();
    }
    // A change of layer comes this way too, as it counts as a move.
    const auto listed = std::ranges::find(world_.visitors_, this);
    if (listed == world_.visitors_.end() && SetsOffTriggers()) world_.visitors_.push_back(this);
    if (listed != world_.visitors_.end() && !SetsOffTriggers()) world_.visitors_.erase(listed);
}

bool Solid::ShouldBeFree() const {
    // Only the object's first collider carries the body, so its other colliders stay static.
    // Meshes do too, as Bullet's triangle meshes cannot be moved by the solver.
    return rigidBody_ && !rigidBody_->kinematic_ && rigidBody_->FindSolid() == this &&
           !dynamic_cast<MeshCollider*>(&collider_) && !IsCarried(object_);
}

bool Solid::HasMoved() const {
    // Measured from the pose last taken over, not from the last frame: two moves of 0.00006 m the
    // same way pass the limit on the second. The length of the quaternion difference is about half
    // the angle, so turns count from about 0.0002 radians.
    return Differ(object_.Position(), position_) || glm::length(object_.Rotation() - rotation_) > kSmallestMove;
}

void Solid::RememberObjectPose() {
    position_ = object_.Position();
    rotation_ = object_.Rotation();
}

void Solid::Rebuild(bool free) {
    // Bullet sorts bodies into static and moving ones as they are added, so mass and shape change
    // outside the world. The old shape is also destroyed below, while nothing in the world may
    // still use it.
    if (body_.isInWorld()) world_.Dynamics().removeRigidBody(&body_);
    scale_ = object_.WorldScale();
    shape_ = collider_.MakeShape(scale_);
    body_.setCollisionShape(shape_.get());
    body_.setWorldTransform(ToBullet(collider_.WorldCenter(), rotation_));

    free_ = free;
    std::erase(world_.freeBodies_, this);
    if (free) {
        btVector3 inertia;
        shape_->calculateLocalInertia(rigidBody_->mass, inertia);
        body_.setMassProps(rigidBody_->mass, inertia);
        const float core = kSweptCore * ThinnestHalfSize(*shape_);
        body_.setCcdSweptSphereRadius(core);
        // A half thickness of 0.01 m gives a core of 0.007 m, and Bullet sweeps it only when the
        // body moves further than that in one substep.
        body_.setCcdMotionThreshold(core);
        body_.forceActivationState(ACTIVE_TAG);
        world_.freeBodies_.push_back(this);
    } else {
        body_.setMassProps(0, {0, 0, 0});
        // Speed left from an earlier fall would otherwise return when the body is freed again.
        Halt();
    }
    world_.Dynamics().addRigidBody(&body_);
}

void Solid::PlaceAt(const btTransform& pose) {
    body_.setCenterOfMassTransform(pose);
    // With both poses equal, Show does not glide the object from its old place to the new one.
    poseBeforeStep_ = pose;
    // The world does not refresh the bounds of resting bodies by itself, so rays and overlap
    // searches would still find this one at its old place.
    world_.Dynamics().updateSingleAabb(&body_);
}

void Solid::WakeNeighbours() const {
    if (!StopsBodies(collider_)) return;
    const btBroadphaseProxy& own = *body_.getBroadphaseProxy();
    const btVector3 gap = ToBullet(Vec3(kLeaningGap));
    for (const Solid* other : world_.freeBodies_) {
        const btBroadphaseProxy& theirs = *other->body_.getBroadphaseProxy();
        if (TestAabbAgainstAabb2(own.m_aabbMin - gap, own.m_aabbMax + gap, theirs.m_aabbMin, theirs.m_aabbMax) &&
            CollidesWith(*other)) {
            other->body_.activate();
        }
    }
}

void Solid::BeginStep() {
    if (const auto eye = std::exchange(rigidBody_->releasedFrom_, std::nullopt)) DrawBackToward(*eye);
    // Force times step is the impulse: 50 N for 0.02 s adds 0.5 m/s to a body of 2 kg. The
    // exchange empties the sum, so that a force acts in one step only.
    body_.applyCentralImpulse(ToBullet(std::exchange(rigidBody_->pendingForce_, Vec3(0)) * PhysicsWorld::kStep));
    poseBeforeStep_ = body_.getWorldTransform();
    // Adds to the flag rather than replacing it, so a body that falls asleep in a later step of
    // the same frame is still shown.
    needsShowing_ |= body_.isActive();
}

void Solid::EndStep() {
    const Vec3 from = FromBullet(poseBeforeStep_.getOrigin());
    const Vec3 way = FromBullet(body_.getWorldTransform().getOrigin()) - from;
    // A body that has not moved gives a zero direction, for which NearestHit finds nothing.
    const auto hit = world_.NearestHit(from, way, glm::length(way), MaskOf(Layer::world));
    if (!hit || !hit->collider->GetSolid()->shape_->isConcave() || !CollidesWith(*hit->collider->GetSolid())) return;
    Halt();
    // Goes back to where the step began, not to the hit, and a core radius off the surface, to
    // start the next step clear of the triangles.
    PlaceAt(btTransform(poseBeforeStep_.getBasis(), ToBullet(from + hit->normal * body_.getCcdSweptSphereRadius())));
}

void Solid::Halt() {
    body_.setLinearVelocity({0, 0, 0});
    body_.setAngularVelocity({0, 0, 0});
}

void Solid::DrawBackToward(Vec3 eye) {
    btTransform pose = body_.getWorldTransform();
    const Vec3 middle = FromBullet(pose.getOrigin());
    btVector3 unused;
    float radius = 0;
    shape_->getBoundingSphere(unused, radius);

    std::vector<const Solid*> scenery;
    for (const Solid* solid : world_.SolidsIn(glm::min(eye, middle) - radius, glm::max(eye, middle) + radius)) {
        if (solid->IsScenery() && CollidesWith(*solid)) scenery.push_back(solid);
    }
    // A wide body can already touch a wall from the eye, where a sweep may miss it; a point cannot.
    const auto& shape = static_cast<const btConvexShape&>(*shape_);
    // The shorter way wins. With a wall 0.6 m along a way of 1 m, a ball of radius 0.1 m stops at
    // 0.5 and the small sphere at 0.57, so the body ends at 0.5.
    const float clear = std::min(Sweep(shape, rotation_, eye, middle, scenery),
                                 Sweep(btSphereShape(kLeaningGap), rotation_, eye, middle, scenery));
    pose.setOrigin(ToBullet(Lerp(eye, middle, clear)));
    PlaceAt(pose);
}

void Solid::Show(float stepFraction) {
    if (!needsShowing_) return;
    needsShowing_ = body_.isActive();
    // A body that has fallen asleep is shown once more, exactly at its final pose, and then left
    // alone.
    const float t = needsShowing_ ? stepFraction : 1;
    const btTransform& after = body_.getWorldTransform();
    const Quat rotation = Slerp(FromBullet(poseBeforeStep_.getRotation()), FromBullet(after.getRotation()), t);
    const Vec3 middle = FromBullet(poseBeforeStep_.getOrigin().lerp(after.getOrigin(), t));
    object_.SetRotation(rotation);
    // Undoes the offset of the collider's centre, as the body sits at the collider's middle and
    // not at the object's origin.
    object_.SetPosition(middle - rotation * (scale_ * collider_.Center()));
    RememberObjectPose();
    // Without this the next Sync would take the pose for a move by the game, set the body back to
    // the blended pose and keep it awake.
    seenVersion_ = object_.PoseVersion();
}

}  // namespace ember
