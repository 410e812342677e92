#pragma once

#include <span>
#include <string_view>

#include "kit/mesh.h"

// What the shops sell. Each stands on its origin, shows its label to +Z and carries its colours in its vertices.
namespace art {

Mesh Steak();
Mesh ChickenPieces();
Mesh MuttonChops();

Mesh Onion();
Mesh Cucumber();
Mesh Tomato();
Mesh Orange();

Mesh CoalBag();
Mesh WheatBag();
Mesh CoffeeBag();
Mesh YogurtPot();
Mesh VinegarBottle();
Mesh SauceBottle();

struct Good {
    std::string_view key;  ///< The name of its icon: "chicken_pieces".
    Mesh (*model)();
};

std::span<const Good> AllGoods();
/// Throws for an unknown key.
Mesh GoodsModel(std::string_view key);

/// A customer's payment: notes and coins.
Mesh Cash();

}  // namespace art
