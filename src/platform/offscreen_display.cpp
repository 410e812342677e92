/*
 * Runs the ordinary renderer in an offscreen window's GL context, but draws into a render target
 * bound at the current screen size before each frame. Capture draws such a frame, copies it to a
 * second target and reads that back into a texture.
 */
#include "platform/offscreen_display.h"

#include <algorithm>

#include "engine/input/input.h"
#include "platform/gl/render_target.h"
#include "platform/gl/renderer.h"
#include "platform/gl_window.h"

namespace ember {
namespace {

constexpr int kFloorTextureSize = 512;

void FlipRows(Texture& image) {
    const std::span<std::uint8_t> pixels = image.EditPixels();
    const std::size_t rowSize = image.Width() * Texture::kChannels;
    for (int top = 0, bottom = image.Height() - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(pixels.subspan(top * rowSize, rowSize), pixels.subspan(bottom * rowSize, rowSize));
    }
}

}  // namespace

struct OffscreenDisplay::Parts {
    explicit Parts(Quality quality) : fine(quality == Quality::best || !gl::IsSoftwareDriver()) {}

    // The order of the members matters: the driver check, renderer, target and texture come after
    // the window, whose context the GL work needs, and are destroyed before it.
    GlWindow window{GlWindow::Kind::offscreen};
    bool fine;
    gl::Renderer renderer{fine};
    gl::RenderTarget target{fine};
    Texture floorTexture{kFloorTextureSize, kFloorTextureSize};
};

OffscreenDisplay::OffscreenDisplay(Quality quality) : parts_(std::make_unique<Parts>(quality)) {}

OffscreenDisplay::~OffscreenDisplay() = default;

RenderStats OffscreenDisplay::Draw() {
    parts_->target.Bind(Input::GetScreen().size);
    const RenderStats stats = DrawApplication(parts_->renderer);
    glFinish();
    return stats;
}

void OffscreenDisplay::DrawFloor() {
    parts_->target.Bind(Input::GetScreen().size);
    parts_->renderer.DrawFloor(Input::GetScreen().size, parts_->floorTexture);
    glFinish();
}

TexturePtr OffscreenDisplay::Capture() {
    Draw();
    const glm::ivec2 size = Input::GetScreen().size;
    // Pixels cannot be read straight from a multisampled framebuffer, so the frame passes through
    // a plain one.
    gl::RenderTarget resolved(false);
    resolved.Bind(size);
    parts_->target.CopyOut();
    resolved.Bind(size);
    auto image = std::make_shared<Texture>(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image->EditPixels().data());
    // OpenGL delivers the bottom row first.
    FlipRows(*image);
    return image;
}

}  // namespace ember
