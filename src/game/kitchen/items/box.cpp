/*
 * Decides what interacting with the box does. The inKitchen flag chooses: in the kitchen the box
 * opens the stock panel, elsewhere it is carried if it can be picked up. PlaceBoxInKitchen and
 * IsInKitchen change that flag.
 */
#include "game/kitchen/items/box.h"

#include <utility>

#include "game/core/shortcuts.h"
#include "game/interface/instruction_task_manager.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {

void Box::OnInteract() {
    if (!IsReady() || !CheckHandIsFree()) return;
    if (inKitchen) {
        OpenStock();
    } else if (isPickableItem) {
        Carry();
    }
}

void Box::OpenStock() const {
    ReportEvent("Invntry_Open", "Item");
    UIController::instance->OnUpdateKitchenInventory(KitchenInventory::instance->kitchenBuyableItems);
    SetCollidersEnabled(true);
}

void Box::Carry() {
    PickUp();
    CurrentSpot().EnableIndicator();
    pointingOnBox->SetActive(false);
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::pickUpBox);
}

void Box::PlaceBoxInKitchen() {
    inKitchen = true;
    SetCollidersEnabled(true);
    // The id is reset to -1 as it is handed over: with taskId 4, objective 4 is completed once,
    // and placing the box again reports nothing.
    if (taskId >= 0) InstructionTaskManager::instance->OnCompletionTasks(std::exchange(taskId, -1));
}

void Box::IsInKitchen(bool enable) {
    inKitchen = enable;
    if (!enable) CurrentSpot().ResetIndicator(this);
}

}  // namespace ember
