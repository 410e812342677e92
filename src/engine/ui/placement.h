#pragma once

#include <limits>

#include "engine/ui/geometry.h"

namespace ember {

/// As a width or a height: as much as the widget's text or layout needs.
inline constexpr float kFit = std::numeric_limits<float>::infinity();

/// Points of a rectangle, as fractions of its size from its top left corner.
namespace Anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5f, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5f, 1}, bottomRight{1, 1};
}  // namespace Anchor

/// Where a widget lies in its parent. Lengths are in dp, x to the right and y down.
///
/// In a row or column only the size counts, and a widget that stretches along it shares the spare room.
struct Placement {
    /// Two points of the parent. Where they differ the widget stretches with it.
    Vec2 anchorMin = Anchor::topLeft;
    Vec2 anchorMax = Anchor::bottomRight;
    /// The widget's own point that sits at the anchors, and about which it scales and turns.
    Vec2 pivot = Anchor::center;
    Vec2 offset{0};
    /// Added to the distance between the anchors; or kFit.
    Vec2 size{0};
    /// The limit of a kFit size.
    Vec2 maxSize{kFit};
    /// Placed by its anchors even in a row, column or grid.
    bool floats = false;
    /// Where it meets the edge of the safe area it goes on to the window's edge. Its children stay inside.
    bool bleeds = false;

    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

    constexpr Placement AtMost(float width, float height = kFit) const {
        Placement changed = *this;
        changed.maxSize = {width, height};
        return changed;
    }
    constexpr Placement Floating() const {
        Placement changed = *this;
        changed.floats = true;
        return changed;
    }
};

namespace Place {

/// The whole parent less a margin; in a row or column, the room that is left.
constexpr Placement Fill(float marginX, float marginY) {
    return {.size = {-2 * marginX, -2 * marginY}};
}
constexpr Placement Fill(float margin = 0) {
    return Fill(margin, margin);
}

/// The whole window, past the safe area.
constexpr Placement Backdrop() {
    return {.bleeds = true};
}

/// Its own `anchor` point on the parent's, moved by `offset`.
constexpr Placement At(Vec2 anchor, Vec2 offset, Vec2 size = Vec2(kFit)) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .offset = offset, .size = size};
}

/// A fixed size, in the middle of the parent or as an item of a row or column.
constexpr Placement Sized(float width, float height) {
    return At(Anchor::center, {0, 0}, {width, height});
}
constexpr Placement Square(float side) {
    return Sized(side, side);
}
constexpr Placement Fit() {
    return Sized(kFit, kFit);
}

/// The parent's whole width; in a row, the width that is left.
constexpr Placement Wide(float height = kFit) {
    return {.anchorMin = Anchor::left, .anchorMax = Anchor::right, .size = {0, height}};
}

/// The parent's whole height; in a column, the height that is left.
constexpr Placement Tall(float width = kFit) {
    return {.anchorMin = Anchor::top, .anchorMax = Anchor::bottom, .size = {width, 0}};
}

/// The parent's whole width, along its top edge.
constexpr Placement AlongTop(float height = kFit) {
    return {.anchorMin = Anchor::topLeft, .anchorMax = Anchor::topRight, .pivot = Anchor::top, .size = {0, height}};
}

}  // namespace Place
}  // namespace ember
