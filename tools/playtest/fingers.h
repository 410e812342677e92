#pragma once

#include <optional>
#include <string_view>

#include "engine/math.h"

namespace ember {

class Button;

/// The scripted player's only way to act: touches on the screen. Each call queues them for the next frame.
class Fingers {
public:
    /// The button of this name that a finger could press now; null if there is none.
    static Button* FindButton(std::string_view name, int nth = 0);
    static bool CanPress(Button& button);
    static void Tap(Button& button);
    /// Touches the screen at one pixel and lets go at another.
    static void Swipe(Vec2 from, Vec2 to);
    /// Drags the list that holds a button some way toward showing it.
    static void ScrollToward(Button& button);

    /// Whether the game scene is up and nothing lies over the joystick.
    static bool CanWalk();
    /// Whether the game scene is up and some place on the look pad is free to drag from.
    static bool CanLook();
    /// Holds the joystick: x to the right, y forward, at most 1 long.
    void Push(Vec2 axes);
    /// Drags on the look pad toward a turn of so many degrees, x to the right and y up, as far as one frame allows.
    void Turn(Vec2 degrees);
    void LetGo();

private:
    void LiftLookFinger();

    std::optional<Vec2> stickAt_;  ///< In pixels, while the finger is down.
    std::optional<Vec2> lookAt_;
    Vec2 stickCenter_{0};
    Vec2 lookStart_{0};
};

}  // namespace ember
