#include "game/kitchen/items/tray.h"

#include "game/kitchen/kitchen_inventory.h"

namespace ember {
namespace {

constexpr float kThrowForcePerDish = 0.5f;

}  // namespace

void Tray::OnInteract() {
    if (!CheckCanTake()) return;
    throwForceMul = 1 + kThrowForcePerDish * static_cast<float>(Object().ChildCount());
    KitchenInventory::instance->isTrayPlaced = false;
    KitchenItem::OnInteract();
}

void Tray::OnResetItem() {
    ReturnToKitchen();
    Object().SetLayer(objectLayer);
}

void Tray::ServeToCustomer(const SceneObject& tableTrayRef) {
    // Out of the hand it has its body again, and its dishes theirs, though none of them may be taken any more.
    SetCollidersEnabled(true);
    SetChildBoxCollidersEnabled(true);
    Object().SetLayer(objectLayer);
    Object().SetParent(tableTrayRef.Parent());
    OnItemRightPlaced(tableTrayRef);
    UpdateKitchenCutlery();
    GameController::instance->currentPicketItem = nullptr;
}

}  // namespace ember
