#pragma once

#include <string_view>

#include "kit/lettering.h"
#include "kit/shapes.h"
#include "town/palette.h"

// Painted pieces that leave out the faces nobody sees.
namespace art::town {

Mesh Block(vec3 corner, vec3 opposite, Paint paint, float bevel = 0);
/// A block fixed to a wall behind it, on its -Z side.
Mesh Ledge(vec3 corner, vec3 opposite, Paint paint, float bevel = 0);
/// A rod without ends.
Mesh Bar(vec3 from, vec3 to, float radius, Paint paint, int sides = 4);
/// An upright rectangle (x, y) facing +Z.
Mesh Panel(vec2 min, vec2 max, float z, Paint paint);
/// A level rectangle (x, z) facing up.
Mesh Floor(vec2 min, vec2 max, float y, Paint paint);
/// A ball of eight triangles, for things too small or too many to be round.
Mesh Bead(float radius, Paint paint);
/// Visible from both sides.
Mesh TwoSided(const Mesh& sheet);
/// Flat serif letters facing +Z, squeezed where they would be wider than `width`.
Mesh Words(std::string_view text, vec3 center, float height, float width, Paint paint, Font font = Font::serif);
/// The mesh and a copy turned half way round: the two faces of a sign.
inline Mesh BothFaces(const Mesh& face) {
    return face.Around(2);
}
/// A point of a line that hangs between two others.
vec3 Sagging(vec3 from, vec3 to, float sag, float along);
/// Iron bars between two rails, from one foot to another.
Mesh Railing(vec3 from, vec3 to, float height, float spacing);
/// A striped canopy with a scalloped edge, fixed to a wall along X at y = 0.
Mesh Awning(float width, float reach, float drop, Paint stripe);

}  // namespace art::town
