#pragma once

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace ember {

// What a test's player does. Each queues events for the next frame; positions are in pixels.

inline Vec2 CenterOf(SceneObject& widget) {
    return Widget::Of(widget).ScreenRect().Center();
}

inline void PressAt(Vec2 position, int finger = 0) {
    Input::Push(TouchEvent{finger, TouchPhase::began, position});
}

inline void DragTo(Vec2 position, int finger = 0) {
    Input::Push(TouchEvent{finger, TouchPhase::moved, position});
}

inline void LiftAt(Vec2 position, int finger = 0) {
    Input::Push(TouchEvent{finger, TouchPhase::ended, position});
}

inline void TapAt(Vec2 position, int finger = 0) {
    PressAt(position, finger);
    LiftAt(position, finger);
}

inline void TapKey(Key key) {
    Input::Push(KeyEvent{key, true});
    Input::Push(KeyEvent{key, false});
}

}  // namespace ember
