#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Makes `self` the instance unless there is one already, in which case its object is destroyed.
/// Returns whether it became the instance.
template <class T>
bool ClaimInstance(T& self) {
    if (T::instance) {
        self.Object().Destroy();
        return false;
    }
    T::instance = self;
    return true;
}

/// As ClaimInstance, for a manager that lives through scene loads.
template <class T>
bool ClaimInstanceForRun(T& self) {
    if (!ClaimInstance(self)) return false;
    self.Object().SurviveSceneLoads();
    return true;
}

}  // namespace ember
