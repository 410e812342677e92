/*
 * Fills the plates and shows the food by switching on a child object. Grill plates keep their dish
 * as a flag and a rating, while salad and bread plates mark themselves through currentIndicator.
 */
#include "game/kitchen/items/plates.h"

#include "game/core/shortcuts.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kSaladSeconds = 3;
constexpr float kBreadSeconds = 1.5f;

}  // namespace

void GrillPlate::OnPlaceKabab(int rating) {
    isKababPlaced = true;
    kebabRating = rating;
    // The rating doubles as the child index: a rating of 2 shows child 2.
    Object().Child(kebabRating).SetActive(true);
    RegisterDish();
    ShowMessage(readyMessage_);
}

void GrillPlate::RegisterDish() {
    if (isKababPlaced) AddToTrayItems(kebabRating);
}

void GrillPlate::OnDeliverItem() {
    DishContainer::OnDeliverItem();
    ForgetDish();
}

void GrillPlate::OnResetItem() {
    DishContainer::OnResetItem();
    ForgetDish();
}

// Once the flag is down, RegisterDish adds nothing, so a plate coming back empty does not list its
// last dish again.
void GrillPlate::ForgetDish() {
    isKababPlaced = false;
    kebabRating = 0;
}

Routine SaladPlate::ProcessingSalad() {
    KeepFromAim(true);
    co_await WaitSeconds(kSaladSeconds);

    Object().Child(0).SetActive(true);
    currentIndicator = filled;
    KeepFromAim(false);
    ShowMessage("Salad is Ready");
}

void BreadPlate::OnprocessBread() {
    if (currentIndicator == filled) {
        CurrentSpot().ResetIndicator(this);
        return;
    }
    CallAfter(kBreadSeconds, &BreadPlate::OnRoti);
    // Set at once, not after the 1.5 seconds, so a second call in between just frees the spot and
    // starts no second timer.
    currentIndicator = filled;
}

Routine BreadPlate::AfterPlacingPlate() {
    co_await NextFrame();
    OnRoti();
    if (const InteractableObjects* salad = KitchenInventory::instance->GetRequiredCutlery("SALAD PLATE")) {
        salad->Object().Child(0).SetActive(true);
    }
    CurrentSpot().ResetIndicator(this);
    ShowMessage("Bread is Ready");
}

}  // namespace ember
