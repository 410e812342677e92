#pragma once

#include "scenes/kitchen/kitchen_kit.h"

namespace ember {

class Bowl;
class Bowl2;
class Bowl3;
class KitchenInventory;

/// How many there are of each plate, glass and mug.
constexpr int kContainersOfAKind = 3;

struct MarinadeBowls {
    Bowl& kebab;
    Bowl2& tikka;
    Bowl3& chops;
};

/// The trays, their spot, and the plates for what is grilled.
void BuildTrays(KitchenKit& kit, KitchenInventory& inventory);
/// The juicer, the coffee machine, the bread machine and the salad board, each with its goods and its containers.
void BuildSideDishStations(KitchenKit& kit, KitchenInventory& inventory);
/// The bowls, and the jars and bottles that season them.
MarinadeBowls BuildMarinadeCounter(KitchenKit& kit);
/// The mincer and the two meat boards, which fill the bowls.
void BuildMeatStations(KitchenKit& kit, KitchenInventory& inventory, const MarinadeBowls& bowls);
/// The coal, and the fire that it makes.
void BuildFire(KitchenKit& kit);
/// The skewers and the chops.
void BuildGrill(KitchenKit& kit, KitchenInventory& inventory, const MarinadeBowls& bowls);

}  // namespace ember
