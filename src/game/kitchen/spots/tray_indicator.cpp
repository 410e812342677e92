/*
 * Handles a tap with a tray in the hand, which either places it in the kitchen or serves it at a
 * table.
 */
#include "game/kitchen/spots/tray_indicator.h"

#include "game/business/recipes/receipy_manager.h"
#include "game/kitchen/items/tray.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {

void TrayIndicator::OnInteract() {
    Tray* tray = HeldItem<Tray>();
    if (!tray) return;
    if (!isKitchenTray) {
        // If the order is not accepted the tray is not served. Either way a table spot is not
        // marked as occupied.
        if (KitchenInventory::instance->OnServeOrder(trayTableId)) tray->ServeToCustomer(Object());
        return;
    }
    ReceipyManager::instance->OnPlaceTray();
    KitchenInventory::instance->isTrayPlaced = true;
    OnOccupyIndicator(*tray);
    tray->PlaceItem();
    ReportPlaced();
}

}  // namespace ember
