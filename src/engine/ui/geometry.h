#pragma once

#include <glm/common.hpp>

#include "engine/math.h"

namespace ember {

/// An upright rectangle. In the interface x runs to the right and y down.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    /// (0, 0) is the top left corner and (1, 1) the bottom right one.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Contains(const Rect& other) const { return Intersection(other) == other; }

    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    Rect Grown(Vec2 by) const { return {min - by, max + by}; }
    Rect Grown(float by) const { return Grown(Vec2(by)); }
    Rect Scaled(float by) const { return {min * by, max * by}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }

    bool operator==(const Rect&) const = default;
};

/// Scales, turns and moves the plane.
struct Transform2D {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    /// The smallest upright rectangle round the transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 center = Point(rect.Center());
        return Rect{center, center}.Grown(glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y));
    }
    Transform2D operator*(const Transform2D& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

/// The interface's colours go to the screen as they are (sRGB), with straight alpha.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16) / 255, static_cast<float>((hex >> 8) & 0xFF) / 255,
            static_cast<float>(hex & 0xFF) / 255, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

}  // namespace ember
