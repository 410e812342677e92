/*
 * Hands a component's requests to the scene of its object: a real change of the enabled switch
 * goes to Refresh, routines and delayed calls to the scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace ember {

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    object_->GetScene().Refresh(*this);
}

Ref<Referable> Component::StartRoutine(Routine routine) {
    return object_->GetScene().scheduler_.Start(*this, std::move(routine));
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    object_->GetScene().scheduler_.CallAfter(*this, seconds, std::move(call));
}

}  // namespace ember
