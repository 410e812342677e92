/*
 * Lays out and draws a text, shrinking it to its widget where needed. Shaped keeps the shaped text
 * until the text or a metric of the style changes, FittedTo adds the size and line breaks for one
 * room, and PaintGlyphs draws from that cache. Layouts are measured in multiples of the font size,
 * so they are multiplied by the size to get dp.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/shaped_text.h"
#include "engine/ui/painter.h"

namespace ember {
namespace {

/// In dp. Whole steps keep the number of sizes in the atlas small.
constexpr float kShrinkStep = 1;
/// In dp: moving a widget changes its size by rounding errors, which must not set its text afresh.
constexpr float kRoomTolerance = 0.01f;

bool SameRoom(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < kRoomTolerance && std::abs(a.y - b.y) < kRoomTolerance;
}

bool Fits(const TextLayout& layout, float size, Vec2 room) {
    // A lone line's letters need less room than its line height.
    const float height = layout.lines.size() == 1 ? 1 : layout.Height();
    room += 2 * kRoomTolerance;
    return !layout.splitsWord && layout.width * size <= room.x && height * size <= room.y;
}

float AlignedFraction(TextAlign align, bool rightToLeft) {
    switch (align) {
        case TextAlign::start: return rightToLeft ? 1 : 0;
        case TextAlign::end: return rightToLeft ? 0 : 1;
        case TextAlign::left: return 0;
        case TextAlign::right: return 1;
        case TextAlign::center: break;
    }
    return 0.5f;
}

}  // namespace

/// What has been worked out for the current text and style.
struct Label::Cache {
    TextStyle style;
    ShapedText text;
    // Its initializer reads style and text, so it must stay declared after them.
    float unwrappedWidth = text.Wrap(kFit).width * style.size;

    Vec2 measured{-1};  ///< A width, and the height that the text needs at it.

    Vec2 room{-1};
    float size = 0;
    TextLayout layout;

    // The width is converted to the layout's unit: 160 dp at size 16 wraps at 10.
    TextLayout Wrap(float width, float atSize) const { return text.Wrap(style.wraps ? width / atSize : kFit); }
};

Label::Label(std::string_view text, const TextStyle& textStyle) : style(textStyle), text_(text) {}

// Defined here, where Cache is a complete type, as the unique_ptr needs for deleting it.
Label::~Label() = default;

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    cache_.reset();
}

float Label::ShownSize() {
    return FittedToWidget().size;
}

bool Label::Overflows() {
    const Cache& cache = FittedToWidget();
    return !text_.empty() && !Fits(cache.layout, cache.size, cache.room);
}

StyledText Label::Styled() const {
    return StyledText::Plain(text_, style.font);
}

StyledText RichLabel::Styled() const {
    return StyledText::FromMarkup(Text(), style.font);
}

Label::Cache& Label::Shaped() {
    // These are the fields that affect shaping, wrapping or fitting. Colours, alignment, outline
    // and shadow are read afresh at each paint, so changing them keeps the cache.
    const auto metrics = [](const TextStyle& s) { return std::tie(s.size, s.minSize, s.font, s.wraps); };
    if (!cache_ || metrics(cache_->style) != metrics(style)) {
        cache_ = std::make_unique<Cache>(Cache{style, ShapedText(Styled())});
    }
    return *cache_;
}

Label::Cache& Label::FittedTo(Vec2 room) {
    Cache& cache = Shaped();
    if (SameRoom(cache.room, room)) return cache;
    cache.room = room;
    // From 16 down to a minimum of 10 it tries 16, 15 and so on. The last try is kept even if it
    // does not fit, which is what Overflows detects.
    for (cache.size = style.size;; cache.size = std::max(cache.size - kShrinkStep, style.minSize)) {
        cache.layout = cache.Wrap(room.x, cache.size);
        if (cache.size <= style.minSize || Fits(cache.layout, cache.size, room)) return cache;
    }
}

Label::Cache& Label::FittedToWidget() {
    Widget& widget = GetWidget();
    widget.ScreenRect();  // Brings the layout up to date.
    return FittedTo(widget.Frame().Size());
}

float Label::ContentWidth() {
    return Shaped().unwrappedWidth;
}

float Label::ContentHeight(float width) {
    Cache& cache = Shaped();
    if (std::abs(cache.measured.x - width) >= kRoomTolerance) {
        // Measured at the full style.size, so a label asks for the height of its unshrunk text.
        cache.measured = {width, cache.Wrap(width, style.size).Height() * style.size};
    }
    return cache.measured.y;
}

void Label::Paint(Painter& painter, const Rect& frame) {
    if (text_.empty()) return;
    // Must run before PaintGlyphs, which reads cache_ without checking it.
    FittedTo(frame.Size());
    if (!painter.IsGreyed()) {
        if (style.shadowDrop != 0) PaintGlyphs(painter, frame.Moved({0, style.shadowDrop}), true);
        if (style.outline > 0) PaintGlyphs(painter, frame, true);
    }
    PaintGlyphs(painter, frame, false);
}

void Label::PaintGlyphs(Painter& painter, const Rect& frame, bool asEdge) const {
    const TextLayout& layout = cache_->layout;
    const float size = cache_->size;
    // With a frame 40 high, a layout 1.25 high and size 16, the text takes 20 and a verticalAlign
    // of 0.5 leaves 10 above it. The pen then drops to the first baseline.
    Vec2 pen(0, frame.min.y + (frame.Size().y - layout.Height() * size) * style.verticalAlign + layout.baseline * size);
    for (const TextLine& line : layout.lines) {
        pen.x = frame.min.x + (frame.Size().x - line.width * size) * AlignedFraction(style.align, line.rightToLeft);
        for (const LineGlyph& glyph : line.glyphs) {
            // A glyph's own colour still takes its alpha from the style.
            const Color own = glyph.color ? Color(*glyph.color, style.color.a) : style.color;
            painter.Glyph(pen + (Vec2(glyph.x, 0) + glyph.offset) * size, *glyph.font, glyph.index, size,
                          asEdge ? style.outline : 0, painter.Ink(asEdge ? style.edgeColor : own));
        }
        pen.y += layout.lineHeight * size;
    }
}

}  // namespace ember
