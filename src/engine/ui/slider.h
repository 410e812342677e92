#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace ember {

class Image;

/// Picks a number between two limits by dragging.
class Slider final : public Control {
public:
    Slider(float min, float max) : min_(min), max_(max), value_(min) {}

    /// Called whenever the value changes, by a finger or by SetValue.
    std::function<void(float)> onChange;
    /// The bar that fills up to the value, whose width is the range; and the knob on it, a child of the bar.
    Ref<Image> bar;
    Ref<Widget> knob;

    float Value() const { return value_; }
    /// Clamps to the limits.
    void SetValue(float value);

private:
    void OnPress(Vec2 position) override { OnDrag(position); }
    void OnDrag(Vec2 position) override;
    void Refresh() override;

    float min_;
    float max_;
    float value_;
};

}  // namespace ember
