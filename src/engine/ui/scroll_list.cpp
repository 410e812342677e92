#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/application.h"
#include "engine/ui/painter.h"

namespace ember {
namespace {

/// Per second. Lower lets a flung list glide further.
constexpr float kFriction = 5;
/// Per second: how fast the fling speed follows the finger. Higher is jumpy, lower flings a list that was held still.
constexpr float kSpeedTracking = 25;
/// In dp a second.
constexpr float kRestSpeed = 5;
/// In dp: content that is taller by less than this does not scroll.
constexpr float kLeastRange = 0.5f;
constexpr float kBarWidth = 4;

}  // namespace

void ScrollList::ScrollTo(float offset) {
    GetWidget().ScreenRect();  // Brings the range up to date.
    offset_ = std::clamp(offset, 0.0f, range_);
    speed_ = 0;
}

void ScrollList::OnFrame(float) {
    const float dt = App().Time().RealFrameTime();
    if (held_ && dt > 0) {
        speed_ = Lerp(speed_, std::exchange(draggedThisFrame_, 0.0f) / dt, kSpeedTracking * dt);
    } else if (std::abs(speed_) > kRestSpeed) {
        offset_ = std::clamp(offset_ + speed_ * dt, 0.0f, range_);
        speed_ *= std::exp(-kFriction * dt);
    }
}

void ScrollList::OnPress(Vec2 position) {
    held_ = true;
    fingerY_ = position.y;
    speed_ = draggedThisFrame_ = 0;
}

void ScrollList::OnDrag(Vec2 position) {
    const float dragged = std::exchange(fingerY_, position.y) - position.y;
    draggedThisFrame_ += dragged;
    offset_ = std::clamp(offset_ + dragged, 0.0f, range_);
}

float ScrollList::ContentHeight(float width) {
    const std::vector<Widget*> children = GetWidget().ShownChildren();
    return children.empty() ? 0 : children.front()->NaturalHeight(children.front()->Width(width));
}

void ScrollList::Arrange(const Rect& frame, std::span<Widget* const> children) {
    if (children.empty()) return;
    Widget& content = *children.front();
    const float excess = content.Frame().max.y - frame.max.y;
    range_ = excess < kLeastRange ? 0 : excess;
    offset_ = std::min(offset_, range_);
    content.SetFrame(content.Frame().Moved({0, -offset_}));
}

void ScrollList::PaintOverChildren(Painter& painter, const Rect& frame) {
    if (!CanScroll()) return;
    const float shrink = frame.Size().y / (frame.Size().y + range_);
    const Rect bar =
        Rect::At({frame.max.x - kBarWidth, frame.min.y + offset_ * shrink}, {kBarWidth, frame.Size().y * shrink});
    const Color color = painter.Surface(barColor);
    painter.RoundedRect(painter.Snap(bar), kBarWidth / 2, color, color);
}

}  // namespace ember
