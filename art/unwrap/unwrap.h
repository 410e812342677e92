#pragma once

#include "kit/model.h"

namespace art {

constexpr int kLightmapSize = 2048;

/// Gives every node with a lightmap slot its lightmap coordinates, all in slot 0. The nodes' densities are scaled
/// together until the atlas is full.
///
/// A chart runs from the centre of its first texel to the centre of its last, so bilinear filtering never reads a
/// neighbour's and no texel is spent on padding. The lightmap must therefore not be mip-mapped.
void UnwrapLightmaps(Model& model);

}  // namespace art
