/*
 * Opens the shop's cart when the player taps the till with empty hands, and otherwise asks them to
 * drop what they hold; aiming and tapping each report a tutorial step.
 */
#include "game/business/shops/shop_cash_counter.h"

#include "game/business/shops/shop.h"
#include "game/core/game_controller.h"
#include "game/core/shortcuts.h"
#include "game/interface/tutorial_manager.h"

namespace ember {

void ShopCashCounter::OnHoverItem() {
    InteractableObjects::OnHoverItem();
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::aimAtTill);
}

void ShopCashCounter::OnInteract() {
    if (GameController::instance->IsAlreadyPickedItem()) {
        ShowMessage("DROP THE ITEM FIRST");
    } else {
        shop->CheckOut();
    }
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::tapTill);
}

}  // namespace ember
