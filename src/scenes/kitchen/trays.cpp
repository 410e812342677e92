/*
 * Makes the delivery trays and the plates for grilled food. Things of one kind share a single
 * spot, and only the trays are recorded in the inventory.
 */
#include "game/kitchen/items/tray.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/container_spots.h"
#include "game/kitchen/spots/tray_indicator.h"
#include "scenes/kitchen/stations.h"

namespace ember {
namespace {

/// One more than there are tables, so that the kitchen is never without one.
constexpr int kTrays = 5;

template <class PlateKind, class SpotKind>
void AddGrillPlates(KitchenKit& kit, const std::string& key) {
    // Unlike the side dish containers, these plates get one spot and no machine prerequisite.
    Indicator& spot = kit.Spot<SpotKind>(key + "_spot", key);
    for (int i = 0; i < kContainersOfAKind; ++i) kit.Tool<PlateKind>(Numbered(key, i), key, Grips::flat, {spot});
}

}  // namespace

void BuildTrays(KitchenKit& kit, KitchenInventory& inventory) {
    auto& spot = kit.Spot<TrayIndicator>("tray_spot", "tray");
    spot.isKitchenTray = true;
    for (int i = 0; i < kTrays; ++i) {
        // Only trayRef is set; the entry's other members, if it has them, keep their defaults.
        inventory.deliveryTrays.push_back(
            {.trayRef = kit.Tool<Tray>(Numbered("tray", i), "tray", Grips::tray, {spot})});
    }
    AddGrillPlates<Plate, PlateIndicator>(kit, "kebab_plate");
    AddGrillPlates<TikkaPlate, TikkaPlateIndicator>(kit, "tikka_plate");
    AddGrillPlates<MuttonChopPlate, MuttonTikkaPlateIndicator>(kit, "chops_plate");
}

}  // namespace ember
