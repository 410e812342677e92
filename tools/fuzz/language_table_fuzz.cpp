// The language table comes from a server, or from whatever answers in its place, such as a hotspot's login page.
// Whatever the text, the game parses it, looks its keys up in lower case and shapes every text for right-to-left
// labels; shaping a shaped text must change nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/text/arabic.h"
#include "engine/text/utf8.h"
#include "game/localization/language_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto table = ember::ParseLanguageTable({reinterpret_cast<const char*>(data), size});
    if (!table) return 0;
    // Each way of shaping, as the input's length picks it.
    const bool showTashkeel = size % 2 == 0;
    const bool useHinduNumbers = size % 3 == 0;
    for (const ember::LocalizedTexts& row : table->rows) {
        if (row.texts.empty() || row.texts.size() > table->languages.size()) __builtin_trap();
        ember::ToLower(row.texts.front());
        for (const std::string& text : row.texts) {
            const std::string shaped = ember::ShapeArabic(text, showTashkeel, useHinduNumbers);
            if (ember::ShapeArabic(shaped, showTashkeel, useHinduNumbers) != shaped) __builtin_trap();
        }
    }
    return 0;
}
