#pragma once

#include "town/walls.h"

namespace art::town {

/// The local axis that the game turns a door about.
enum class HingeAxis { y, z };

/// How much narrower than its doorway a leaf is: its free edge swings up to 8 mm out past the line of the far jamb on
/// its way, as the pin of its hinges stands off the leaf.
constexpr float kLatchGap = 0.015f;

/// A half-glazed leaf that runs along +X from its hinge.
Mesh GlazedLeaf(const Opening& doorway, Paint paint);
/// A door that the game opens, hinged on the left of its doorway with the middle of its leaf `inset` behind the
/// site's wall. The game turns it half a turn, towards the side of the plane z = `foldsAgainst`: the face of the wall
/// there, or of whatever stands proudest of it. The hinges' pin stands off the wall so far that the open leaf then
/// lies flat along that plane, just clear of it, where it is in nobody's way and leaves no room behind it.
void HangDoor(const Site& site, const std::string& name, const Opening& doorway, float inset, float foldsAgainst,
              const Mesh& leaf, HingeAxis axis = HingeAxis::z);
/// Metres out from a doorway's wall to where one stands to open its door.
constexpr float kDoorstep = 1.5f;

/// A floor marker outside a doorway, facing in, named after the place, and, if named, a pointer arrow over the
/// doorway's middle, under its head.
void MarkDoorstep(const Site& site, const std::string& place, const Opening& doorway, const std::string& arrow = {});

}  // namespace art::town
