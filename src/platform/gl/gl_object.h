#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

namespace ember::gl {

/// Owns the name of one GL object, and reads as that name.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &name_); }
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    ~Object() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Feeds a shader input from the bound array buffer.
struct Attribute {
    GLuint location;
    GLint components;
    std::size_t offset;
    GLenum type = GL_FLOAT;
    bool normalized = false;

    void Bind(GLsizei stride) const {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type, normalized, stride, reinterpret_cast<const void*>(offset));
    }
};

/// Binds the buffer and replaces its contents.
template <class Items>
void Upload(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(items).size_bytes(), items.data(), usage);
}

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Blending leaves the picture's alpha alone, or a compositor would show the desktop through it.
inline void Blend(bool additive = false) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

/// The depth buffer is shared out, so that the hand covers outlines, outlines the world, and the world the sky.
enum class DepthBand { hand, outline, world, sky };

inline void UseDepthBand(DepthBand band) {
    constexpr float kHandEnd = 0.02f;
    switch (band) {
        case DepthBand::hand: return glDepthRangef(0, kHandEnd);
        case DepthBand::outline: return glDepthRangef(kHandEnd, kHandEnd);
        case DepthBand::world: return glDepthRangef(kHandEnd, 1);
        case DepthBand::sky: return glDepthRangef(1, 1);
    }
}

}  // namespace ember::gl
