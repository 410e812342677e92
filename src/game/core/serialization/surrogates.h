#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "nrbf/document.h"

namespace ember {

/// Saves a vector as a plain record of its components, whatever its layout in memory.
struct Vector3Surrogate {
    static constexpr std::string_view kClassName = "Vector3";

    static nrbf::Members Write(const glm::vec3& vector);
    static glm::vec3 Read(const nrbf::Instance& record);
};

/// Saves a rotation as a plain record of its components, whatever its layout in memory.
struct QuaternionSurrogate {
    static constexpr std::string_view kClassName = "Quaternion";

    static nrbf::Members Write(const glm::quat& rotation);
    static glm::quat Read(const nrbf::Instance& record);
};

}  // namespace ember
