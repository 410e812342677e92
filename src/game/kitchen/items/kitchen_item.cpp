#include "game/kitchen/items/kitchen_item.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_items.h"
#include "game/core/player_interaction.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

/// Seconds. Something wedged against a wall may rock for ever, and is looked at again after so long.
constexpr float kLongestRoll = 3;
/// Metres. The middle of anything that lies on the ground is above this, and the town's floors are level.
constexpr float kUnderTheFloor = -0.1f;

}  // namespace

void KitchenItem::OnInteract() {
    if (!CheckCanTake()) return;
    PickUp();
    OfferCurrentSpot();
}

bool KitchenItem::IsHeld() const {
    return GameController::instance->currentPicketItem == this;
}

void KitchenItem::OnFrame(float dt) {
    InteractableObjects::OnFrame(dt);
    KeepWithinReach(dt);
}

void KitchenItem::KeepWithinReach(float dt) {
    auto* body = Object().TryGet<RigidBody>();
    const bool isLoose = body && !body->IsKinematic() && !IsHeld() && Object().Get<Collider>().IsLive();
    if (!isLoose) {
        isSettled_ = false;
        restlessSeconds_ = 0;
        return;
    }
    // Now and then physics lets something small and fast slip through the floor: it goes back at once.
    if (Object().Get<Collider>().WorldCenter().y > kUnderTheFloor) {
        if (body->IsAtRest()) {
            if (std::exchange(isSettled_, true)) return;
        } else {
            isSettled_ = false;
            if ((restlessSeconds_ += dt) < kLongestRoll) return;
        }
        restlessSeconds_ = 0;
        if (PlayerInteraction::instance->CanReach(Object())) return;
    }
    PutAway();
}

void KitchenItem::PutAway() {
    Object().Get<RigidBody>().SetKinematic(true);
    // Goods come out of the box as they are needed, and one put away was never used.
    if (itemProps->BuyableItemsSorting >= 0) return Object().SetActive(false);
    ReturnToStartPose();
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
    KeepFromAim(false);
}

void KitchenTool::ReturnToRack() {
    Object().SetPosition(originalPosition);
    Object().SetLocalRotation(kNoRotation);
    Object().SetLocalScale(Vec3(normalScale));
}

}  // namespace ember
