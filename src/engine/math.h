#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is right-handed and measured in metres: Y is up, forward is -Z, right is +X.
/// Euler angles are in degrees and turn about Z first, then X, then Y.
namespace ember {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  ///< Red, green, blue, alpha.

inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, -1};
inline const Vec3 kRight{1, 0, 0};
inline const Quat kNoRotation{1, 0, 0, 0};

Quat FromEuler(Vec3 degrees);
/// Where X is a quarter turn, Y and Z turn about the same axis; all of that turn is then reported in Y.
Vec3 ToEuler(Quat rotation);
/// The upright rotation whose forward axis is `direction`.
Quat LookRotation(Vec3 direction);

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Blends from `from` to `to`, never past either end.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Turns from `from` to `to` the short way round, never past either end.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace ember
