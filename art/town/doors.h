#pragma once

#include "town/walls.h"

namespace art::town {

/// The local axis that the game turns a door about.
enum class HingeAxis { y, z };

/// A half-glazed leaf that runs along +X from its hinge.
Mesh GlazedLeaf(const Opening& doorway, Paint paint);
/// A door that the game opens, hinged on the left of its doorway, `inset` behind the site's wall.
void HangDoor(const Site& site, const std::string& name, const Opening& doorway, float inset, const Mesh& leaf,
              HingeAxis axis = HingeAxis::z);
/// A floor marker outside a doorway, facing in.
void MarkDoorstep(const Site& site, const std::string& place, const Opening& doorway);

}  // namespace art::town
