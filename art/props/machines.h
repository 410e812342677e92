#pragma once

#include <string_view>

#include "kit/mesh.h"

// The kitchen's machines, standing on their origin and facing +Z. Their points say where things go in and come out.
namespace art {

constexpr vec3 kMincerPan{-0.03f, 0.385f, 0}, kMincerNozzle{0.24f, 0.22f, 0}, kMincerAxle{-0.03f, 0.2f, 0.1f};
Mesh Mincer();
/// Turns about Z.
Mesh MincerCrank();

constexpr vec3 kJuicerReamer{0, 0.335f, 0}, kJuicerSpout{0, 0.235f, 0.2f};
Mesh Juicer();

constexpr vec3 kCoffeeHopper{-0.245f, 0.25f, 0.04f}, kCoffeeSpout{0, 0.175f, 0.2f};
Mesh CoffeeMachine();

constexpr vec3 kOvenMouth{0, 0.05f, 0.25f}, kOvenChimney{0, 0.49f, -0.02f};
Mesh BreadOven();

/// The top of the drip trays, of the oven's hearth and of the boards.
constexpr float kStandHeight = 0.04f;
Mesh CuttingBoard(vec2 size, std::uint32_t wood, std::uint32_t trim, std::string_view label);

}  // namespace art
