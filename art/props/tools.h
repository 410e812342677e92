#pragma once

#include <string_view>

#include "kit/mesh.h"

// What the cook works with by hand.
namespace art {

constexpr float kJarHeight = 0.16f;

Mesh SpiceJar(std::string_view label, std::uint32_t spice, std::uint32_t lid);
/// Edge down on the origin, pointing to -Z.
Mesh KitchenKnife();
/// Edge down on the origin, pointing to -X.
Mesh Cleaver();
/// Pointing to -Z, with the origin where the middle of the meat goes.
Mesh Skewer(std::uint32_t handle);
/// Head down on the origin.
Mesh WoodenSpoon();
Mesh GroceryBox();
/// Pointing down at the origin.
Mesh PointerArrow();

}  // namespace art
