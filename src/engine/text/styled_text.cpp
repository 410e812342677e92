/*
 * Turns a small markup of bold and colour tags into characters with a style for each. FromMarkup
 * cuts the markup into pieces, tries a piece as a tag and otherwise appends it in the style on top
 * of a stack. Plain text takes the same path through Append, which keeps characters and styles
 * equally long.
 */
#include "engine/text/styled_text.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace ember {
namespace {

constexpr std::string_view kColorTagStart = "<color=#";
constexpr std::size_t kColorDigits = 6;

void Append(StyledText& styled, std::string_view text, const CharacterStyle& style) {
    styled.characters += DecodeUtf8(text);
    // Only the entries added here get the style; earlier ones keep theirs.
    styled.styles.resize(styled.characters.size(), style);
}

std::optional<glm::vec3> ColorOfTag(std::string_view tag) {
    // The last 1 is the closing bracket: "<color=#ff8000>" has 8 + 6 + 1 = 15 characters.
    if (!tag.starts_with(kColorTagStart) || tag.size() != kColorTagStart.size() + kColorDigits + 1) return {};
    const char* digits = tag.data() + kColorTagStart.size();
    unsigned rgb = 0;
    // Parsing stops at the first character that is no hex digit, so the end pointer shows whether
    // all six were read.
    if (std::from_chars(digits, digits + kColorDigits, rgb, 16).ptr != digits + kColorDigits) return {};
    return glm::vec3(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF) / 255.0f;
}

/// Opens or closes a style on the stack; false when `tag` is no known tag.
bool ApplyTag(std::string_view tag, std::vector<CharacterStyle>& open) {
    if (tag == "<b>") {
        open.push_back({FontStyle::bold, open.back().color});
    } else if (const auto color = ColorOfTag(tag)) {
        open.push_back({open.back().font, color});
    } else if ((tag == "</b>" || tag == "</color>") && open.size() > 1) {
        // Either closing tag ends the style opened last. The bottom entry stays, because
        // open.back() needs one, so a closing tag with nothing open counts as text.
        open.pop_back();
    } else {
        return false;
    }
    return true;
}

}  // namespace

StyledText StyledText::Plain(std::string_view text, FontStyle font) {
    StyledText styled;
    Append(styled, text, {font});
    return styled;
}

StyledText StyledText::FromMarkup(std::string_view markup, FontStyle font) {
    StyledText styled;
    std::vector<CharacterStyle> open{{font}};
    while (!markup.empty()) {
        // Without a '>' the sum wraps round to 0, and the empty piece is no tag.
        std::string_view piece = markup.substr(0, markup.find('>') + 1);
        if (!ApplyTag(piece, open)) {
            // The search starts at 1, so a '<' that opens no tag is taken as text and the loop
            // moves on. "a<b>x" gives "a", the tag and "x".
            piece = markup.substr(0, markup.find('<', 1));
            Append(styled, piece, open.back());
        }
        markup.remove_prefix(piece.size());
    }
    return styled;
}

}  // namespace ember
