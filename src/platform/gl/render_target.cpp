/*
 * Allocates colour and depth-stencil storage when the size changes, and copies the colour out on
 * request.
 */
#include "platform/gl/render_target.h"

#include <stdexcept>

namespace ember::gl {
namespace {

constexpr GLsizei kSamples = 4;  // Every ES 3 driver offers this many.

}  // namespace

void RenderTarget::Bind(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The size starts at zero, so the first real size always allocates.
    if (std::exchange(size_, size) == size) return;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples means ordinary storage. Both attachments need the same count, or the
        // framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled_ ? kSamples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depthStencil_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
    }
}

void RenderTarget::CopyOut() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // ES 3 resolves samples only between equal rectangles, so this cannot also scale.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace ember::gl
