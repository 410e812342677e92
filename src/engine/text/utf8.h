#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ember {

/// The code points of a UTF-8 text. Damaged bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

std::size_t CharacterCount(std::string_view text);
/// The first `count` characters, or the whole text when it is shorter.
std::string FirstCharacters(std::string_view text, std::size_t count);
/// The text without its last `count` characters; empty when it is shorter.
std::string WithoutLastCharacters(std::string_view text, std::size_t count);

/// Lower case by Unicode's rules, the same whatever the device's locale.
std::string ToLower(std::string_view text);

}  // namespace ember
