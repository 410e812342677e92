#include "platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(SdlInputTest, FingersAndTheDraggedMouseAreSeparateTouchesInPixels) {
    const auto translate = [](const SDL_Event& event) { return TranslateInput(event, {400, 200}, {800, 400}); };
    const auto finger = std::get<TouchEvent>(*translate({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.5f}}));
    const auto mouse = std::get<TouchEvent>(
        *translate({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 100, .y = 100}}));
    EXPECT_EQ(finger.position, glm::vec2(200, 200));
    EXPECT_EQ(mouse.position, finger.position);
    EXPECT_NE(mouse.id, finger.id);

    EXPECT_FALSE(translate({.motion = {.type = SDL_MOUSEMOTION}}));
    EXPECT_FALSE(translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}));
}

}  // namespace
}  // namespace ember
