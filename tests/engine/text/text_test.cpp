/*
 * Follows text from UTF-8 through markup and Arabic shaping to wrapped lines of glyphs.
 * VisualLines turns the glyphs back into the characters they came from, so a test can state a line
 * as the string seen from left to right. Right-to-left text goes through ShapeArabic first and is
 * then laid out like any other, and Reversed spells its words in the order in which they are
 * drawn.
 */
#include <gmock/gmock.h>

#include "engine/text/arabic.h"
#include "engine/text/shaped_text.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using TextTest = EngineTest;

// The default width is far beyond the short texts used here, so without a width only line breaks
// in the text end a line.
TextLayout Wrap(const std::string& text, float ems = 1000) {
    return ShapedText(StyledText::Plain(text, FontStyle::regular)).Wrap(ems);
}

/// The characters of each line as they stand from left to right.
std::vector<std::string> VisualLines(const std::string& text, float ems = 1000) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<std::string> lines;
    for (const TextLine& line : Wrap(text, ems).lines) {
        std::vector<std::size_t> order;
        for (const LineGlyph& glyph : line.glyphs) order.push_back(glyph.character);
        // A character drawn with several glyphs in a row counts once. Only neighbours are merged,
        // so the visual order stays as it is.
        order.erase(std::unique(order.begin(), order.end()), order.end());
        std::u32string shown;
        for (const std::size_t index : order) shown += characters[index];
        lines.push_back(EncodeUtf8(shown));
    }
    return lines;
}

// Turns whole code points around, since reversed bytes would not be valid UTF-8. A combining mark
// would end up before its letter, so the texts passed in have none.
std::string Reversed(const std::string& text) {
    const std::u32string characters = DecodeUtf8(text);
    return EncodeUtf8(std::u32string(characters.rbegin(), characters.rend()));
}

TEST(Utf8Test, WorksOnWholeCharactersAndSurvivesDamage) {
    EXPECT_EQ(CharacterCount("é€😀a"), 4u);
    EXPECT_EQ(FirstCharacters("é€😀a", 3), "é€😀");
    EXPECT_EQ(FirstCharacters("é", 9), "é");
    EXPECT_EQ(WithoutLastCharacters("aé😀", 2), "a");
    // Taking away more characters than there are gives an empty string instead of failing.
    EXPECT_EQ(WithoutLastCharacters("é", 2), "");
    // The stray byte gives one replacement character, and so does the three-byte sequence cut off
    // after two bytes, taken as a whole.
    EXPECT_EQ(DecodeUtf8("a\xFF\xE2\x82"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(ToLower("ÉPICE Ñ I"), "épice ñ i");
}

TEST_F(TextTest, WrapsBetweenWordsAndInsideOnlyThoseTooLongForALine) {
    EXPECT_THAT(VisualLines("light the coals now", 5), ElementsAre("light the", "coals now"));
    // The empty line between two breaks is kept, and the carriage return leaves nothing visible.
    EXPECT_THAT(VisualLines("one\n\ntwo\r"), ElementsAre("one", "", "two"));
    // Even a width of zero lets one character onto each line, so wrapping comes to an end.
    EXPECT_THAT(VisualLines("abc", 0), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(Wrap("marinade", 2).splitsWord);
}

TEST_F(TextTest, MarkupStylesItsCharactersAndUnknownTagsStay) {
    const StyledText text = StyledText::FromMarkup("a<b>b<color=#ff0000>c</color></b>1<2<i></b>", FontStyle::regular);
    // Only known tags that pair up disappear. The unknown tag, the closing tag without a partner
    // and the bare less-than sign stay as text.
    ASSERT_EQ(text.characters, U"abc1<2<i></b>");
    // Styles run parallel to the characters. Index 2 is the "c" inside both tags, index 3 the "1"
    // after both have closed.
    EXPECT_EQ(text.styles[2].font, FontStyle::bold);
    EXPECT_EQ(text.styles[2].color, glm::vec3(1, 0, 0));
    EXPECT_EQ(text.styles[3].font, FontStyle::regular);
    EXPECT_FALSE(text.styles[3].color);
}

TEST_F(TextTest, TheFontsCoverTheShippedScriptsOnly) {
    EXPECT_TRUE(FontsCover("¿Œufs? «ñ» … مرحبًا؟ ٹڈڑںھہےگچپ۔ ٣\r"));
    EXPECT_FALSE(FontsCover("肉"));
}

TEST_F(TextTest, ShapingObeysItsOptionsAndIsHarmlessTwice) {
    // The second argument keeps the vowel marks and the third turns the digits into Arabic ones.
    // Either way a text with Arabic in it gets a right-to-left mark in front, while purely Latin
    // text comes back unchanged.
    EXPECT_EQ(ShapeArabic("لَحْم 25", true, false), "\u200Fلَحْم 25");
    EXPECT_EQ(ShapeArabic("لَحْم 25", false, true), "\u200Fلحم ٢٥");
    EXPECT_EQ(ShapeArabic("Order 2.", true, false), "Order 2.");
    // Shaping its own output must not add a second mark, also with a Latin line between Arabic
    // ones.
    const std::string once = ShapeArabic("لحم\nOK 1\nخبز", true, true);
    EXPECT_EQ(ShapeArabic(once, true, true), once);
}

TEST_F(TextTest, ArabicAndUrduLettersTakeTheirJoinedForms) {
    const auto firstLetter = [](const std::string& text) {
        std::vector<std::uint32_t> glyphs;
        const TextLayout layout = Wrap(ShapeArabic(text, true, true));
        for (const LineGlyph& glyph : layout.lines[0].glyphs) {
            // Character 0 is the right-to-left mark that ShapeArabic puts in front, so the first
            // letter is character 1.
            if (glyph.character == 1) glyphs.push_back(glyph.index);
        }
        return glyphs;
    };
    for (const std::string letter : {"ب", "ع", "ٹ", "ہ", "گ", "چ"}) {
        // Before another letter it should join, before a space it stands alone. Equal glyphs would
        // mean that no joining took place.
        EXPECT_NE(firstLetter(letter + "م"), firstLetter(letter + " م")) << letter;
    }
}

TEST_F(TextTest, RightToLeftLinesKeepNumbersAndLatinWordsAndWrapFromTheTop) {
    const std::string text = ShapeArabic("BBQ صوص بسعر 25 من متجر قريب", true, false);
    const std::string firstLine = "25 " + Reversed("صوص بسعر") + " BBQ";
    const std::string secondLine = Reversed("من متجر قريب");
    // Read from the right, the line starts with BBQ. On a single line the later words therefore
    // stand to the left of the earlier ones.
    EXPECT_THAT(VisualLines(text), ElementsAre(secondLine + " " + firstLine));
    // Measures the text up to 25, so that wrapping at this width, plus a little for rounding,
    // breaks right after it. The upper line must hold the start of the text, not the left end of
    // the unwrapped line.
    const float firstLineWidth = Wrap(ShapeArabic("BBQ صوص بسعر 25", true, false)).width;
    EXPECT_THAT(VisualLines(text, firstLineWidth + 0.1f), ElementsAre(firstLine, secondLine));
}

}  // namespace
}  // namespace ember
