/*
 * Gathers events as they arrive and hands them out one frame at a time. Push only queues them;
 * BeginFrame makes the queue current and works out the key states from it, so these stay constant
 * within a frame. The set of fingers is updated in Push instead, so that ReleaseAll also knows of
 * touches still in the queue.
 */
#include "engine/input/input.h"

#include <bitset>
#include <set>
#include <vector>

namespace ember {
namespace {

constexpr auto kKeyCount = static_cast<std::size_t>(Key::count);

struct State {
    Screen screen;
    std::vector<InputEvent> queued;
    std::vector<InputEvent> current;
    std::set<int> fingers;
    std::bitset<kKeyCount> down;
    std::bitset<kKeyCount> pressed;
} state;

}  // namespace

void Input::Push(InputEvent event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        if (touch->phase == TouchPhase::began) state.fingers.insert(touch->id);
        if (touch->phase == TouchPhase::ended || touch->phase == TouchPhase::cancelled) state.fingers.erase(touch->id);
    }
    state.queued.push_back(std::move(event));
}

// The loop ends because Push removes each cancelled finger from the set. Keys get an up event
// whether held or not, which changes nothing for those already up.
void Input::ReleaseAll() {
    while (!state.fingers.empty()) Push(TouchEvent{*state.fingers.begin(), TouchPhase::cancelled});
    for (std::size_t key = 0; key < kKeyCount; ++key) Push(KeyEvent{static_cast<Key>(key), false});
}

void Input::SetScreen(const Screen& screen) {
    if (screen.size.x > 0 && screen.size.y > 0) state.screen = screen;
}

const Screen& Input::GetScreen() {
    return state.screen;
}

std::span<const InputEvent> Input::Events() {
    return state.current;
}

bool Input::KeyDown(Key key) {
    return state.down[static_cast<std::size_t>(key)];
}

bool Input::KeyPressed(Key key) {
    return state.pressed[static_cast<std::size_t>(key)];
}

float Input::KeyAxis(Key negative, Key positive) {
    const auto push = [](Key key) { return KeyDown(key) || KeyPressed(key) ? 1.0f : 0.0f; };
    return push(positive) - push(negative);
}

void Input::BeginFrame() {
    state.current.clear();
    // Swapping leaves the queue empty and lets both vectors reuse their memory.
    state.current.swap(state.queued);
    state.pressed.reset();
    for (const InputEvent& event : state.current) {
        const auto* key = std::get_if<KeyEvent>(&event);
        if (!key) continue;
        const auto index = static_cast<std::size_t>(key->key);
        // This must read the old state before the next line replaces it: a repeated down event
        // then finds the key down and is no new press.
        if (key->down && !state.down[index]) state.pressed[index] = true;
        state.down[index] = key->down;
    }
}

void Input::Reset() {
    // The screen returns to its default size too.
    state = {};
}

}  // namespace ember
