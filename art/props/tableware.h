#pragma once

#include "kit/model.h"
#include "props/grill_meats.h"

// What dishes are mixed in, served in and carried on. Each stands on its origin.
namespace art {

constexpr vec3 kTraySize{0.8f, 0.03f, 0.55f};
/// Heights of the surfaces that food lies on.
constexpr float kPlateFloor = 0.012f;
constexpr float kPanFloor = 0.03f;

/// The sRGB colour that a meat's bowl, skewers and plates share.
std::uint32_t ColorOf(Meat meat);

Mesh Tray();
Mesh GrillPlate(Meat meat);
Mesh SaladBowl();
Mesh BreadBasket();
/// See-through with `GlassMaterial`.
Mesh Tumbler();
/// Its solid rim and foot, without which it is lost against a pale wall.
Mesh TumblerTrim();
Material GlassMaterial();
Mesh Mug();

/// For kebab or tikka.
Mesh MixingBowl(Meat meat);
/// Shallow, so that the chops in it can be seen and reached from the side.
Mesh MarinadePan();

}  // namespace art
