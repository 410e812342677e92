#pragma once

#include <glm/mat4x4.hpp>

#include "engine/graphics/drawn_component.h"

namespace ember {

/// Looks along its object's -Z. Of the cameras that are shown and enabled, the one that became so last draws.
/// Meshes below its object are drawn in front of the world, so that what is in the hand never sinks into a wall.
class Camera final : public DrawnComponent<Camera> {
public:
    float fieldOfView = 60;  ///< Vertical, degrees.
    float nearClip = 0.05f;  ///< Metres; much less, and distant surfaces flicker through each other.
    float farClip = 300;

    /// The camera that draws, or null.
    static Camera* Active() { return AllLive().empty() ? nullptr : AllLive().back(); }

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
};

}  // namespace ember
