#pragma once

#include "kit/noise.h"
#include "town/parts.h"

namespace art::town {

/// A faceted clump of leaves, lighter on top. `detail` 0 is 20 triangles and 1 is 80.
Mesh Foliage(vec3 radii, int detail, Random& random, Paint top = kLightLeaf);
/// A row of flowering clumps along X, centred on the origin.
Mesh Flowers(float length, Random& random);
/// A trough of flowers whose back is at z = 0.
Mesh FlowerBox(float width, Paint paint, Random& random);
/// A clay pot with a shrub or flowers, about `size` metres tall.
Mesh PottedPlant(float size, Random& random);
/// A street tree, about 5.5 m tall.
Mesh Tree(Random& random, Paint top = kLightLeaf);
Mesh Cypress(float height);
/// A flowering climber on a wall at z = 0, which leans over by `spread` on its way up.
Mesh Climber(float height, float spread, Paint blossom, Random& random);

}  // namespace art::town
