#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"

namespace ember {

/// Behaviour attached to a scene object. The engine calls the steps below, all on the main thread and, among
/// components, in the order in which they were added.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Once, when the object is first shown, and never before its scene or template has been built whole.
    virtual void OnCreate() {}
    /// Whenever the component becomes live, that is enabled on a shown object.
    virtual void OnEnable() {}
    /// Once, before the first per-frame step.
    virtual void OnStart() {}
    /// Every frame while live, with the frame's game time in seconds: 0 while the game is paused.
    virtual void OnFrame(float /*dt*/) {}
    /// Like OnFrame, but after the routines: where animators, timelines and agents move things.
    virtual void OnAnimate(float /*dt*/) {}
    /// Whenever the component stops being live, its destruction included.
    virtual void OnDisable() {}
    /// Once, if it was created. Everything destroyed in the same frame is still there during this call.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    /// Two widgets begin or cease to overlap.
    virtual void OnContactBegin(SceneObject& /*other*/) {}
    virtual void OnContactEnd(SceneObject& /*other*/) {}

    /// The application loses (true) or regains (false) the foreground.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsLive() const { return live_; }

    /// Runs the routine to its first wait. Hiding the object ends it at a wait. The handle is null once it has ended.
    Ref<Referable> StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineGeneration_; }

    /// Calls back after `seconds` of game time, even if the object is hidden by then, unless this component is gone.
    void CallAfter(float seconds, std::function<void()> call);
    template <class Self>
    void CallAfter(float seconds, void (Self::*method)()) {
        CallAfter(seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }

private:
    friend class Scene;
    friend class SceneObject;
    friend class Scheduler;

    SceneObject* object_ = nullptr;
    std::uint64_t order_ = 0;
    std::uint32_t routineGeneration_ = 0;
    bool enabled_ = true;
    bool built_ = false;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
};

}  // namespace ember
