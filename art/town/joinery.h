#pragma once

#include "kit/model.h"

// Glazing bars, curtains, louvres and door panels are painted in one atlas: a street has too many to model.
namespace art::town {

enum class Joinery { curtains, blind, lace, redCurtains, unlitCurtains, unlit, louvres, door };
constexpr int kWindowLooks = 6;

/// Its emission lights some of the windows, and is on only at night.
Material JoineryMaterial();
/// Stretches one picture of the atlas over a mesh, as seen from +Z.
Mesh Showing(const Mesh& mesh, Joinery picture);

}  // namespace art::town
