/*
 * Turns styled characters into glyphs once, then lays them out for any width. The constructor
 * finds the places where a line may break, then takes each paragraph's directions and shapes it in
 * runs of one font and one level. Wrap cuts the stored glyphs into lines with LineLength, and
 * MakeLine trims a line, reorders it and sets the pen positions. Glyphs refer to characters by
 * their index in the whole text, which ties them to styles and break positions.
 */
#include "engine/text/shaped_text.h"

#include <fribidi.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/text/arabic.h"

namespace ember {
namespace {

/// In ems. Arabic letters and their marks reach further up and down than Latin ones.
constexpr float kLatinLineHeight = 1.22f;
constexpr float kArabicLineHeight = 1.45f;
/// How far the baseline lies below the middle of a line, so that the letters look centred in it.
constexpr float kLatinBaselineDrop = 0.35f;
constexpr float kArabicBaselineDrop = 0.28f;
/// Keeps rounding from wrapping a text in a box that was measured for it.
constexpr float kWidthTolerance = 0.001f;

// The one breaker holds its text and position between calls, so it can serve only one caller at a
// time.
icu::BreakIterator& LineBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) throw std::runtime_error("The line-breaking rules cannot be loaded");
        return made;
    }();
    return *breaker;
}

std::vector<bool> FindLineBreaks(const std::u32string& characters) {
    const auto text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                                    static_cast<int>(characters.size()));
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(text);
    // One entry more than there are characters, since ICU also reports a break at the very end.
    std::vector<bool> breaks(characters.size() + 1);
    for (int at = breaker.next(); at != icu::BreakIterator::DONE; at = breaker.next()) {
        // ICU counts in UTF-16 units, where a character above U+FFFF takes two. After one such
        // character the offset 2 becomes the index 1.
        breaks[text.countChar32(0, at)] = true;
    }
    return breaks;
}

// The levels count from the start of the paragraph, not of the text.
struct Directions {
    std::vector<FriBidiLevel> levels;
    bool rightToLeft = false;
};

Directions FindDirections(std::u32string_view paragraph) {
    const auto* characters = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // Neutral, so the first strong character decides, such as a right-to-left mark put in front.
    // The call below writes its finding back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero reports a failure, after which the characters are treated as left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        std::ranges::fill(levels, 0);
    }
    return {std::move(levels), FRIBIDI_IS_RTL(direction) != 0};
}

/// Spaces, accents and joiners stay in the font of the letter before them, so that a word is shaped as a whole.
bool ContinuesRun(const Font& font, FontStyle style, char32_t character) {
    const bool follows = character == U' ' || u_charType(static_cast<UChar32>(character)) == U_NON_SPACING_MARK;
    // Fonts are compared by address, not by style. Bold and script share their Arabic font, so a
    // change between those two does not cut an Arabic word.
    return IsInvisible(character) || (follows && font.Has(character)) || &Font::For(style, character) == &font;
}

/// From the deepest nesting outwards, turns round every stretch of glyphs that is nested at least that deep.
void PutInVisualOrder(std::vector<LineGlyph>& glyphs) {
    if (glyphs.empty()) return;
    // Glyphs A B C D E F at levels 0 1 1 2 2 1 become A B C E D F in the pass for level 2, then A
    // F D E C B in the pass for level 1.
    for (int level = std::ranges::max(glyphs, {}, &LineGlyph::level).level; level > 0; --level) {
        const auto nested = [level](const LineGlyph& glyph) { return glyph.level >= level; };
        for (auto end = glyphs.begin(); end != glyphs.end();) {
            const auto begin = std::find_if(end, glyphs.end(), nested);
            end = std::find_if_not(begin, glyphs.end(), nested);
            std::reverse(begin, end);
        }
    }
}

}  // namespace

// The members are initialised in the order of their declaration, and characters_ has to come first
// because the others read it.
ShapedText::ShapedText(const StyledText& text)
    : characters_(text.characters),
      mayBreakBefore_(FindLineBreaks(characters_)),
      hasArabic_(std::ranges::any_of(characters_, IsArabicScript)) {
    // The end itself is a valid start, so an empty text makes one empty paragraph and "a\n" makes
    // two.
    for (std::size_t begin = 0; begin <= characters_.size();) {
        const std::size_t end = std::min(characters_.find(U'\n', begin), characters_.size());
        AddParagraph(text, begin, end);
        begin = end + 1;
    }
}

void ShapedText::AddParagraph(const StyledText& text, std::size_t begin, std::size_t end) {
    const Directions directions = FindDirections(std::u32string_view(characters_).substr(begin, end - begin));
    Paragraph& paragraph = paragraphs_.emplace_back(Paragraph{.rightToLeft = directions.rightToLeft});
    for (std::size_t run = begin; run < end;) {
        const Font& font = Font::For(text.styles[run].font, characters_[run]);
        const FriBidiLevel level = directions.levels[run - begin];
        std::size_t runEnd = run + 1;
        while (runEnd < end && directions.levels[runEnd - begin] == level &&
               ContinuesRun(font, text.styles[runEnd].font, characters_[runEnd])) {
            ++runEnd;
        }
        for (const ShapedGlyph& glyph : font.Shape(characters_, run, runEnd, FRIBIDI_LEVEL_IS_RTL(level))) {
            // Invisible characters are shaped with their run, because joiners act on the letters
            // beside them. Only their glyphs are dropped. The colour is looked up for each glyph,
            // so it may change within a run.
            if (IsInvisible(characters_[glyph.character])) continue;
            paragraph.glyphs.push_back({glyph, &font, text.styles[glyph.character].color, level});
        }
        run = runEnd;
    }
}

TextLayout ShapedText::Wrap(float maxWidth) const {
    TextLayout layout{.lineHeight = hasArabic_ ? kArabicLineHeight : kLatinLineHeight};
    // One Arabic character sets the measures for the whole text. The baseline lies at 1.22 / 2 +
    // 0.35 = 0.96 ems without one and at 1.45 / 2 + 0.28 = 1.005 with one.
    layout.baseline = layout.lineHeight / 2 + (hasArabic_ ? kArabicBaselineDrop : kLatinBaselineDrop);
    for (const Paragraph& paragraph : paragraphs_) {
        Glyphs rest = paragraph.glyphs;
        // The body runs at least once, so an empty paragraph still takes up a line.
        do {
            const std::size_t length = LineLength(rest, maxWidth + kWidthTolerance, layout.splitsWord);
            layout.lines.push_back(MakeLine(rest.first(length), paragraph.rightToLeft));
            layout.width = std::max(layout.width, layout.lines.back().width);
            rest = rest.subspan(length);
        } while (!rest.empty());
    }
    return layout;
}

// Takes as many glyphs as fit, back to the last permitted break. Given any glyphs it returns at
// least 1, even if the first is too wide, and without that Wrap would never finish.
std::size_t ShapedText::LineLength(Glyphs glyphs, float maxWidth, bool& splitsWord) const {
    std::size_t lastWord = 0;
    std::size_t lastLetter = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Glyphs of the same character, such as a letter and its accent, must stay on one line, so
        // a cut is possible only where the character changes.
        if (i > 0 && glyphs[i].character != glyphs[i - 1].character) {
            lastLetter = i;
            if (mayBreakBefore_[glyphs[i].character]) lastWord = i;
        }
        width += glyphs[i].advance;
        // A space may overhang the edge, since MakeLine trims it from the end of the line.
        if (width <= maxWidth || IsSpace(glyphs[i]) || lastLetter == 0) continue;
        // With glyphs of 1 em and a width of 4, "ab cd" overflows at the "d". The break before "c"
        // gives 3, so "ab " stays and "cd" moves down.
        if (lastWord > 0) return lastWord;
        splitsWord = true;
        return lastLetter;
    }
    return glyphs.size();
}

// Trailing spaces are trimmed while the glyphs are in reading order. After reordering, those of a
// right-to-left line would stand at its left end and shift the text.
TextLine ShapedText::MakeLine(Glyphs glyphs, bool rightToLeft) const {
    while (!glyphs.empty() && IsSpace(glyphs.back())) glyphs = glyphs.first(glyphs.size() - 1);
    TextLine line{.glyphs = {glyphs.begin(), glyphs.end()}, .rightToLeft = rightToLeft};
    PutInVisualOrder(line.glyphs);
    for (LineGlyph& glyph : line.glyphs) {
        glyph.x = line.width;
        line.width += glyph.advance;
    }
    return line;
}

}  // namespace ember
