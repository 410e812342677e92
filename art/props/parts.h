#pragma once

#include <string_view>

#include "kit/noise.h"
#include "kit/shapes.h"

// Small shapes that many props are put together from.
namespace art {

/// Metres between a surface and what is printed on it: less flickers from across a room, more casts a shadow.
constexpr float kPrintGap = 0.0012f;

/// Radians. Points that each turn this much further than the last cover a disc evenly.
constexpr float kGoldenAngle = 2.39996f;

/// A box that stands on the origin.
Mesh Block(vec3 size, float bevel = 0);
/// A flat shape in the XY plane, laid on its back.
Mesh LaidFlat(const Mesh& upright);
/// Something that stands along +Y, tipped over to point along +Z.
Mesh Forward(const Mesh& standing);
/// A level circle that faces up.
Mesh Disc(float radius, int sides = 16);
/// An uneven ball of 20 triangles, or 80 when `smooth`.
Mesh Lump(vec3 radii, int seed, bool smooth = false);
/// A folded leaf with two sides, growing from the origin along +Z.
Mesh Leaf(float length, float width);
/// Leaves spreading from the origin, raised by an angle.
Mesh Rosette(int leaves, float length, float width, float degrees);

/// A point of a turned profile, and the colour from there to the next one.
struct Band {
    vec2 point;
    std::uint32_t srgb = 0;
};
/// A turned shape with crisp rings of colour.
Mesh Banded(const std::vector<Band>& profile, int sides = 16, float creaseDegrees = 50);

/// Flat lettering for the front of a `Label`, no wider than `maxWidth`.
Mesh Print(std::string_view text, float height, float maxWidth, std::uint32_t srgb);
/// A rounded patch facing +Z, with a word on it.
Mesh Label(std::string_view text, vec2 size, std::uint32_t paper, std::uint32_t ink);
/// Bends a flat print around an upright cylinder, on its +Z side.
Mesh Wrapped(const Mesh& print, float radius);

/// `count` pieces, each turned at random, spread evenly over a dome that is `height` high in its middle.
Mesh Scattered(int count, float radius, float height, const std::function<Mesh(int index)>& piece);
/// A tongue of fire standing on the origin, for an unlit material.
Mesh Flame(float height);
/// Eases from 0 at `from` to 1 at `to`, which may be the smaller.
float Ramp(float from, float to, float value);

}  // namespace art
