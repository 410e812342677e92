#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/graphics/bounds.h"

namespace ember {

class Mesh;

/// Tells what a camera can see. Walls are drawn into a coarse depth picture first, so that a street view does not
/// pay for the shops and the kitchen behind them. It errs towards "seen", except through a slit between two walls
/// that is narrower than one of its cells.
class Sight {
public:
    explicit Sight(const glm::mat4& viewProjection);

    /// Lets the large triangles of an opaque mesh hide what lies behind their fronts.
    void AddOccluder(const Mesh& mesh, const glm::mat4& world);

    bool InFrustum(const Bounds& bounds) const { return frustum_.Touches(bounds); }
    bool Sees(const Bounds& bounds) const { return InFrustum(bounds) && !IsHidden(bounds); }

private:
    static constexpr glm::ivec2 kCells{256, 144};

    /// x and y in cells, and the nearness: one over the depth, which is linear across the picture.
    static glm::vec3 ToCells(glm::vec4 clipPoint);
    void AddTriangle(const std::array<glm::vec4, 3>& clipPoints);
    void Fill(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    bool IsHidden(const Bounds& bounds) const;

    glm::mat4 viewProjection_;
    Frustum frustum_;
    std::vector<float> nearness_;
};

}  // namespace ember
