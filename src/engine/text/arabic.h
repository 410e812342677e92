#pragma once

#include <string>
#include <string_view>

namespace ember {

/// True for the letters, marks and digits of Arabic, Urdu and their relatives.
bool IsArabicScript(char32_t character);

/// Prepares Arabic or Urdu text for a label: keeps or drops the vowel marks, writes the digits as Eastern Arabic ones
/// or leaves them, and marks each paragraph that holds Arabic script as right to left, even if a Latin word opens it.
///
/// The result stays in reading order. The label joins the letters and orders each line only after wrapping, because a
/// text reversed beforehand would wrap from the bottom line up. Shaping a text twice changes nothing more.
std::string ShapeArabic(std::string_view text, bool showTashkeel, bool useHinduNumbers);

}  // namespace ember
