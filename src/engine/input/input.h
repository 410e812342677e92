#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <variant>

namespace ember {

/// The keys that the game knows, by their place on the keyboard.
enum class Key { w, a, s, d, e, left, right, up, down, escape, enter, backspace, count };

enum class TouchPhase { began, moved, ended, cancelled };

/// A finger, or the mouse with its button down. Positions are pixels from the window's top left corner.
struct TouchEvent {
    int id = 0;  ///< The same from `began` to the end, and different for fingers that are down together.
    TouchPhase phase = TouchPhase::began;
    glm::vec2 position{0};
};

struct WheelEvent {
    glm::vec2 position{0};
    float notches = 0;  ///< Positive away from the player, which scrolls towards the top.
};

/// A held key may go down again and again; only a text field heeds such repeats.
struct KeyEvent {
    Key key = Key::escape;
    bool down = true;
};

struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent>;

/// The surface that the game is drawn on, in pixels.
struct Screen {
    /// However many pixels the window has, the interface counts its height as this many dp.
    static constexpr float kHeightInDp = 400;
    /// Panels need this width, that of a 4:3 screen. In a narrower window they shrink, and the height counts for more.
    static constexpr float kLeastWidthInDp = kHeightInDp * 4 / 3;

    glm::ivec2 size{1280, 720};
    glm::ivec2 unsafeTopLeft{0};  ///< The margins that notches and system bars may cover.
    glm::ivec2 unsafeBottomRight{0};
    bool hasKeyboard = true;  ///< False on phones and tablets.

    float PixelsPerDp() const {
        return std::min(static_cast<float>(size.y) / kHeightInDp, static_cast<float>(size.x) / kLeastWidthInDp);
    }
};

/// What the player does, as fed in by the platform or by a test. Main thread only.
class Input {
public:
    /// Queues an event for the next frame.
    static void Push(InputEvent event);
    /// Ends every touch and lifts every key with the next frame: for when the window loses the focus.
    static void ReleaseAll();
    /// A screen without area, as a minimised window has, is ignored.
    static void SetScreen(const Screen& screen);
    static const Screen& GetScreen();

    /// The events of this frame, in the order they happened.
    static std::span<const InputEvent> Events();
    static bool KeyDown(Key key);
    /// Went down in this frame.
    static bool KeyPressed(Key key);
    /// -1, 0 or 1, by which of the two keys are down. A tap so quick that it fits within this frame counts too.
    static float KeyAxis(Key negative, Key positive);

    /// Makes the queued events this frame's.
    static void BeginFrame();
    static void Reset();
};

}  // namespace ember
