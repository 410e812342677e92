/*
 * Reports a placed box to the tutorial and the recipes, then tells the box itself.
 */
#include "game/kitchen/spots/goods_spots.h"

#include "game/business/recipes/receipy_manager.h"
#include "game/core/settings.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/items/box.h"

namespace ember {

void BoxIndicator::RecordProgress() {
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::placeBox);
    if (!Setting::tutorialDone.IsOn()) UIController::instance->PanelActiveOnTutrialEnd();
    ReceipyManager::instance->OnPlaceBox();
}

void BoxIndicator::OnPlaced() {
    // The spot already holds the box here, which Tell needs. During RecordProgress it does not
    // yet.
    Tell(&Box::PlaceBoxInKitchen);
}

void BoxIndicator::AfterplacingBox() {
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::boxPlaced);
}

}  // namespace ember
