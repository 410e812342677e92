#include "engine/graphics/sight.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/graphics/mesh.h"

namespace ember {
namespace {

/// Metres from the eye within which nothing hides or is hidden. It must exceed the camera's near clip.
constexpr float kLeastDepth = 0.1f;
/// How much nearer a wall has to be than a box, so that rounding never lets a wall hide itself.
constexpr float kMargin = 1.002f;

/// The first cell whose middle is at or after `coordinate`.
int FirstCellFrom(float coordinate, int cellCount) {
    return static_cast<int>(std::ceil(std::clamp(coordinate - 0.5f, 0.0f, static_cast<float>(cellCount))));
}

/// Where the edge from `low` to `high` crosses the row at `y`.
float CrossingAt(glm::vec3 low, glm::vec3 high, float y) {
    return low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y);
}

}  // namespace

Sight::Sight(const glm::mat4& viewProjection)
    : viewProjection_(viewProjection), frustum_(viewProjection), nearness_(kCells.x * kCells.y) {}

glm::vec3 Sight::ToCells(glm::vec4 clipPoint) {
    const float nearness = 1 / clipPoint.w;
    return {(glm::vec2(clipPoint) * nearness + 1.0f) * 0.5f * glm::vec2(kCells), nearness};
}

void Sight::AddOccluder(const Mesh& mesh, const glm::mat4& world) {
    const glm::mat4 toClip = viewProjection_ * world;
    for (const auto& [a, b, c] : mesh.LargeTriangles()) {
        AddTriangle({toClip * glm::vec4(a, 1), toClip * glm::vec4(b, 1), toClip * glm::vec4(c, 1)});
    }
}

void Sight::AddTriangle(const std::array<glm::vec4, 3>& clipPoints) {
    // Cutting off what is too near leaves up to four corners.
    std::array<glm::vec3, 4> corners;
    std::size_t count = 0;
    for (std::size_t i = 0; i < clipPoints.size(); ++i) {
        const glm::vec4& from = clipPoints[i];
        const glm::vec4& to = clipPoints[(i + 1) % clipPoints.size()];
        if (from.w >= kLeastDepth) corners[count++] = ToCells(from);
        if ((from.w >= kLeastDepth) != (to.w >= kLeastDepth)) {
            corners[count++] = ToCells(glm::mix(from, to, (kLeastDepth - from.w) / (to.w - from.w)));
        }
    }
    for (std::size_t i = 2; i < count; ++i) Fill(corners[0], corners[i - 1], corners[i]);
}

void Sight::Fill(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 normal = glm::cross(b - a, c - a);
    if (!(normal.z > 0)) return;
    const glm::vec2 slope = -glm::vec2(normal) / normal.z;
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);

    for (int row = FirstCellFrom(a.y, kCells.y), endRow = FirstCellFrom(c.y, kCells.y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const auto [left, right] =
            std::minmax({CrossingAt(a, c, y), y < b.y ? CrossingAt(a, b, y) : CrossingAt(b, c, y)});
        const float firstNearness = a.z + glm::dot(slope, glm::vec2(0.5f, y) - glm::vec2(a));
        float* cells = &nearness_[row * kCells.x];
        for (int x = FirstCellFrom(left, kCells.x), end = FirstCellFrom(right, kCells.x); x < end; ++x) {
            cells[x] = std::max(cells[x], firstNearness + slope.x * static_cast<float>(x));
        }
    }
}

bool Sight::IsHidden(const Bounds& bounds) const {
    Bounds picture;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point = glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const glm::vec4 clipPoint = viewProjection_ * glm::vec4(point, 1);
        if (clipPoint.w < kLeastDepth) return false;
        picture.Include(ToCells(clipPoint));
    }
    // A cell knows only what is at its middle, so the ring of cells round the box must be covered too.
    const glm::vec2 lastCell = kCells - 1;
    const glm::ivec2 first = glm::clamp(glm::vec2(picture.min) - 1.0f, glm::vec2(0), lastCell);
    const glm::ivec2 last = glm::clamp(glm::vec2(picture.max) + 1.0f, glm::vec2(0), lastCell);
    for (int row = first.y; row <= last.y; ++row) {
        for (int x = first.x; x <= last.x; ++x) {
            if (nearness_[row * kCells.x + x] <= picture.max.z * kMargin) return false;
        }
    }
    return true;
}

}  // namespace ember
