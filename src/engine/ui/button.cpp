#include "engine/ui/button.h"

#include <algorithm>

#include "engine/ui/painter.h"

namespace ember {
namespace {

/// How far, in dp, a finger may slip off the button and still press it.
constexpr float kSlipMargin = 12;
/// How far, in dp, the longer side of a held button draws in.
constexpr float kHeldShrink = 5;
constexpr float kHeldBrightness = 0.9f;

}  // namespace

void Button::OnPress(Vec2 position) {
    pressedArea_ = GetWidget().Bounds().Grown(kSlipMargin);
    OnDrag(position);
}

void Button::OnLift(Vec2 position) {
    if (Accepts(position)) Click();
}

bool Button::OnKey(Key key) {
    if (key != shortcut || !interactable) return false;
    Click();
    return true;
}

void Button::Restyle(Painter& painter, const Rect& frame) const {
    if (!interactable) painter.Grey();
    if (!held_) return;
    const float side = std::max({frame.Size().x, frame.Size().y, kHeldShrink});
    painter.Press(frame.Center(), 1 - kHeldShrink / side, kHeldBrightness);
}

bool Button::Accepts(Vec2 position) const {
    return interactable && pressedArea_.Contains(position);
}

void Button::Click() const {
    // A listener may replace the listeners.
    for (const Listener& listener : std::vector(listeners_)) listener();
}

}  // namespace ember
