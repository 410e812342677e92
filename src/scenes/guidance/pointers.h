#pragma once

#include "engine/ui/widget.h"

namespace ember {

/// The side of a widget from which a hand points at it, as the hand's anticlockwise turn in degrees.
enum class HandFrom { below = 0, right = 90, above = 180 };

/// A tapping hand that follows a widget of any canvas.
class HandPointer final : public Component {
public:
    static HandPointer& Add(SceneObject& parent);

    /// Call it every frame. Null hides the hand.
    void PointAt(const SceneObject* widget, HandFrom side);
};

/// An arrow near the crosshair that shows which way to turn to face something.
class TurnPointer final : public Component {
public:
    static TurnPointer& Add(SceneObject& parent);

    /// Call it every frame. Null hides the arrow, as does a place that is faced already.
    void PointAt(const SceneObject* place, const SceneObject& camera);
};

/// A hand that drags to and fro where the player drags to look around.
void AddDraggingHand(SceneObject& parent);

}  // namespace ember
