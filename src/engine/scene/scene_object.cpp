/*
 * Keeps the tree, the shown state and the poses of scene objects. A local setter stores a changed
 * value and marks the subtree stale; the next read through World recomputes the pose, parent
 * first, so several changes between two reads cost one computation. The world setters convert
 * their value through the parent's pose and then use the local ones. A change of the active switch
 * or of the parent goes through UpdateShown, which passes the affected components to
 * Scene::Refresh.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content_error.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

/// Division by a scale, where a flattened axis yields 0 and not infinity.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, int instanceId, std::string objectName)
    : name(std::move(objectName)), scene_(scene), instanceId_(instanceId) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    // Nothing has moved, but a stale pose gets a new version at the next read, which is how
    // PoseVersion reports a change of layer.
    MarkMoved();
}

void SceneObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    UpdateShown();
}

void SceneObject::UpdateShown() {
    // Under a hidden parent, switching a child on stores active_ but leaves shown_ false, so the
    // work ends here; showing the parent later picks the child up.
    if (shown_ == (active_ && (!parent_ || parent_->shown_))) return;
    std::vector<Component*> affected;
    ForEachInSubtree([&](SceneObject& object) {
        // Parents are visited first, so the parent's shown_ is already the new one.
        const bool shown = object.active_ && (!object.parent_ || object.parent_->shown_);
        if (shown == object.shown_) return;
        object.shown_ = shown;
        for (const auto& component : object.components_) {
            if (!shown) component->StopAllRoutines();
            affected.push_back(component.get());
        }
    });
    // Callbacks wait until the whole subtree has its new shown_, so that none of them meets it
    // half switched.
    std::ranges::sort(affected, {}, &Component::order_);
    for (Component* component : affected) scene_.Refresh(*component);
}

void SceneObject::Destroy() {
    doomed_ = true;
    scene_.anyDoomed_ = true;
}

bool SceneObject::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = scene_.AddObject(std::move(childName));
    child.Link(this);
    // AddObject made a root, shown by default. Copying the flag is enough, as the child has no
    // components to notify yet.
    child.shown_ = shown_;
    return child;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    // Link leaves the local values alone, and under a new parent they would mean another place. So
    // the world pose is taken before and written back after: a world scale of 6 under a parent of
    // scale 2 becomes a local 3.
    const WorldPose world = World();
    Link(parent);
    SetPosition(world.position);
    SetRotation(world.rotation);
    SetLocalScale(parent ? Unscale(world.scale, parent->WorldScale()) : world.scale);
    UpdateShown();
}

void SceneObject::Link(SceneObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkMoved();
}

void SceneObject::MoveToLastSibling() {
    // Linking to the same parent erases the object from the child list and appends it at the end.
    Link(parent_);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Past the direct children the search finishes one child's subtree before the next, so a deep
// match in an earlier branch wins over a shallower one in a later branch.
SceneObject* SceneObject::TryFind(std::string_view descendantName) const {
    for (SceneObject* child : children_) {
        if (child->name == descendantName) return child;
    }
    for (const SceneObject* child : children_) {
        if (SceneObject* found = child->TryFind(descendantName)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Find(std::string_view descendantName) const {
    if (SceneObject* found = TryFind(descendantName)) return *found;
    throw ContentError(fmt::format("\"{}\" has no node named \"{}\"", name, descendantName));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Writing the same value every frame must not raise the version, or PoseVersion would report a
    // move that never happened.
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    if (!parent_) return SetLocalPosition(position);
    const WorldPose& frame = parent_->World();
    // Undoes the steps of UpdateWorld in reverse. With an unturned parent at x = 10 of scale 2,
    // world x = 16 gives (16 - 10) / 2 = 3, and UpdateWorld returns 10 + 2 * 3 = 16.
    SetLocalPosition(Unscale(glm::conjugate(frame.rotation) * (position - frame.position), frame.scale));
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate is the inverse only of a unit quaternion, so rounding errors are normalized
    // away.
    SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

void SceneObject::MoveTo(const SceneObject& other) {
    SetPosition(other.Position());
    SetRotation(other.Rotation());
}

void SceneObject::UpdateWorld() const {
    world_.position = localPosition_;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
    if (parent_) {
        const WorldPose& frame = parent_->World();
        world_.position = frame.position + frame.rotation * (frame.scale * localPosition_);
        world_.rotation = frame.rotation * localRotation_;
        world_.scale *= frame.scale;
    }
    world_.matrix = glm::mat4_cast(world_.rotation);
    for (int axis = 0; axis < 3; ++axis) world_.matrix[axis] *= world_.scale[axis];
    world_.matrix[3] = Vec4(world_.position, 1);
    // Counts recomputations, not changes: three moves between two reads raise it by one.
    ++world_.version;
    worldStale_ = false;
}

// UpdateWorld refreshes the parent before the child, so no fresh object lies below a stale one.
// That rule lets the walk stop early.
void SceneObject::MarkMoved() {
    if (worldStale_) return;  // Then so is everything below.
    worldStale_ = true;
    for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool hasFrameStep, bool hasAnimateStep) {
    component->object_ = this;
    scene_.Register(*components_.emplace_back(std::move(component)), hasFrameStep, hasAnimateStep);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw ContentError(fmt::format("\"{}\" has no component of type {}", name, type.name()));
}

}  // namespace ember
