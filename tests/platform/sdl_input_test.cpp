/*
 * Hands SDL events built in place to TranslateInput and checks the touch or key that comes back,
 * or that nothing does. Touches must come out in pixels whichever device made them, and keys must
 * follow the scancode.
 */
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
    // The finger's fractions scale by 800x400 to (200, 200). The mouse's (100, 100) is measured in
    // 400x200, so it doubles to the same point.
    EXPECT_EQ(finger.position, glm::vec2(200, 200));
    EXPECT_EQ(mouse.position, finger.position);
    EXPECT_NE(mouse.id, finger.id);

    // With no button held the mouse is merely passing over, which is not a touch.
    EXPECT_FALSE(translate({.motion = {.type = SDL_MOUSEMOTION}}));
    EXPECT_FALSE(translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}));
}

TEST(SdlInputTest, KeysGoByTheirPlaceOnTheKeyboard) {
    // The symbol is Q throughout, so a translation by symbol could not give w.
    const auto translate = [](Uint32 type, SDL_Scancode place) {
        return TranslateInput({.key = {.type = type,
                                       .state = static_cast<Uint8>(type == SDL_KEYDOWN),
                                       .keysym = {.scancode = place, .sym = SDLK_q}}},
                              {1, 1}, {1, 1});
    };
    const auto pressed = std::get<KeyEvent>(*translate(SDL_KEYDOWN, SDL_SCANCODE_W));
    const auto lifted = std::get<KeyEvent>(*translate(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
    EXPECT_EQ(pressed.key, Key::w) << "on any layout, such as one that has a Z or a Q there";
    EXPECT_TRUE(pressed.down);
    EXPECT_EQ(lifted.key, Key::escape) << "a phone's back button";
    EXPECT_FALSE(lifted.down);
    EXPECT_FALSE(translate(SDL_KEYDOWN, SDL_SCANCODE_Q));
}

}  // namespace
}  // namespace ember
