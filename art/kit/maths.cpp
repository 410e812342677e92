/*
 * Converts colours between sRGB and linear light and builds the rotations, matrices and unit
 * vectors that the geometry code relies on.
 */
#include "kit/maths.h"

#include <cmath>

namespace art {

float SrgbToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

Color Hex(std::uint32_t srgb) {
    const auto channel = [srgb](int shift) { return SrgbToLinear(((srgb >> shift) & 0xff) / 255.f); };
    return {channel(16), channel(8), channel(0)};
}

quat Euler(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

mat4 Pose::Matrix() const {
    mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns scales before rotating, so the scale follows the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = vec4(position, 1);
    return matrix;
}

vec3 Direction(vec3 v) {
    const float length = glm::length(v);
    return length > 1e-18f ? v / length : vec3(0, 1, 0);
}

vec3 Perpendicular(vec3 unit) {
    // The cross product vanishes for parallel vectors, so a nearly vertical input is crossed with
    // another axis.
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? vec3(0, 1, 0) : vec3(0, 0, -1), unit));
}

}  // namespace art
