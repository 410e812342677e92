#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/scheduler.h"

namespace ember {

/// Makes one copy of something below `parent` and returns the copy's root.
using Template = std::function<SceneObject&(SceneObject& parent)>;

/// Owns every object and drives the components through their steps. One Scene serves the whole run: a scene load
/// replaces its contents.
class Scene {
public:
    explicit Scene(const Clock& clock) : scheduler_(clock) {}

    /// A new root object.
    SceneObject& AddObject(std::string name);
    /// Builds a copy whole, then runs its creation steps.
    SceneObject& Spawn(const Template& original, SceneObject& parent);

    /// Every object, in the order of building.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
    /// The first object with this name, shown or not; null if there is none.
    SceneObject* TryFind(std::string_view name) const;

    /// Every component of this type, shown or not. It searches the whole scene: for wiring, tools and tests.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (Component* component : components_) {
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    // The phases of a frame, for the application to call.

    void RunCreations();
    void RunStarts();
    void RunFrameSteps(float dt) { RunSteps(frameSteppers_, &Component::OnFrame, dt); }
    /// The per-frame steps of one subtree alone, with no game time passing.
    void RunFrameStepsWithin(const SceneObject& root);
    void RunDueRoutines() { scheduler_.RunDue(); }
    void RunAnimateSteps(float dt) { RunSteps(animateSteppers_, &Component::OnAnimate, dt); }
    void RunDestructions();
    /// Calls `notify` on every live component.
    void Broadcast(const std::function<void(Component&)>& notify);

    /// Destroys everything that is not marked to survive a scene load.
    void Unload();
    /// Destroys everything.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    void Register(Component& component, bool hasFrameStep, bool hasAnimateStep);
    /// Runs the creation, enable or disable step that the component's state now calls for.
    void Refresh(Component& component);
    static void RunSteps(const std::vector<Component*>& steppers, void (Component::*step)(float), float dt);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> unbuilt_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> frameSteppers_;
    std::vector<Component*> animateSteppers_;
    Scheduler scheduler_;
    int lastInstanceId_ = 0;
    std::uint64_t lastOrder_ = 0;
    bool anyDoomed_ = false;
};

}  // namespace ember
