/*
 * Moves components through creation, enabling, start, per-frame steps and destruction. A
 * registered component waits in unbuilt_ until RunCreations marks it built; Refresh then creates
 * it if it is shown, and on going live it is queued in pendingStarts_ for RunStarts, after which
 * RunSteps visits it. Destroying an object only marks it: RunDestructions later runs the last
 * callbacks, takes the components off the lists and frees the objects, so the raw pointers in
 * those lists stay valid in between.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace ember {

SceneObject& Scene::AddObject(std::string name) {
    return *objects_.emplace_back(new SceneObject(*this, ++lastInstanceId_, std::move(name)));
}

SceneObject& Scene::Spawn(const Template& original, SceneObject& parent) {
    // Whatever else is half built stays so.
    std::vector<Component*> others = std::exchange(unbuilt_, {});
    SceneObject& copy = original(parent);
    RunCreations();
    unbuilt_ = std::move(others);
    return copy;
}

SceneObject* Scene::TryFind(std::string_view name) const {
    const auto found = std::ranges::find(objects_, name, &SceneObject::name);
    return found == objects_.end() ? nullptr : found->get();
}

void Scene::Register(Component& component, bool hasFrameStep, bool hasAnimateStep) {
    component.order_ = ++lastOrder_;
    components_.push_back(&component);
    unbuilt_.push_back(&component);
    if (hasFrameStep) frameSteppers_.push_back(&component);
    if (hasAnimateStep) animateSteppers_.push_back(&component);
}

void Scene::Refresh(Component& component) {
    const SceneObject& object = component.Object();
    if (!component.created_) {
        if (!component.built_ || !object.IsShown() || object.IsDoomed()) return;
        component.created_ = true;
        component.OnCreate();
        // OnCreate may have destroyed its own object. It is then not enabled here, but
        // RunDestructions still calls OnDestroy, because created_ is already set.
        if (object.IsDoomed()) return;
    }
    const bool live = component.enabled_ && object.IsShown();
    if (live == component.live_) return;
    component.live_ = live;
    if (!live) return component.OnDisable();
    // A component switched off and on again before its start is queued twice; the check of
    // started_ in RunStarts drops the second entry.
    if (!component.started_) pendingStarts_.push_back(&component);
    component.OnEnable();
}

void Scene::RunCreations() {
    // A creation step may add more components, so batches are taken until none is left. The whole
    // batch is marked built before any callback, so that one OnCreate can show or enable a later
    // member and have it created at once.
    while (!unbuilt_.empty()) {
        const std::vector<Component*> batch = std::exchange(unbuilt_, {});
        for (Component* component : batch) component->built_ = true;
        for (Component* component : batch) Refresh(*component);
    }
}

void Scene::RunStarts() {
    for (RunCreations(); !pendingStarts_.empty(); RunCreations()) {
        std::vector<Component*> batch = std::exchange(pendingStarts_, {});
        std::ranges::sort(batch, {}, &Component::order_);
        for (Component* component : batch) {
            // An earlier start in this batch may have disabled or doomed this one. If it was only
            // disabled, Refresh queues it again when it next goes live.
            if (component->started_ || !component->live_ || component->Object().IsDoomed()) continue;
            component->started_ = true;
            component->OnStart();
        }
    }
}

void Scene::RunSteps(const std::vector<Component*>& steppers, void (Component::*step)(float), float dt) {
    // By index: a step may spawn something.
    for (std::size_t i = 0; i < steppers.size(); ++i) {
        Component& component = *steppers[i];
        // A component spawned during this pass is reached by the loop but skipped, as it has not
        // started yet.
        if (component.live_ && component.started_) (component.*step)(dt);
    }
}

void Scene::RunFrameStepsWithin(const SceneObject& root) {
    std::vector<Component*> steppers = frameSteppers_;
    std::erase_if(steppers, [&](const Component* component) { return !component->Object().IsWithin(root); });
    RunSteps(steppers, &Component::OnFrame, 0);
}

void Scene::Broadcast(const std::function<void(Component&)>& notify) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        if (components_[i]->live_) notify(*components_[i]);
    }
}

void Scene::RunDestructions() {
    // OnDisable and OnDestroy may doom further objects, which sets the flag again and brings
    // another pass.
    while (std::exchange(anyDoomed_, false)) {
        std::unordered_set<const SceneObject*> dying;
        for (const auto& object : objects_) {
            if (object->IsDoomed()) dying.insert(object.get());
        }
        const auto isDying = [&](const Component* component) { return dying.contains(component->object_); };

        for (Component* component : std::vector(components_)) {
            if (!isDying(component)) continue;
            // Otherwise a Refresh set off by another callback, say by showing a parent, could make
            // it live again.
            component->enabled_ = false;
            if (std::exchange(component->live_, false)) component->OnDisable();
            if (component->created_) component->OnDestroy();
        }

        // The lists are purged before the objects, because isDying reads through component
        // pointers that erasing the objects frees.
        for (auto* list : {&components_, &unbuilt_, &pendingStarts_, &frameSteppers_, &animateSteppers_}) {
            std::erase_if(*list, isDying);
        }
        for (const auto& object : objects_) {
            // Only the top of a dying subtree is unlinked: its parent lives on and would keep a
            // dangling child pointer.
            if (dying.contains(object.get()) && !dying.contains(object->parent_)) object->Link(nullptr);
        }
        std::erase_if(objects_, [&](const auto& object) { return dying.contains(object.get()); });
    }
}

void Scene::Unload() {
    for (const auto& object : objects_) {
        if (!object->parent_ && !object->survivesLoads_) object->Destroy();
    }
    RunDestructions();
}

void Scene::Clear() {
    for (const auto& object : objects_) object->Destroy();
    RunDestructions();
}

}  // namespace ember
