#include "platform/game_window.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/application.h"
#include "engine/graphics/texture.h"
#include "engine/ui/ui_system.h"
#include "platform/gl/render_target.h"
#include "platform/gl/renderer.h"
#include "platform/sdl_input.h"

namespace ember {
namespace {

using RealClock = std::chrono::steady_clock;

/// A little under a sixtieth of a second, so that the cap never makes a frame miss a 60 Hz display's refresh.
constexpr std::chrono::microseconds kShortestFrame(16'000);
/// A signal does not wake SDL from its wait for events.
constexpr int kBackgroundWaitMilliseconds = 100;
/// One builds the first scene and one starts it. Until then an impatient tap would reach buttons that are about to be
/// covered, such as the play button under the language chooser.
constexpr std::uint64_t kLaunchFrames = 2;

/// SDL 2 cannot tell where a phone's notch is, so both ends of a long screen are left to it.
Screen ScreenOf(const GlWindow& window) {
    constexpr float kNotchShare = 0.04f;
    Screen screen{.size = window.SizeInPixels(), .hasKeyboard = !SDL_HasScreenKeyboardSupport()};
    const bool isPhone = !screen.hasKeyboard && screen.size.x >= 2 * screen.size.y;
    if (isPhone) screen.unsafeTopLeft.x = screen.unsafeBottomRight.x = static_cast<int>(screen.size.x * kNotchShare);
    return screen;
}

void SetIcon(const GlWindow& window, const Texture& icon) {
    std::vector pixels(icon.Pixels().begin(), icon.Pixels().end());  // SDL wants them writable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.Width(), icon.Height(), 0, icon.Width() * Texture::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.Handle(), surface);
    SDL_FreeSurface(surface);
}

bool SpoilsThePicture(const SDL_WindowEvent& event) {
    return event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

void OfferKeyboard(bool wanted) {
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

GameWindow::GameWindow(Application& app, const Texture& icon) : app_(app) {
    SetIcon(window_, icon);
    Input::SetScreen(ScreenOf(window_));
    const bool hasGpu = !gl::IsSoftwareDriver();
    renderer_ = std::make_unique<gl::Renderer>(hasGpu);
    renderer_->changesLightInBackground = true;
    if (hasGpu) multisampled_ = std::make_unique<gl::RenderTarget>(true);
    SDL_GL_SetSwapInterval(hasGpu ? 1 : 0);
}

GameWindow::~GameWindow() = default;

void GameWindow::Run() {
    Step(0);  // So that there is something to show even if the player has turned to another window by now.
    RealClock::time_point frameStart = RealClock::now();
    while (!closing_) {
        if (!foreground_) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        const RealClock::time_point lastStart = std::exchange(frameStart, RealClock::now());
        if (!foreground_ || closing_) continue;

        Step(std::chrono::duration<float>(frameStart - lastStart).count());
        std::this_thread::sleep_until(frameStart + kShortestFrame);
    }
    app_.Quit();
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: closing_ = true; return;
        case SDL_APP_WILLENTERBACKGROUND: return SetForeground(false);
        case SDL_APP_DIDENTERFOREGROUND: return SetForeground(true);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetForeground(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetForeground(true);
            Input::SetScreen(ScreenOf(window_));
            if (!foreground_ && SpoilsThePicture(event.window)) Present();
            return;
    }
    glm::ivec2 sizeInPoints;
    SDL_GetWindowSize(window_.Handle(), &sizeInPoints.x, &sizeInPoints.y);
    const std::optional<InputEvent> input = TranslateInput(event, sizeInPoints, Input::GetScreen().size);
    if (input && foreground_ && app_.Time().Frame() >= kLaunchFrames) Input::Push(*input);
}

void GameWindow::SetForeground(bool foreground) {
    foreground_ = foreground;
    if (!foreground) Input::ReleaseAll();
    app_.SetPaused(!foreground);
}

void GameWindow::Step(float seconds) {
    app_.Step(seconds);
    OfferKeyboard(app_.Ui().WantsText());
    Present();
}

void GameWindow::Present() {
    if (multisampled_) multisampled_->Bind(Input::GetScreen().size);
    DrawApplication(*renderer_);
    if (multisampled_) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        multisampled_->CopyOut();
    }
    SDL_GL_SwapWindow(window_.Handle());
}

}  // namespace ember
