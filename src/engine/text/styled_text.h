#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace ember {

struct CharacterStyle {
    FontStyle font = FontStyle::regular;
    std::optional<glm::vec3> color;  ///< In place of the label's own.
};

/// Characters, each with its style.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;

    static StyledText Plain(std::string_view text, FontStyle font);
    /// Obeys `<b>...</b>` and `<color=#rrggbb>...</color>`. Anything else in angle brackets is shown as written.
    static StyledText FromMarkup(std::string_view markup, FontStyle font);
};

}  // namespace ember
