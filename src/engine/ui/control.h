#pragma once

#include <cstdint>

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace ember {

/// A widget part that takes touches. The finger that presses it stays with it until lifted, and it has one finger at a
/// time. Widgets without a control let touches through.
class Control : public WidgetPart {
public:
    /// Whether it is shown on the screen with no open panel over it.
    bool IsReachable();

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class UiSystem;

    /// Positions are in dp from the window's top left corner.
    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    /// The finger was lifted; OnLetGo has been called just before.
    virtual void OnLift(Vec2 /*position*/) {}
    /// The touch is over, for whatever reason.
    virtual void OnLetGo() {}
    /// Offers a key that has just gone down; true takes it.
    virtual bool OnKey(Key /*key*/) { return false; }

    /// Ends the current touch, whose finger is ignored from now on.
    void CancelTouch();

private:
    std::uint64_t reachableAsOf_ = 0;
    bool reachable_ = false;
};

/// Swallows the touches meant for what lies under it, and the keys of the controls that it covers completely.
class TouchBlocker final : public Control {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
