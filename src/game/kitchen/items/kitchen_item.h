#pragma once

#include "game/core/game_controller.h"
#include "game/core/interactable_objects.h"

namespace ember {

/// Base of everything in the kitchen that the player can carry.
class KitchenItem : public InteractableObjects {
public:
    /// Set while a machine or one of its own routines is at work on it: nothing takes it into the hand then, not even
    /// the stock panel, which needs no collider.
    bool isInUse = false;

    /// Takes it into the hand and shows the spot that it goes to next.
    void OnInteract() override;
    bool IsHeld() const;
    /// Sends it from where it cannot stay back to where the kitchen keeps it, held still: goods into the box, anything
    /// else to where it stood at the start.
    void PutAway();

protected:
    KitchenItem() { isPickableItem = true; }

    /// The tests that open a pick-up.
    bool CheckCanTake() const;
    /// Frees the current spot if this stands on it, and shows it unless something else does.
    void OfferCurrentSpot();
    /// Sends it back to where it began, below the kitchen's root, to start its round of spots again.
    void ReturnToKitchen();

    void OnFrame(float dt) override;

    /// For the few things that do not ignore a tap while they are on their way somewhere.
    bool answersWhileMoving_ = false;

private:
    /// Whatever is thrown or knocked where nobody could reach it, behind a shop's counter or through the floor, is put
    /// away.
    void KeepWithinReach(float dt);

    // While it lies loose.
    bool isSettled_ = false;  ///< At rest, and found within reach.
    float restlessSeconds_ = 0;
};

/// What is in the hand, if it is of this kind.
template <class Kind = KitchenItem>
Kind* HeldItem() {
    return dynamic_cast<Kind*>(GameController::instance->currentPicketItem.Get());
}

/// Something that goes back to its place by itself after use.
class KitchenTool : public KitchenItem {
protected:
    void OnStart() override { originalPosition = Object().Position(); }
    void ReturnToRack();

private:
    Vec3 originalPosition{0};
};

}  // namespace ember
