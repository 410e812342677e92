#pragma once

#include <glm/vec2.hpp>

#include "platform/gl/gl_object.h"

namespace ember::gl {

/// A framebuffer of our own, with colour, depth and stencil.
class RenderTarget {
public:
    explicit RenderTarget(bool multisampled) : multisampled_(multisampled) {}

    /// Makes it the one drawn to and read from. A new size loses its picture.
    void Bind(glm::ivec2 size);
    /// Copies the picture into the framebuffer that is bound for drawing, blending the samples of each pixel.
    void CopyOut() const;

private:
    bool multisampled_;
    glm::ivec2 size_{0};
    Framebuffer framebuffer_;
    Renderbuffer color_;
    Renderbuffer depthStencil_;
};

}  // namespace ember::gl
