#include "engine/ui/look_pad.h"

#include <utility>

#include "engine/application.h"

namespace ember {

Vec2 LookPad::Delta() {
    const Vec2 keys(Input::KeyAxis(Key::left, Key::right), Input::KeyAxis(Key::down, Key::up));
    const Vec2 delta = Dragged() + (ignoresKeys_ ? Vec2(0) : keys * keySpeed * App().Time().RealFrameTime());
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
    if (key == Key::left || key == Key::right || key == Key::up || key == Key::down) ignoresKeys_ = false;
    return false;
}

Vec2 LookPad::Dragged() const {
    return draggedInFrame_ == App().Time().Frame() ? dragged_ : Vec2(0);
}

}  // namespace ember
