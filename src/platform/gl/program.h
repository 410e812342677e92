#pragma once

#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace ember::gl {

/// A linked pair of shaders. The setters work on the program in use, and pass over uniforms that it does not have.
class Program {
public:
    /// `defines` goes in front of both sources. Throws std::runtime_error if the driver refuses them.
    Program(const char* vertexSource, const char* fragmentSource, const std::string& defines = "");
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }

    void Set(const char* uniform, int value) { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, glm::vec2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, glm::vec3 value) { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, glm::vec4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const glm::mat4& value) { Set(uniform, std::span(&value, 1)); }
    void Set(const char* uniform, std::span<const glm::mat4> values) {
        glUniformMatrix4fv(Find(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
    }

private:
    /// `uniform` is a literal, so the map may keep a view of it.
    GLint Find(const char* uniform);

    GLuint name_;
    std::map<std::string_view, GLint> locations_;
};

}  // namespace ember::gl
