/*
 * Cuts the text into lines and cells as views, then copies them into a table that does not depend
 * on the text any more.
 */
#include "game/localization/language_table.h"

namespace ember {
namespace {

constexpr std::string_view kRightToLeftMarker = " -1";

// There is one piece more than there are separators. Even an empty text gives one empty piece, so
// lines.front() exists.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace

std::optional<LanguageTable> ParseLanguageTable(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, "\n");
    const std::vector<std::string_view> header = Split(lines.front(), "\t");
    if (lines.size() < 2 || header.size() < 2) return std::nullopt;

    LanguageTable table;
    for (const std::string_view cell : header) {
        std::string& name = table.languages.emplace_back();
        for (const std::string_view piece : Split(cell, kRightToLeftMarker)) name += piece;
        // A marked name is shorter than its cell: "Urdu -1" has 7 characters and leaves "Urdu"
        // with 4.
        if (name.size() != cell.size()) table.rightToLeft.push_back(name);
    }
    for (std::size_t line = 1; line < lines.size(); ++line) {
        std::vector<std::string_view> cells = Split(lines[line], "\t");
        // Cells beyond the last language are dropped. A short row stays short, but has at least
        // one text, which serves as its key.
        if (cells.size() > header.size()) cells.resize(header.size());
        table.rows.push_back({{cells.begin(), cells.end()}});
    }
    return table;
}

}  // namespace ember
