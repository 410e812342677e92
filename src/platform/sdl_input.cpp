/*
 * Turns one SDL event into at most one engine input event and keeps no state between calls. The
 * mouse's left button takes the same path as a finger, under a finger number of its own. Touch and
 * wheel positions come out in pixels, whichever unit SDL gave them in. Whatever has no meaning
 * here ends as an empty optional.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

namespace ember {
namespace {

/// SDL numbers real fingers from 0 up.
constexpr int kMouseFinger = -1;

// Scancodes name places on the keyboard, not letters, so W, A, S and D keep their shape on other
// layouts. Two places may give the same key.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::w},
    {SDL_SCANCODE_A, Key::a},
    {SDL_SCANCODE_S, Key::s},
    {SDL_SCANCODE_D, Key::d},
    {SDL_SCANCODE_E, Key::e},
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_AC_BACK, Key::escape},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
};

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    for (const auto& [place, key] : kKeys) {
        if (place == event.keysym.scancode) return KeyEvent{key, event.state == SDL_PRESSED};
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, glm::vec2 sizeInPoints, glm::vec2 sizeInPixels) {
    // SDL gives the mouse in points: with 800 points and 1600 pixels across, x = 100 becomes 200.
    // Neither side of sizeInPoints may be zero.
    const auto mouse = [&](int x, int y) { return glm::vec2(x, y) * sizeInPixels / sizeInPoints; };
    const auto finger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // SDL gives a touch as a share of the window, from 0 to 1: 0.25 of 1600 pixels is 400.
        return TouchEvent{static_cast<int>(touch.fingerId), phase, glm::vec2(touch.x, touch.y) * sizeInPixels};
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return finger(TouchPhase::began);
        case SDL_FINGERMOTION: return finger(TouchPhase::moved);
        case SDL_FINGERUP: return finger(TouchPhase::ended);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return TouchEvent{kMouseFinger, event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                              mouse(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            // The state is a mask of the buttons held. Without the left one there is no touch to
            // move, so plain hovering is dropped.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            return TouchEvent{kMouseFinger, TouchPhase::moved, mouse(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL: return WheelEvent{mouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
    }
    return std::nullopt;
}

}  // namespace ember
