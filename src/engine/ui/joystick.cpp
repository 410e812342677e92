/*
 * Turns a finger's position and the W, A, S and D keys into one push of length 1 at most. The
 * finger handlers store their share in push_, Axes adds the keys and reports the sum, and Refresh
 * puts the knob where shownPush_ says.
 */
#include "engine/ui/joystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ember {
namespace {

Vec2 AtMostUnit(Vec2 v) {
    return v / std::max(glm::length(v), 1.0f);
}

}  // namespace

Vec2 Joystick::Axes() {
    const Vec2 keys = ignoresKeys_ ? Vec2(0) : Vec2(Input::KeyAxis(Key::a, Key::d), Input::KeyAxis(Key::s, Key::w));
    // W and D together make (1, 1), which comes out as about (0.71, 0.71).
    const Vec2 axes = AtMostUnit(push_ + keys);
    shownPush_ = axes != Vec2(0) && IsReachable() ? axes : Vec2(0);
    return shownPush_;
}

void Joystick::OnpointerUpTutorial() {
    CancelTouch();
    OnLetGo();
    ignoresKeys_ = true;
}

void Joystick::OnPress(Vec2 position) {
    onDraging = true;
    OnDrag(position);
}

void Joystick::OnDrag(Vec2 position) {
    if (!onDraging) return;
    shownPush_ = push_ = AtMostUnit((position - GetWidget().Bounds().Center()) / range * Vec2(1, -1));
}

void Joystick::OnLetGo() {
    onDraging = false;
    shownPush_ = push_ = {0, 0};
}

bool Joystick::OnKey(Key key) {
    if (key == Key::w || key == Key::a || key == Key::s || key == Key::d) ignoresKeys_ = false;
    return false;
}

void Joystick::Refresh() {
    if (knob) knob->place.offset = shownPush_ * Vec2(1, -1) * range;
}

}  // namespace ember
