#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// One row of the language table: the source text, then its translations. It may have fewer than there are languages.
struct LocalizedTexts {
    std::vector<std::string> texts;
};

struct LanguageTable {
    std::vector<std::string> languages;    ///< One for each column.
    std::vector<std::string> rightToLeft;  ///< Those of them that were marked so.
    std::vector<LocalizedTexts> rows;
};

/// Reads a tab-separated text: a header of language names, where " -1" marks one as right to left, then the rows.
/// Lines end at line feeds only, and nothing is quoted. A text of one line, or whose header has no tab, such as a
/// hotspot's login page, is not a table.
std::optional<LanguageTable> ParseLanguageTable(std::string_view text);

}  // namespace ember
