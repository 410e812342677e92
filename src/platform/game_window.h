#pragma once

#include <memory>

#include "platform/gl_window.h"

union SDL_Event;

namespace ember {

class Application;
class RenderDevice;
namespace gl {
class RenderTarget;
}

/// The window that the game is played in.
class GameWindow {
public:
    /// Throws std::runtime_error, with one line that names the cause.
    GameWindow();
    ~GameWindow();

    /// Steps and draws the application in real time, until the window is closed or the process is told to end.
    void Run(Application& app);

private:
    void Handle(const SDL_Event& event, Application& app);
    void SetForeground(bool foreground, Application& app);
    void Present();

    GlWindow window_{GlWindow::Kind::visible};
    std::unique_ptr<RenderDevice> renderer_;
    std::unique_ptr<gl::RenderTarget> multisampled_;  ///< Null on a software driver.
    bool foreground_ = true;
    bool closing_ = false;
};

}  // namespace ember
