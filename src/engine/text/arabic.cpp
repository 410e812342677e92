/*
 * Rewrites a text as code points before it is laid out: vowel marks go, digits change, and
 * paragraphs with an Arabic letter get a right-to-left mark in front. What counts as Arabic script
 * is decided by Unicode block, and the direction by the narrower test for letters.
 */
#include "engine/text/arabic.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/text/utf8.h"

namespace ember {
namespace {

constexpr char32_t kRightToLeftMark = 0x200F;
constexpr char32_t kHinduZero = 0x0660;
constexpr char32_t kFathatan = 0x064B;
constexpr char32_t kSukun = 0x0652;
constexpr char32_t kSuperscriptAlef = 0x0670;

bool IsTashkeel(char32_t character) {
    return (character >= kFathatan && character <= kSukun) || character == kSuperscriptAlef;
}

// Digits and vowel marks do not count, so a paragraph of nothing but numbers gets no direction
// mark, even when its digits are Eastern Arabic.
bool IsArabicLetter(char32_t character) {
    return IsArabicScript(character) && u_isalpha(static_cast<UChar32>(character));
}

std::u32string WithDirectionMarks(std::u32string_view text) {
    std::u32string marked;
    while (!text.empty()) {
        // Without a further line end, find returns npos and the minimum picks the last character.
        // "ab\nc" is cut into "ab\n" and "c", so the line ends are kept.
        const std::u32string_view paragraph = text.substr(0, std::min(text.find(U'\n'), text.size() - 1) + 1);
        if (paragraph.front() != kRightToLeftMark && std::ranges::any_of(paragraph, IsArabicLetter)) {
            marked += kRightToLeftMark;
        }
        marked += paragraph;
        text.remove_prefix(paragraph.size());
    }
    return marked;
}

}  // namespace

bool IsArabicScript(char32_t character) {
    switch (ublock_getCode(static_cast<UChar32>(character))) {
        case UBLOCK_ARABIC:
        case UBLOCK_ARABIC_SUPPLEMENT:
        case UBLOCK_ARABIC_EXTENDED_A:
        case UBLOCK_ARABIC_PRESENTATION_FORMS_A:
        case UBLOCK_ARABIC_PRESENTATION_FORMS_B: return true;
        default: return false;
    }
}

std::string ShapeArabic(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
    std::u32string characters = DecodeUtf8(text);
    if (!showTashkeel) std::erase_if(characters, IsTashkeel);
    if (useHinduNumbers) {
        for (char32_t& character : characters) {
            // Both sets of digits are consecutive, so one shift serves them all: U+0037 becomes
            // U+0667.
            if (character >= U'0' && character <= U'9') character += kHinduZero - U'0';
        }
    }
    return EncodeUtf8(WithDirectionMarks(characters));
}

}  // namespace ember
