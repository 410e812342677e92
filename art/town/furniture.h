#pragma once

#include "town/parts.h"
#include "town/site.h"

// Movables for the street and the rooms. Each stands on its origin and faces +Z.
namespace art::town {

/// Open at the top, and filled to just under the rim with shadow.
Mesh Crate(vec3 size, Paint paint = kOak);
Mesh Barrel();
Mesh Sack(Paint paint);
Mesh Chair(Paint paint);
/// With its top at `size.y`.
Mesh Table(vec3 size, Paint top, Paint legs);
/// A bordered rug with a row of diamonds, `size` along X and Z.
Mesh Runner(vec2 size, Paint paint);
/// A board on two brackets, from a wall at z = 0, with its top at y = 0.
Mesh WallShelf(float width, float depth, Paint paint);
/// A framed slate on a wall at z = 0, centred on the origin, with a heading and lines of chalk.
Mesh Chalkboard(vec2 size, const std::vector<std::string_view>& lines);

/// These bring their own colliders.
void Bench(const Site& site);
void PlantedTree(const Site& site, float size, Paint top);
void StackOfGoods(const Site& site);
/// A folding board of chalked lines that stands on the pavement, readable from either way along the street.
void MenuBoard(const Site& site, const std::vector<std::string_view>& lines);

}  // namespace art::town
