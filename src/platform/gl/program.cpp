/*
 * Builds a shader program in the constructor and looks up its uniforms as they are first set. A
 * failed compile or link becomes an exception that carries the driver's log.
 */
#include "platform/gl/program.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ember::gl {
namespace {

// GLSL ES accepts #version only at the very start, so this goes before the defines.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";

template <class GetLog>
[[noreturn]] void Fail(GLuint name, GetLog getLog) {
    // A longer log is cut to 511 characters and a terminator; line breaks become spaces to keep
    // the message on one line.
    std::array<char, 512> log{};
    getLog(name, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
}

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array pieces{kHeader, defines.c_str(), source};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource, const std::string& defines)
    : name_(glCreateProgram()) {
    Attach(name_, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) Fail(name_, glGetProgramInfoLog);
}

GLint Program::Find(const char* uniform) {
    const auto [entry, isNew] = locations_.try_emplace(uniform);
    // A missing uniform is remembered as -1, which glUniform calls silently ignore.
    if (isNew) entry->second = glGetUniformLocation(name_, uniform);
    return entry->second;
}

}  // namespace ember::gl
