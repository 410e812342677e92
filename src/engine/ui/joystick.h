#pragma once

#include "engine/ui/control.h"

namespace ember {

/// The on-screen stick that walks the player. W, A, S and D push it too.
class Joystick final : public Control {
public:
    /// How far the knob travels from the middle for full speed, in dp.
    float range = 40;
    /// A centred child that shows the push; optional.
    Ref<Widget> knob;
    /// A finger is on it.
    bool onDraging = false;

    /// X to the right and y forward, at most 1 long. Zero while a panel is open over it.
    Vec2 Axes();
    /// Lets go as if the player had. The finger, or the keys, must be lifted and pressed again to move it.
    void OnpointerUpTutorial();

private:
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnLetGo() override;
    bool OnKey(Key key) override;
    void Refresh() override;

    Vec2 push_{0};
    Vec2 shownPush_{0};
    bool ignoresKeys_ = false;
};

}  // namespace ember
