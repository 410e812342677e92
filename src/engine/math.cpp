/*
 * Converts between quaternions, Euler angles and directions, with FromEuler setting the order of
 * turns that the others follow.
 */
#include "engine/math.h"

#include <cmath>

namespace ember {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor turns first.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, -kForward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kLockedCosine = 1e-3f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = std::atan2(-m[2].y, cosX);
    // Within about 0.06 degrees of a quarter turn, the parts that yield Y are too small to trust.
    if (cosX < kLockedCosine) return glm::degrees(Vec3{x, std::atan2(-m[0].z, m[0].x), 0});
    return glm::degrees(Vec3{x, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)});
}

Quat LookRotation(Vec3 direction) {
    const float pitch = std::atan2(direction.y, std::hypot(direction.x, direction.z));
    // Straight up or down has no heading, so yaw is 0.
    const float yaw = direction.x == 0 && direction.z == 0 ? 0 : std::atan2(-direction.x, -direction.z);
    return FromEuler(glm::degrees(Vec3{pitch, yaw, 0}));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace ember
