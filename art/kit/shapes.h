#pragma once

#include <functional>
#include <vector>

#include "kit/mesh.h"

// The basic solids, all white. Boxes, spheres, rings and extrusions are centred on the origin; cylinders, cones
// and capsules stand on it.
namespace art {

using Outline = std::vector<vec2>;
using Path = std::vector<vec3>;

/// 12 triangles, or 44 with a bevel, which is shaded as if it were round.
Mesh Box(vec3 size, float bevel = 0);
/// A box between two opposite corners.
Mesh BoxBetween(vec3 corner, vec3 opposite, float bevel = 0);
/// A box whose edges are rounded in `2 * steps` strips.
Mesh RoundedBox(vec3 size, float radius, int steps = 2);
/// Upright, facing +Z, showing a whole picture.
Mesh Quad(vec2 size);
/// A smooth sheet over u, v in [0, 1], which are also its texture coordinates. From the front, u runs right and v up.
Mesh Surface(int columns, int rows, const std::function<vec3(float u, float v)>& point);

/// Turns a profile of (radius, height) points about the Y axis. Go from the bottom centre out and up (and, for a bowl,
/// back down its inside). Corners sharper than `creaseDegrees` stay sharp. u runs around, v from the profile's end.
Mesh Lathe(const Outline& profile, int sides = 16, float creaseDegrees = 40);
Mesh Cylinder(float radius, float height, int sides = 16, float bevel = 0);
Mesh Cone(float bottomRadius, float topRadius, float height, int sides = 16);
Mesh Sphere(float radius, int sides = 12);
Mesh Ellipsoid(vec3 radii, int sides = 12);
/// An even ball of 20, 80, 320... triangles: the start of a rock or a tree's crown.
Mesh Icosphere(float radius, int subdivisions = 1);
/// `height` includes the round ends.
Mesh Capsule(float radius, float height, int sides = 12);
/// Lying flat.
Mesh Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 8);

/// A polygon in the XY plane, facing +Z. It may be concave and run either way.
Mesh Polygon(const Outline& outline, const std::vector<Outline>& holes = {});
/// A polygon in the XY plane made `depth` thick along Z. Rotated({-90, 0, 0}) lays it flat, with its y towards -Z.
Mesh Extrude(const Outline& outline, float depth, float bevel = 0, const std::vector<Outline>& holes = {});

/// Carries a section along a path and caps the ends. The section's y starts as near to up as the path allows;
/// `scale` gives its size from the start (0) to the end (1).
Mesh Sweep(const Outline& section, const Path& path, const std::function<float(float)>& scale = {});
Mesh Tube(const Path& path, float radius, int sides = 8);
inline Mesh Rod(vec3 from, vec3 to, float radius, int sides = 8) {
    return Tube({from, to}, radius, sides);
}

Outline Circle(float radius, int sides = 16);
/// `steps + 1` points, anticlockwise from +X.
Outline Arc(vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
Outline RoundedRectangle(vec2 size, float radius, int steps = 3);
/// Positive for an anticlockwise outline.
float SignedArea(const Outline& outline);
/// A smooth curve through the points, with `steps` pieces between each two.
Path Spline(const Path& points, int steps = 4);
/// The same for an outline or a lathe's profile.
Outline Spline2(const Outline& points, int steps = 4);

}  // namespace art
