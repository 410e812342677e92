/*
 * Places a widget's shown children, in a line for Stack and in equal cells for Grid, leaving out
 * those that float. The content methods report the size wanted, and Arrange sets the frames. Stack
 * settles widths before heights, because an item's height can depend on its width, and Share
 * divides the room along whichever axis the stack runs.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <numeric>

namespace ember {
namespace {

/// In dp: keeps rounding from dropping a column that fits exactly.
constexpr float kFitTolerance = 0.01f;

std::vector<Widget*> WithoutFloating(std::span<Widget* const> children) {
    std::vector<Widget*> items;
    std::ranges::copy_if(children, std::back_inserter(items), [](const Widget* child) { return !child->place.floats; });
    return items;
}

}  // namespace

float Stack::ContentWidth() {
    std::vector<float> widths;
    for (Widget* item : WithoutFloating(GetWidget().ShownChildren())) widths.push_back(item->NaturalWidth());
    return Extent(widths, row) + 2 * style.padding.x;
}

float Stack::ContentHeight(float width) {
    const std::vector<Widget*> items = WithoutFloating(GetWidget().ShownChildren());
    std::vector<float> lengths = Widths(items, width - 2 * style.padding.x);
    for (std::size_t i = 0; i < items.size(); ++i) lengths[i] = items[i]->NaturalHeight(lengths[i]);
    return Extent(lengths, column) + 2 * style.padding.y;
}

void Stack::Arrange(const Rect& frame, std::span<Widget* const> children) {
    const Rect inner = frame.Grown(-style.padding);
    const std::vector<Widget*> items = WithoutFloating(children);
    const std::vector<float> widths = Widths(items, inner.Size().x);
    const std::vector<float> heights = Heights(items, widths, inner.Size().y);

    // Where an item stretches, Share has already used up the spare room, and align then has no
    // effect along the stack.
    const float spare = inner.Size()[axis_] - Extent(axis_ == row ? widths : heights, axis_);
    float next = inner.min[axis_] + spare * style.align[axis_];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 size(widths[i], heights[i]);
        Vec2 corner = inner.min + (inner.Size() - size) * style.align;
        corner[axis_] = next;
        next += size[axis_] + style.spacing;
        items[i]->SetFrame(Rect::At(corner, size));
    }
}

std::vector<float> Stack::Widths(std::span<Widget* const> items, float room) const {
    std::vector<float> widths;
    for (Widget* item : items) {
        // An item of kFit size gets no more than the whole room, even across the stack, where
        // Share does not shorten it.
        widths.push_back(item->place.size.x == kFit ? std::min(item->NaturalWidth(), room) : item->Width(room));
    }
    if (axis_ == row) Share(items, widths, room);
    return widths;
}

std::vector<float> Stack::Heights(std::span<Widget* const> items, std::span<const float> widths, float room) const {
    std::vector<float> heights;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float height = items[i]->Height(room, widths[i]);
        heights.push_back(items[i]->place.size.y == kFit ? std::min(height, room) : height);
    }
    if (axis_ == column) Share(items, heights, room);
    return heights;
}

void Stack::Share(std::span<Widget* const> items, std::vector<float>& lengths, float room) const {
    float stretching = 0;
    float fitted = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->place.Stretches(axis_)) {
            lengths[i] = 0;
            ++stretching;
        } else if (items[i]->place.size[axis_] == kFit) {
            fitted += lengths[i];
        }
    }
    const float spare = room - Extent(lengths, axis_);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->place.Stretches(axis_)) {
            // In a room of 300 with gaps of 8, one fixed item of 100 and two that stretch, spare
            // is 300 - 116 = 184 and each gets 92.
            lengths[i] = std::max(spare, 0.0f) / stretching;
        } else if (items[i]->place.size[axis_] == kFit && fitted > 0) {
            // Shrinks in proportion and never grows: 120 and 80 that are 50 too long together are
            // scaled by 1 - 50 / 200 = 0.75, to 90 and 60.
            lengths[i] *= Clamp01(1 + spare / fitted);
        }
    }
}

float Stack::Extent(std::span<const float> lengths, int axis) const {
    if (lengths.empty()) return 0;
    // Across the stack the longest item decides; along it the lengths and the gaps between them
    // add up.
    if (axis != axis_) return std::ranges::max(lengths);
    return std::accumulate(lengths.begin(), lengths.end(), style.spacing * static_cast<float>(lengths.size() - 1));
}

float Grid::ContentHeight(float width) {
    const auto count = static_cast<int>(WithoutFloating(GetWidget().ShownChildren()).size());
    const int rows = (count + Columns(width) - 1) / Columns(width);
    return static_cast<float>(rows) * (cellSize.y + spacing.y);
}

void Grid::Arrange(const Rect& frame, std::span<Widget* const> children) {
    const int columns = Columns(frame.Size().x);
    const Vec2 step = cellSize + spacing;
    // Centres a full row, so a shorter last row starts at the same left edge. Half a gap goes
    // above the first row and half is left below the last.
    const Vec2 first(frame.Center().x - (static_cast<float>(columns) * step.x - spacing.x) / 2,
                     frame.min.y + spacing.y / 2);
    int cell = 0;
    for (Widget* item : WithoutFloating(children)) {
        item->SetFrame(Rect::At(first + step * Vec2(cell % columns, cell / columns), cellSize));
        ++cell;
    }
}

int Grid::Columns(float width) const {
    // The added spacing.x makes up for the last column, which has no gap after it: a width of 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The result is at least 1, since
    // callers divide by it.
    return std::max(static_cast<int>((width + spacing.x + kFitTolerance) / (cellSize.x + spacing.x)), 1);
}

}  // namespace ember
