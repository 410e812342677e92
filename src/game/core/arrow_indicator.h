#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Keeps its object pointing at a target.
class ArrowIndicator final : public Component {
public:
    Ref<SceneObject> targetPosition;

private:
    void OnFrame(float) override { Object().LookAt(targetPosition->Position()); }
};

}  // namespace ember
