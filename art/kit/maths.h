#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace art {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2 * kPi;

/// Linear light or reflectance.
using Color = vec3;

float SrgbToLinear(float value);
float LinearToSrgb(float value);
/// The linear colour for an sRGB code as a paint program shows it: Hex(0xd9822b).
Color Hex(std::uint32_t srgb);
inline float Luminance(Color color) {
    return glm::dot(color, vec3(0.2126f, 0.7152f, 0.0722f));
}

/// The rotation Ry * Rx * Rz.
quat Euler(vec3 degrees);

struct Pose {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
    vec3 scale{1};

    mat4 Matrix() const;
};

inline Pose At(vec3 position, vec3 eulerDegrees = vec3(0)) {
    return {position, Euler(eulerDegrees)};
}

struct Bounds {
    vec3 min{1e30f};
    vec3 max{-1e30f};

    void Include(vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    vec3 Center() const { return (min + max) / 2.f; }
    vec3 Size() const { return max - min; }
};

/// The unit vector along `v`, or up where `v` has no length.
vec3 Direction(vec3 v);
/// Some unit vector at right angles to a unit vector.
vec3 Perpendicular(vec3 unit);

}  // namespace art
