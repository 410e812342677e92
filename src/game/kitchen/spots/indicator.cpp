/*
 * Keeps the state of a placement spot and tells its machine, if it has one, when that changes.
 * OnOccupyIndicator sets isOccupied and placedItem, and ResetIndicator clears both. Each updates
 * the spot before it calls the machine.
 */
#include "game/kitchen/spots/indicator.h"

#include "engine/log.h"
#include "game/core/game_items.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/machines/machines.h"

namespace ember {

void Indicator::OnOccupyIndicator(KitchenItem& item) {
    placedItem = item;
    isOccupied = true;
    Object().SetActive(false);
    if (machine) machine->OnCompletePreReq(itemProps->id);
}

void Indicator::ResetIndicator(const KitchenItem* heldObject) {
    // An item other than the placed one frees nothing, and a spot that has a placedItem without
    // being occupied keeps it.
    if (!isOccupied || (heldObject && heldObject != placedItem)) return;
    if (heldObject) LogDeveloper("Calling To remove Item");
    isOccupied = false;
    placedItem = nullptr;
    if (machine) machine->OnUndoPreReq(itemProps->id);
}

void Indicator::EnableIndicator() {
    if (!isOccupied) Object().SetActive(true);
}

void Indicator::DisablePlacedItem() {
    if (!placedItem) return;
    placedItem->Object().SetActive(false);
    placedItem->KeepFromAim(false);
}

void Indicator::DecreaseUsedItem() {
    // The stock goes by the placed item's id, while the machine is told the spot's id.
    if (placedItem) KitchenInventory::instance->DecreaseKitchenBuyableItem(placedItem->itemProps->id);
}

void Indicator::KeepPlacedItemFromAim(bool kept) {
    if (placedItem) placedItem->KeepFromAim(kept);
}

void Indicator::ReportPlaced() const {
    ReportEvent(itemProps->firebaseEventName + "_Placed", "Indicator");
}

}  // namespace ember
