#include "game/kitchen/items/kitchen_item.h"

#include "game/kitchen/spots/indicator.h"

namespace ember {

void KitchenItem::OnInteract() {
    if (!CheckCanTake()) return;
    PickUp();
    OfferCurrentSpot();
}

bool KitchenItem::IsHeld() const {
    return GameController::instance->currentPicketItem == this;
}

bool KitchenItem::CheckCanTake() const {
    return (answersWhileMoving_ || IsReady()) && CheckHandIsFree() && isPickableItem && !isInUse;
}

void KitchenItem::OfferCurrentSpot() {
    CurrentSpot().ResetIndicator(this);
    CurrentSpot().EnableIndicator();
}

void KitchenItem::ReturnToKitchen() {
    isPlacedRight = false;
    currentIndicator = 0;
    Object().SetParent(GameController::instance->KitchenPackParent);
    ReturnToStartPose();
    SetCollidersEnabled(true);
}

void KitchenTool::ReturnToRack() {
    Object().SetPosition(originalPosition);
    Object().SetLocalRotation(kNoRotation);
    Object().SetLocalScale(Vec3(normalScale));
}

}  // namespace ember
