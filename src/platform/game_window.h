#pragma once

#include <memory>

#include "platform/gl_window.h"

union SDL_Event;

namespace ember {

class Application;
class Texture;
namespace gl {
class Renderer;
class RenderTarget;
}  // namespace gl

/// The window that the game is played in.
class GameWindow {
public:
    /// Throws std::runtime_error, with one line that names the cause. The application must outlive the window, which
    /// may be reading its pictures in the background.
    GameWindow(Application& app, const Texture& icon);
    ~GameWindow();

    /// Steps and draws the application in real time, until the window is closed or the process is told to end.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void SetForeground(bool foreground);
    void Step(float seconds);
    void Present();

    Application& app_;
    GlWindow window_{GlWindow::Kind::visible};
    std::unique_ptr<gl::Renderer> renderer_;
    std::unique_ptr<gl::RenderTarget> multisampled_;  ///< Null on a software driver.
    bool foreground_ = true;
    bool closing_ = false;
};

}  // namespace ember
