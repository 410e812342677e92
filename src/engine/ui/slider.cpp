/*
 * Turns a finger's place along the bar into a value within the limits, and on each refresh shows
 * that value as fill and knob.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace ember {

void Slider::SetValue(float value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    if (onChange) onChange(value);
}

void Slider::OnDrag(Vec2 position) {
    const Rect range = bar->GetWidget().Bounds();
    if (!range.Empty()) SetValue(Lerp(min_, max_, (position.x - range.min.x) / range.Size().x));
}

void Slider::Refresh() {
    bar->fillAmount = (value_ - min_) / (max_ - min_);
    // Moving both anchors together leaves the knob's size alone.
    knob->place.anchorMin.x = knob->place.anchorMax.x = bar->fillAmount;
}

}  // namespace ember
