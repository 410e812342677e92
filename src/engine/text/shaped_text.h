#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/text/styled_text.h"

namespace ember {

/// A glyph on a line. Lengths are in ems, y down.
struct LineGlyph : ShapedGlyph {
    const Font* font = nullptr;
    std::optional<glm::vec3> color;
    int level = 0;  ///< Its depth of nested directions: odd reads right to left.
    float x = 0;    ///< Of the pen, from the line's left end.
};

struct TextLine {
    std::vector<LineGlyph> glyphs;  ///< From left to right.
    float width = 0;
    bool rightToLeft = false;
};

/// A text broken into lines. Lengths are in ems, so one layout serves every window size.
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;
    float lineHeight = 0;
    float baseline = 0;       ///< Below the top of a line.
    bool splitsWord = false;  ///< A word was wider than a whole line.

    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

/// A text turned into glyphs in reading order, ready to be wrapped at any width.
class ShapedText {
public:
    explicit ShapedText(const StyledText& text);

    /// Breaks the text into lines of at most `maxWidth` ems, and only then puts each line in visual order.
    TextLayout Wrap(float maxWidth) const;

private:
    struct Paragraph {
        std::vector<LineGlyph> glyphs;
        bool rightToLeft = false;
    };
    using Glyphs = std::span<const LineGlyph>;

    void AddParagraph(const StyledText& text, std::size_t begin, std::size_t end);
    /// How many of the glyphs go on the next line.
    std::size_t LineLength(Glyphs glyphs, float maxWidth, bool& splitsWord) const;
    TextLine MakeLine(Glyphs glyphs, bool rightToLeft) const;
    bool IsSpace(const LineGlyph& glyph) const { return characters_[glyph.character] == U' '; }

    std::u32string characters_;
    std::vector<bool> mayBreakBefore_;
    std::vector<Paragraph> paragraphs_;
    bool hasArabic_ = false;
};

}  // namespace ember
