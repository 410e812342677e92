/*
 * Turns the stage of a bowl, skewer or chop spot into the recipe step that a placing completes,
 * and sets off what the item does next.
 */
#include "game/kitchen/spots/meat_spots.h"

#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/items/grilled_item.h"

namespace ember {

void BowlSpot::ProcessItem() {
    Tell(&BowlParent::ProcessMinceMeat);
}

void BowlSpot::RecordProgress() {
    // Comes on top of the step from the constructor, so a bowl put on the counter completes both.
    if (bowlIndex == BowlStage::onCounter) CompleteStep(onCounter_);
}

void BowlSpot::Place(KitchenItem& item) {
    // Finds the bowl because ItemSpot has already stored it in placedItem.
    Tell(&BowlParent::OnPlacingBowl);
    Move(item);
}

void Bowl3Indicator::Move(KitchenItem& bowl) {
    if (bowlIndex == BowlStage::onCounter) {
        // The bowl is looked up when the callback runs, so the interaction is skipped if it has
        // left the spot by then.
        bowl.PlaceItem([this] { Tell(&Bowl3::OnInteraction); });
    } else {
        bowl.PlaceItem();
    }
}

void SkewerSpot::RecordStage(int stage, const Steps& steps) {
    // A stage other than these three reports nothing.
    if (stage == GrillStage::bowl) CompleteStep({steps.dish, steps.atBowl});
    if (stage == GrillStage::grill) CompleteStep({steps.dish, steps.onGrill});
    if (stage == GrillStage::plate) FinishDish({steps.dish, steps.onPlate});
}

void SkewerSpot::OnPlaced() {
    Tell(&GrilledItem::PastingKebabAnimation);
}

void MuttonChopsIndicator::RecordProgress() {
    // The flag wins over the index: a board spot with index 1 still completes chopsOnBoard.
    if (isInBoxItemIndicator) {
        CompleteStep({Dish::chops, ChopsStep::chopsOnBoard});
    } else if (index == kOnPlate) {
        FinishDish({Dish::chops, ChopsStep::chopOnPlate});
    } else {
        CompleteStep({Dish::chops, ChopsStep::chopOnGrill});
    }
}

void MuttonChopsIndicator::OnPlaced() {
    if (!isInBoxItemIndicator) Tell(&GrilledItem::PastingKebabAnimation);
}

}  // namespace ember
