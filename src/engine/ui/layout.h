#pragma once

#include "engine/ui/widget.h"

namespace ember {

struct StackStyle {
    float spacing = 8;
    Vec2 padding{0};
    /// Where the children sit when they do not fill it.
    Vec2 align = Anchor::center;
};

/// Lines the shown children up, closing the gaps that hidden ones leave. Where the room is short, the children of kFit
/// size give way; where some is left, those that stretch share it.
class Stack final : public WidgetPart {
public:
    enum Direction { row, column };

    explicit Stack(Direction direction, const StackStyle& stackStyle = {}) : style(stackStyle), axis_(direction) {}

    StackStyle style;

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange(const Rect& frame, std::span<Widget* const> children) override;

    std::vector<float> Widths(std::span<Widget* const> items, float room) const;
    std::vector<float> Heights(std::span<Widget* const> items, std::span<const float> widths, float room) const;
    /// Adjusts the items' lengths along the stack to the room.
    void Share(std::span<Widget* const> items, std::vector<float>& lengths, float room) const;
    /// The room that items of these lengths take along an axis, without the padding.
    float Extent(std::span<const float> lengths, int axis) const;

    int axis_;
};

/// Puts the shown children in equal cells, as many to a row as there is room for, from the top and centred. Each
/// row takes the height of a cell and a gap.
class Grid final : public WidgetPart {
public:
    Grid(Vec2 cell, Vec2 gap) : cellSize(cell), spacing(gap) {}

    Vec2 cellSize;
    Vec2 spacing;

private:
    float ContentHeight(float width) override;
    void Arrange(const Rect& frame, std::span<Widget* const> children) override;
    int Columns(float width) const;
};

}  // namespace ember
