/*
 * Converts between UTF-8 and code points with ICU, and cuts texts at character borders so that no
 * multi-byte sequence is split. Counting and cutting step through the bytes with the same reader,
 * so they agree on the length of a text even where bytes are damaged.
 */
#include "engine/text/utf8.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace ember {
namespace {

/// Reads the character that starts at byte `at` and moves past it.
char32_t ReadCharacter(std::string_view text, std::size_t& at) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), at, text.size(), character);
    return static_cast<char32_t>(character);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += ReadCharacter(text, at);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    // A code point takes at most four bytes, and the unchecked append relies on that room. Three
    // ASCII characters get 12 bytes here and are cut back to 3 below.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    std::size_t length = 0;
    for (const char32_t character : characters) U8_APPEND_UNSAFE(text.data(), length, character);
    text.resize(length);
    return text;
}

std::size_t CharacterCount(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) ReadCharacter(text, end);
    return std::string(text.substr(0, end));
}

std::string WithoutLastCharacters(std::string_view text, std::size_t count) {
    const std::size_t length = CharacterCount(text);
    // The clamp keeps the unsigned subtraction from wrapping: dropping 5 of 3 characters keeps 0.
    return FirstCharacters(text, length - std::min(count, length));
}

std::string ToLower(std::string_view text) {
    std::string lower;
    icu::StringByteSink<std::string> sink(&lower);
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8ToLower("", 0, text, sink, nullptr, status);
    return lower;
}

}  // namespace ember
