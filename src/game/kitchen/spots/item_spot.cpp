/*
 * Turns a tap into a placing, in an order that the subclass hooks rely on.
 */
#include "game/kitchen/spots/item_spot.h"

namespace ember {

void ItemSpot::OnInteract() {
    KitchenItem* held = HeldItem();
    if (!held) return;
    if (step_) CompleteStep(*step_);
    RecordProgress();
    // From here on placedItem is set, so Place and OnPlaced can use Tell.
    OnOccupyIndicator(*held);
    Place(*held);
    OnPlaced();
    ReportPlaced();
}

}  // namespace ember
