#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "kit/maths.h"

namespace art {

struct Vertex {
    vec3 position{0};
    vec3 normal{0, 1, 0};
    Color color{1};
    vec2 uv{0};  ///< (0, 0) is a picture's top left corner.
    vec2 lightmapUv{0};
    glm::ivec2 joints{0};  ///< The two joints of the model's skin that move this vertex.
    float jointBlend = 0;  ///< How much of the movement comes from the second joint.
};

/// Triangles, anticlockwise seen from outside. Each operation returns a changed copy, so that they chain:
///
///     Mesh stool = Cylinder(0.18f, 0.04f).Moved({0, 0.41f, 0}) + leg.Around(3);
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    Mesh& operator+=(const Mesh& other);
    /// Adds a flat convex polygon, given anticlockwise.
    void AddFace(const std::vector<vec3>& corners);
    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds GetBounds() const;

    [[nodiscard]] Mesh Transformed(const mat4& matrix) const;
    [[nodiscard]] Mesh Posed(const Pose& pose) const { return Transformed(pose.Matrix()); }
    [[nodiscard]] Mesh Moved(vec3 offset) const { return Posed({.position = offset}); }
    [[nodiscard]] Mesh Rotated(vec3 eulerDegrees) const { return Posed({.rotation = Euler(eulerDegrees)}); }
    /// A negative factor mirrors.
    [[nodiscard]] Mesh Scaled(vec3 factors) const { return Posed({.scale = factors}); }
    [[nodiscard]] Mesh Scaled(float factor) const { return Scaled(vec3(factor)); }
    /// Moved up or down so that its lowest point is at y = 0.
    [[nodiscard]] Mesh Grounded() const { return Moved({0, -GetBounds().min.y, 0}); }

    /// This and its mirror image across x = 0.
    [[nodiscard]] Mesh MirroredX() const;
    /// `count` copies, each `step` further on.
    [[nodiscard]] Mesh Repeated(int count, vec3 step) const;
    /// `count` copies, evenly around the Y axis.
    [[nodiscard]] Mesh Around(int count) const;
    /// Inside out.
    [[nodiscard]] Mesh Flipped() const;
    /// Only the triangles whose centre and normal pass the test.
    [[nodiscard]] Mesh Filtered(const std::function<bool(vec3 center, vec3 normal)>& keep) const;

    [[nodiscard]] Mesh Painted(Color color) const;
    [[nodiscard]] Mesh Painted(std::uint32_t srgb) const { return Painted(Hex(srgb)); }
    [[nodiscard]] Mesh PaintedBy(const std::function<Color(const Vertex&)>& paint) const;
    /// Multiplies the colours.
    [[nodiscard]] Mesh Tinted(Color factor) const;
    /// Varies the brightness by up to `amount` (0.1 is subtle), in `frequency` blotches a metre.
    [[nodiscard]] Mesh Mottled(float amount, float frequency) const;

    [[nodiscard]] Mesh Edited(const std::function<void(Vertex&)>& edit) const;
    /// Moves every point and works the normals out anew: bends, tapers, sags.
    [[nodiscard]] Mesh Warped(const std::function<vec3(vec3)>& warp, float creaseDegrees = 50) const;
    /// Lumpy by up to `amount` metres, with `frequency` lumps a metre. Closed surfaces stay closed.
    [[nodiscard]] Mesh Displaced(float amount, float frequency, int seed = 0) const;
    /// New normals, smooth across edges that bend by less than the angle.
    [[nodiscard]] Mesh Smoothed(float creaseDegrees = 50) const;
    [[nodiscard]] Mesh Faceted() const { return Smoothed(1); }
    /// Every triangle split in four.
    [[nodiscard]] Mesh Subdivided() const;
    /// With identical vertices shared and unused ones dropped.
    [[nodiscard]] Mesh Welded() const;

    /// Texture coordinates projected along the axis that each triangle faces most, upright on walls.
    [[nodiscard]] Mesh BoxMapped(float metresPerRepeat = 1) const;
    /// Texture coordinates squeezed from the unit square into a part of an atlas.
    [[nodiscard]] Mesh MappedInto(vec2 min, vec2 max) const;
};

inline Mesh operator+(Mesh left, const Mesh& right) {
    left += right;
    return left;
}

/// The normal of a triangle, twice its area long.
vec3 AreaNormal(const Mesh& mesh, std::size_t triangle);
/// For each vertex, the first vertex at the same place (within a tenth of a millimetre).
std::vector<std::uint32_t> SharedPositions(const Mesh& mesh);

}  // namespace art
