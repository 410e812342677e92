#pragma once

#include <array>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace ember {

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    void Include(const glm::vec3& point) { Include({point, point}); }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    /// The box around this one once it is moved by `matrix`.
    Bounds Transformed(const glm::mat4& matrix) const;
    bool Contains(const Bounds& other) const;
    /// 0 for a point inside.
    float DistanceTo(const glm::vec3& point) const;
};

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    /// May be true of a box that lies just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace ember
