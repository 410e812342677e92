#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace ember {

/// An upright rectangle. In the interface x runs to the right and y down.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    static Rect At(glm::vec2 corner, glm::vec2 size) { return {corner, corner + size}; }

    glm::vec2 Size() const { return max - min; }
    /// (0, 0) is the top left corner and (1, 1) the bottom right one.
    glm::vec2 PointAt(glm::vec2 fraction) const { return min + Size() * fraction; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    Rect Moved(glm::vec2 by) const { return {min + by, max + by}; }
    Rect Grown(glm::vec2 by) const { return {min - by, max + by}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }

    bool operator==(const Rect&) const = default;
};

/// Scales, turns and moves the plane.
struct Transform2D {
    glm::vec2 xAxis{1, 0};
    glm::vec2 yAxis{0, 1};
    glm::vec2 origin{0};

    glm::vec2 Vector(glm::vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    glm::vec2 Point(glm::vec2 p) const { return origin + Vector(p); }
    /// The smallest upright rectangle round the transformed one.
    Rect Bounds(const Rect& rect) const {
        const glm::vec2 half = rect.Size() * 0.5f;
        const glm::vec2 center = Point(rect.Center());
        return Rect{center, center}.Grown(glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y));
    }
    Transform2D operator*(const Transform2D& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

/// Red, green and blue as they go to the screen (sRGB), and straight alpha; each from 0 to 1.
using Color = glm::vec4;

constexpr Color Rgb(unsigned hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16) / 255, static_cast<float>((hex >> 8) & 0xFF) / 255,
            static_cast<float>(hex & 0xFF) / 255, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

}  // namespace ember
