#pragma once

#include <glm/vec2.hpp>
#include <memory>

struct SDL_Window;

namespace ember {

/// A window whose OpenGL ES 3 context is current for as long as it lives. Only one may exist at a time.
class GlWindow {
public:
    enum class Kind { visible, offscreen };

    /// Throws std::runtime_error, with one line that names the cause.
    explicit GlWindow(Kind kind);

    SDL_Window* Handle() const { return window_.get(); }
    glm::ivec2 SizeInPixels() const;

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace ember
