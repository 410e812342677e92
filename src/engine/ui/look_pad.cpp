#include "engine/ui/look_pad.h"

#include <utility>

#include "engine/application.h"

namespace ember {
namespace {

/// The drag of an arrow key, in dp a second. Any faster at first, and a tap would jump over a salt jar.
constexpr float kFirstKeySpeed = 60;
constexpr float kFullKeySpeed = 560;
constexpr float kKeyRampSeconds = 0.6f;

float KeySpeed(double heldSeconds) {
    const float ramp = Clamp01(static_cast<float>(heldSeconds) / kKeyRampSeconds);
    return Lerp(kFirstKeySpeed, kFullKeySpeed, ramp * ramp);
}

}  // namespace

Vec2 LookPad::Delta() {
    const Vec2 delta = Dragged() + (ignoresKeys_ ? Vec2(0) : Keyed());
    return delta != Vec2(0) && IsReachable() ? delta : Vec2(0);
}

void LookPad::DisbaleTouch() {
    CancelTouch();
    dragged_ = {0, 0};
    ignoresKeys_ = true;
}

void LookPad::OnDrag(Vec2 position) {
    dragged_ = Dragged() + (position - std::exchange(finger_, position)) * Vec2(1, -1);
    draggedInFrame_ = App().Time().Frame();
}

bool LookPad::OnKey(Key key) {
    const bool across = key == Key::left || key == Key::right;
    if (!across && key != Key::up && key != Key::down) return false;
    (across ? keyedSince_.x : keyedSince_.y) = App().Time().RealTime() - App().Time().RealFrameTime();
    ignoresKeys_ = false;
    return false;
}

Vec2 LookPad::Keyed() const {
    const Clock& clock = App().Time();
    // By the middle of the frame, so that the turn is the same at any frame rate.
    const glm::dvec2 held = clock.RealTime() - clock.RealFrameTime() / 2 - keyedSince_;
    const Vec2 keys(Input::KeyAxis(Key::left, Key::right), Input::KeyAxis(Key::down, Key::up));
    return keys * Vec2(KeySpeed(held.x), KeySpeed(held.y)) * clock.RealFrameTime();
}

Vec2 LookPad::Dragged() const {
    return draggedInFrame_ == App().Time().Frame() ? dragged_ : Vec2(0);
}

}  // namespace ember
