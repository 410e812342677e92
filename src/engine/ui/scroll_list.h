#pragma once

#include "engine/ui/control.h"

namespace ember {

/// A window onto its first child, the content, which scrolls up and down by drag and wheel. A drag that starts on a
/// button inside it scrolls too, and the button is not pressed. With a kFit height it is as tall as its content.
class ScrollList final : public Control {
public:
    /// Of the bar that shows the position while there is more than fits.
    Color barColor{0, 0, 0, 0.3f};

    /// How far the content has moved up, in dp.
    float Offset() const { return offset_; }
    /// Stops at the content's ends.
    void ScrollTo(float offset);
    /// As of the last layout.
    bool CanScroll() const { return range_ > 0; }

    void OnFrame(float dt) override;

private:
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnLetGo() override { held_ = false; }
    float ContentHeight(float width) override;
    void Arrange(const Rect& frame, std::span<Widget* const> children) override;
    bool ClipsChildren() const override { return true; }
    void PaintOverChildren(Painter& painter, const Rect& frame) override;

    float offset_ = 0;
    float range_ = 0;
    float fingerY_ = 0;
    float draggedThisFrame_ = 0;
    float speed_ = 0;  ///< In dp a second.
    bool held_ = false;
};

}  // namespace ember
