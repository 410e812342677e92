#pragma once

#include "kit/model.h"

namespace art {

/// Draws the kitchen's counters, tiles, shelves, grill, hood and ornaments on a node, in world space, and gives it one
/// child for each collider.
void AddKitchenFurniture(Node& kitchen);

}  // namespace art
