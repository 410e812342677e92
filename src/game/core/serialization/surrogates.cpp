/*
 * Converts vectors and rotations to named float members and back, for storage as records. Read
 * looks members up by name, so Write's names must match it exactly.
 */
#include "game/core/serialization/surrogates.h"

namespace ember {
namespace {

float Component(const nrbf::Instance& record, std::string_view name) {
    return nrbf::As<float>(record.Member(name));
}

}  // namespace

nrbf::Members Vector3Surrogate::Write(const glm::vec3& vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

glm::vec3 Vector3Surrogate::Read(const nrbf::Instance& record) {
    return {Component(record, "x"), Component(record, "y"), Component(record, "z")};
}

nrbf::Members QuaternionSurrogate::Write(const glm::quat& rotation) {
    return {{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}};
}

glm::quat QuaternionSurrogate::Read(const nrbf::Instance& record) {
    // w goes first because glm::quat's constructor takes it there, though Write lists it last.
    return {Component(record, "w"), Component(record, "x"), Component(record, "y"), Component(record, "z")};
}

}  // namespace ember
