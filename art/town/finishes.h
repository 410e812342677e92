#pragma once

#include "kit/model.h"

namespace art::town {

/// What a surface is made of. Each finish used in an area is a draw call; colour comes from the vertices and is free.
enum class Finish { paint, plaster, masonry, cobbles, planks, tiles, checker, roof, joinery, streetLamp, roomLamp };

const Material& MaterialOf(Finish finish);
/// The mesh with the finish's pattern laid over it at its real size.
Mesh Patterned(const Mesh& mesh, Finish finish);

/// Metres across one roof tile, and tiles across the roof's texture.
constexpr float kRoofTileWidth = 0.36f;
constexpr int kRoofTilesPerRepeat = 8;

}  // namespace art::town
