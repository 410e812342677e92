#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "engine/ui/widget.h"

namespace ember {

struct StyledText;

/// `start` is the left of a line that reads left to right, and the right of one that reads right to left.
enum class TextAlign { start, center, end, left, right };

/// Lengths are in dp.
struct TextStyle {
    float size = 16;
    /// A text that does not fit its widget shrinks, but no further than this.
    float minSize = 10;
    FontStyle font = FontStyle::regular;
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::center;
    /// 0 sets the text at the top of its widget, 1 at the bottom.
    float verticalAlign = 0.5f;
    bool wraps = true;
    float outline = 0;
    /// A copy of the outlined text this far below it.
    float shadowDrop = 0;
    /// Of the outline and the shadow.
    Color edgeColor{0, 0, 0, 1};

    constexpr TextStyle Sized(float dp) const { return With(&TextStyle::size, dp); }
    constexpr TextStyle Colored(Color ink) const { return With(&TextStyle::color, ink); }
    constexpr TextStyle Aligned(TextAlign side) const { return With(&TextStyle::align, side); }
    constexpr TextStyle AtTop() const { return With(&TextStyle::verticalAlign, 0.0f); }
    constexpr TextStyle OnOneLine() const { return With(&TextStyle::wraps, false); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// Shows a text in any script that the fonts cover, joined and ordered as that script requires.
class Label : public WidgetPart {
public:
    explicit Label(std::string_view text = {}, const TextStyle& textStyle = {});
    ~Label() override;

    TextStyle style;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    /// The size that the text is drawn at in the widget as it is now.
    float ShownSize();
    /// Whether the text is too much for the widget as it is now, even at its smallest.
    bool Overflows();

private:
    struct Cache;

    virtual StyledText Styled() const;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(Painter& painter, const Rect& frame) override;

    Cache& Shaped();
    Cache& FittedTo(Vec2 room);
    Cache& FittedToWidget();
    void PaintGlyphs(Painter& painter, const Rect& frame, bool asEdge) const;

    std::string text_;
    std::unique_ptr<Cache> cache_;
};

/// A label that obeys `<b>...</b>` and `<color=#rrggbb>...</color>` in its text.
class RichLabel final : public Label {
public:
    using Label::Label;

private:
    StyledText Styled() const override;
};

}  // namespace ember
