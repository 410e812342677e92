#pragma once

#include "kit/mesh.h"

// Things that make the kitchen look lived in. None resembles anything that the player can pick up.
namespace art {

// These hang from their origin, on a wall that faces +Z.
Mesh HangingPan(float radius);
Mesh ChilliString();
Mesh GarlicString();
Mesh WallClock();

// These stand on it.
Mesh UtensilCrock();
Mesh HerbPot();
Mesh CounterBell();
Mesh FoldedTowels();
Mesh Rug();

}  // namespace art
