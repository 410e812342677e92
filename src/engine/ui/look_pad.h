#pragma once

#include "engine/ui/control.h"

namespace ember {

/// The unseen area where a drag turns the view. The arrow keys act as a drag that gathers speed: a tap nudges
/// the aim, and holding on turns round.
class LookPad final : public Control {
public:
    /// This frame's drag in dp, x to the right and y up. Zero while a panel is open over it.
    Vec2 Delta();
    /// Ends the drag. The finger, or the keys, must be lifted and pressed again to turn the view.
    void DisbaleTouch();

private:
    void OnPress(Vec2 position) override { finger_ = position; }
    void OnDrag(Vec2 position) override;
    bool OnKey(Key key) override;
    /// The drag so far in this frame.
    Vec2 Dragged() const;
    /// The drag that the arrow keys stand for in this frame.
    Vec2 Keyed() const;

    Vec2 finger_{0};
    Vec2 dragged_{0};
    std::uint64_t draggedInFrame_ = 0;
    glm::dvec2 keyedSince_{0};  ///< For each axis, the real time when the frame of its last key press began.
    bool ignoresKeys_ = false;
};

}  // namespace ember
