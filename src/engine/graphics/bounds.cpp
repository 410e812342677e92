/*
 * Moves, compares and measures axis-aligned boxes, and tests them against the six planes of a
 * view.
 */
#include "engine/graphics/bounds.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace ember {

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    const glm::vec3 center(matrix * glm::vec4(Center(), 1));
    const glm::vec3 half = Size() * 0.5f;
    glm::vec3 reach(0);
    // Adds up how far each turned and scaled half axis reaches, whatever its sign. Half sizes of
    // (2, 1, 1) turned by 90 degrees about Y become (1, 1, 2).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

bool Bounds::Contains(const Bounds& other) const {
    return glm::min(min, other.min) == min && glm::max(max, other.max) == max;
}

float Bounds::DistanceTo(const glm::vec3& point) const {
    return glm::distance(point, glm::clamp(point, min, max));
}

Frustum::Frustum(const glm::mat4& viewProjection) {
    // GLM stores columns; transposed, rows[3] gives a point's clip-space w, and each sum or
    // difference below is positive on the inner side of one plane.
    const glm::mat4 rows = glm::transpose(viewProjection);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    const glm::vec3 center = bounds.Center();
    const glm::vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const glm::vec4& plane) {
        const glm::vec3 normal(plane);
        // Tests the corner that lies farthest along the normal. Only the sign counts, so the
        // planes need no normalizing.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

}  // namespace ember
