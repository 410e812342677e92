#include "platform/gl_window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/muted_stderr.h"

namespace ember {
namespace {

constexpr glm::ivec2 kFirstSize{1280, 720};
constexpr glm::ivec2 kSmallestSize{480, 270};
constexpr const char* kOffscreenDriver = "offscreen";

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Once it has seen a large block freed, glibc keeps such blocks for reuse: here, 100 MB of decoded pictures.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 3 << 20;  // Bytes; more than any frame asks for at once.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

SDL_Window* OpenWindow(GlWindow::Kind kind) {
    // Left to itself, SDL would run the game where nobody can see it.
    if (SDL_GetCurrentVideoDriver() == std::string_view(kOffscreenDriver) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Alpha too: a multisampled picture can be copied only into a framebuffer of its own format.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const glm::ivec2 size = kind == GlWindow::Kind::visible ? kFirstSize : kSmallestSize;
    SDL_Window* window = SDL_CreateWindow("Emberside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window for OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    return window;
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(Kind kind) {
    ReturnLargeBlocksToTheSystem();
    if (kind == Kind::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
    }
    // The game treats the mouse as a finger itself, and would otherwise get each touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Or some desktops would lose their shadows and transparency for as long as the window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

GlWindow::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind)
    : video_(kind),
      window_(OpenWindow(kind), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) Fail("the graphics driver does not offer OpenGL ES 3");
}

glm::ivec2 GlWindow::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

}  // namespace ember
