#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/control.h"

namespace ember {

/// Calls its listeners when a finger that pressed it is lifted on it. It sinks in while held, with all its children.
class Button : public Control {
public:
    using Listener = std::function<void()>;

    /// While false it is greyed out and swallows touches.
    bool interactable = true;
    /// A key that presses it, unless a panel is open over it.
    std::optional<Key> shortcut;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void ClearListeners() { listeners_.clear(); }
    /// Replaces all listeners.
    void SetListener(Listener listener) { listeners_ = {std::move(listener)}; }

    bool IsHeld() const { return held_; }

private:
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override { held_ = Accepts(position); }
    void OnLetGo() override { held_ = false; }
    void OnLift(Vec2 position) override;
    bool OnKey(Key key) override;
    void Restyle(Painter& painter, const Rect& frame) const override;

    bool Accepts(Vec2 position) const;
    void Click() const;

    std::vector<Listener> listeners_;
    Rect pressedArea_;  ///< Where it was when pressed: a panel that is still popping in moves it.
    bool held_ = false;
};

}  // namespace ember
