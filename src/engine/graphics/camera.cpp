/*
 * Derives the view matrix from the object's position and rotation, without its scale, and the
 * projection from the camera's own fields.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ember {

glm::mat4 Camera::View() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

glm::mat4 Camera::Projection(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

}  // namespace ember
