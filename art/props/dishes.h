#pragma once

#include "kit/model.h"
#include "props/grill_meats.h"

// Food, in the space of the container that holds it.
namespace art {

/// The meat of a grilled dish, with its garnish as its child. Named after its doneness.
Node Serving(Meat meat, Doneness doneness);
Mesh Salad();
Mesh Flatbreads();
/// Drinks stand on the origin, to be raised to the floor of their glass or mug and filled by scaling.
Mesh Juice();
Mesh Coffee();
constexpr float kDrinkFloor = 0.016f;

/// Standing on the origin.
Mesh Flatbread();
Mesh DoughBall();
Mesh TomatoSlice();
Mesh CucumberSlice();
Mesh OnionRing();

}  // namespace art
