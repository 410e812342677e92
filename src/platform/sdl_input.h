#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace ember {

/// What an SDL event means to the game, if anything. The window's two sizes differ on a dense display.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, glm::vec2 sizeInPoints, glm::vec2 sizeInPixels);

}  // namespace ember
