/*
 * Moves a dish between the hand, its spots and the tray, and empties it on its return.
 * IsBoundForTray, true at the last entry of indicator, chooses the path: there the dish is entered
 * in KitchenInventory under its instance id, elsewhere it is only offered its current spot.
 */
#include "game/kitchen/items/dish_container.h"

#include "game/core/shortcuts.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {

void DishContainer::OnInteract() {
    if (!CheckCanTake()) return;
    // Before the pick-up: leaving the tray takes it off whatever parent it has.
    if (IsBoundForTray()) {
        OfferTraySpot();
    } else {
        OfferCurrentSpot();
    }
    PickUp();
}

void DishContainer::OfferTraySpot() {
    KitchenInventory& kitchen = *KitchenInventory::instance;
    // The dish may have been on the tray already, so its spots and its cutlery entry are cleared
    // before it is offered again. Without a tray it is still picked up, only with no spot shown.
    for (const Ref<Indicator>& spot : indicator) spot->ResetIndicator(this);
    kitchen.RemoveFromCutlery(Object().InstanceId());
    if (kitchen.isTrayPlaced) {
        CurrentSpot().EnableIndicator();
    } else {
        ShowMessage("First Place Tray");
    }
}

void DishContainer::PlaceItem() {
    KitchenItem::PlaceItem();
    // With two spots, currentIndicator 1 is the tray and 0 is the station, which registers
    // nothing.
    if (IsBoundForTray()) UpdateKitchenCutlery();
}

void DishContainer::UpdateKitchenCutlery() {
    RegisterDish();
    KitchenInventory::instance->AddToCutlery(Object().InstanceId(), *this);
    KitchenItem::UpdateKitchenCutlery();
}

void DishContainer::AddToTrayItems(int rating) {
    KitchenInventory::instance->AddToTrayItems(Object().InstanceId(), *this, rating);
}

void DishContainer::OnDeliverItem() {
    CurrentSpot().ResetIndicator(this);
    isPlacedRight = false;
    RestoreLayers();
    KeepFromAim(true);
}

void DishContainer::OnResetItem() {
    ReturnToKitchen();
    HideFood();
    RestoreLayers();
}

void DishContainer::HideFood() const {
    for (SceneObject* food : Object().Children()) food->SetActive(false);
}

void DishContainer::RestoreLayers() const {
    Object().ForEachInSubtree([this](SceneObject& part) { part.SetLayer(objectLayer); });
}

}  // namespace ember
