#pragma once

#include <string>

#include "kit/model.h"

// The three meats of the grill. They are white, and take their colour from a look that changes as they cook.
namespace art {

enum class Meat { kebab, tikka, chop };
enum class Doneness { raw, cooked, burnt };

std::string NameOf(Meat meat);
std::string NameOf(Doneness doneness);

/// Centred on the origin, along Z.
Mesh Kebab();
/// Centred on the origin; each seed gives another piece.
Mesh TikkaPiece(int seed);
/// Lying on the origin, with its bone towards +X.
Mesh Chop();

Color ChopLook(Doneness doneness, vec2 uv);
/// Named after both: "kebab_raw".
Material MeatLook(Meat meat, Doneness doneness);

}  // namespace art
