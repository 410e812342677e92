#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

enum class FontStyle : std::uint8_t {
    regular,
    bold,
    script,  ///< The sign-painter's hand, for titles.
};

/// One glyph as the shaper sets it. Lengths are in ems, y down.
struct ShapedGlyph {
    std::uint32_t index = 0;    ///< In its font.
    std::size_t character = 0;  ///< The first character of the text that it stands for.
    float advance = 0;
    glm::vec2 offset{0};
};

/// A glyph's coverage, a byte a pixel, top row first.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 offset{0};  ///< From the pen on the baseline to the top left corner.
    std::vector<std::uint8_t> coverage;
};

/// One typeface of the running application's fonts folder.
class Font {
public:
    /// `extraWeight` thickens every stroke by that many ems on each side. Throws when the file cannot be used.
    explicit Font(const std::string& fileName, float extraWeight = 0);
    ~Font();

    /// The first font of the style's fallback chain that has the character, else the chain's first font.
    static const Font& For(FontStyle style, char32_t character);

    bool Has(char32_t character) const;
    /// Joins, kerns and places `text[begin, end)`. The glyphs come in reading order.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                   bool rightToLeft) const;
    /// Draws a glyph at `size` pixels an em, grown by `outline` pixels on each side.
    GlyphBitmap Rasterize(std::uint32_t glyph, float size, float outline) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    float extraWeight_;
};

/// Characters that take no room and need no glyph: controls, line ends, direction marks.
bool IsInvisible(char32_t character);

/// Whether every visible character of the text can be drawn in every style.
bool FontsCover(std::string_view text);

}  // namespace ember
