/*
 * Takes containers through a meal: onto the active tray, to a customer's table and back.
 * rightPlacedCutlery lists what is on the active tray, and trayItems holds the filled containers
 * with their ratings, both by instance id. A served tray is filed under its table and the first
 * free one takes its place; when the customer leaves, it is emptied and free again. activeTray and
 * deliveredTrays point into deliveryTrays, so that vector must not be resized in between.
 */
#include <algorithm>

#include "game/business/customer.h"
#include "game/business/customer_manager.h"
#include "game/core/game_manager.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/delivered_item_prop.h"
#include "game/kitchen/items/tray.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {

void OrderDeliveryTray::SetStartPoint() {
    const SceneObject& tray = trayRef->Object();
    startPosition = tray.Position();
    startRotation = tray.Rotation();
    startScale = tray.LocalScale();
}

void OrderDeliveryTray::SetToStartPoint() const {
    SceneObject& tray = trayRef->Object();
    tray.SetPosition(startPosition);
    tray.SetRotation(startRotation);
    tray.SetLocalScale(startScale);
}

void KitchenInventory::SetUpTrays() {
    for (OrderDeliveryTray& tray : deliveryTrays) {
        tray.isServed = false;
        tray.trayRef->Object().SetActive(false);
        // The pose must be recorded before the tray is first carried, as OnCustomerLeaving puts
        // the tray back to it.
        tray.SetStartPoint();
        tray.trayItems.Clear();
    }
    ChooseActiveTray();
}

void KitchenInventory::ChooseActiveTray() {
    // With the first tray at a table, the second is chosen; with all of them out, activeTray
    // becomes null.
    const auto free = std::ranges::find(deliveryTrays, false, &OrderDeliveryTray::isServed);
    activeTray = free == deliveryTrays.end() ? nullptr : &*free;
    if (!activeTray) return;
    // Undoes what HandOverActiveTray did to a tray that has been out before.
    activeTray->trayRef->KeepFromAim(false);
    activeTray->trayRef->Object().SetActive(true);
}

void KitchenInventory::AddToCutlery(int id, InteractableObjects& item) {
    rightPlacedCutlery[id] = item;
    if (activeTray) item.Object().SetParent(&activeTray->trayRef->Object());
}

void KitchenInventory::RemoveFromCutlery(int id) {
    const Ref<InteractableObjects>* item = rightPlacedCutlery.Find(id);
    if (!item) return;
    if (activeTray) {
        (*item)->Object().SetParent(nullptr);
        activeTray->trayItems.Remove(id);
    }
    // The entry goes last, because item points into this map and is still used above.
    rightPlacedCutlery.Remove(id);
}

void KitchenInventory::AddToTrayItems(int id, InteractableObjects& item, int itemRating) {
    if (activeTray) activeTray->trayItems[id] = {item, itemRating};
}

InteractableObjects* KitchenInventory::GetRequiredCutlery(std::string_view objectname) const {
    const std::vector<GameItems>& catalogue = GameManager::instance->gameItems;
    const auto kind = std::ranges::find(catalogue, objectname, &GameItems::ObjectName);
    // A negative catalogue id counts as no match, the same as an unknown name.
    if (kind == catalogue.end() || kind->id < 0) return nullptr;
    for (const auto& [id, container] : rightPlacedCutlery) {
        if (container->itemProps->id == kind->id) return container;
    }
    return nullptr;
}

bool KitchenInventory::CanPlaceItemInPlate(std::string_view objectname) const {
    const InteractableObjects* plate = GetRequiredCutlery(objectname);
    if (!plate || !activeTray) return false;
    // Compares kinds, not single plates: with two such plates on the tray and one of them filled,
    // the answer is false.
    for (const auto& [id, dish] : activeTray->trayItems) {
        if (dish.itemRef->itemProps->id == plate->itemProps->id) return false;
    }
    return true;
}

bool KitchenInventory::OnServeOrder(int tableId) {
    Customer* customer = CustomerManager::instance->GetTableCustomer(tableId);
    if (!customer || !activeTray) return false;
    RequestInterstitial();

    std::vector<DeliveredItemProp> dishes;
    for (const auto& [id, dish] : activeTray->trayItems) {
        dishes.emplace_back(dish.itemRef->itemProps->menuItemsId, dish.itemRating);
    }
    if (!customer->OnDeliverOrder(dishes)) return false;
    HandOverActiveTray(tableId);
    return true;
}

void KitchenInventory::HandOverActiveTray(int tableId) {
    for (const auto& [id, container] : rightPlacedCutlery) {
        container->OnDeliverItem();
        // An empty plate is no part of the meal: it goes straight back to its rack.
        if (!activeTray->trayItems.Contains(id)) container->OnResetItem();
    }
    // Must come before ChooseActiveTray, which would otherwise pick this same tray again.
    activeTray->isServed = true;
    activeTray->trayRef->KeepFromAim(true);
    deliveredTrays[tableId] = activeTray;
    // The next tray starts with an empty list. The filled containers stay known through the served
    // tray's trayItems.
    rightPlacedCutlery.Clear();
    ChooseActiveTray();
}

void KitchenInventory::OnCustomerLeaving(int tableId) {
    OrderDeliveryTray* const* delivered = deliveredTrays.Find(tableId);
    if (!delivered) return;
    OrderDeliveryTray& tray = **delivered;
    // Has to run before trayItems is cleared, since nothing else here still leads to these dishes.
    for (const auto& [id, dish] : tray.trayItems) dish.itemRef->OnResetItem();
    tray.isServed = false;
    tray.trayRef->OnResetItem();
    // Comes after OnResetItem, which puts the tray below another parent and moves it.
    tray.SetToStartPoint();
    tray.trayRef->Object().SetActive(false);
    tray.trayItems.Clear();
    deliveredTrays.Remove(tableId);
    // If another tray is already active it stays in play, and this one waits hidden for its turn.
    if (!activeTray) ChooseActiveTray();
}

}  // namespace ember
