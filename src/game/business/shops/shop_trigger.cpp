/*
 * Passes the player's walking in and out on to the shop, with a door sound each way and tutorial
 * progress on entry. Leaving with nothing in hand also calls boxNotPicked.
 */
#include "game/business/shops/shop_trigger.h"

#include "game/business/shops/shop.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "game/core/shortcuts.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"

namespace ember {

void ShopTrigger::OnTriggerEnter(SceneObject& other) {
    if (other.tag != Tag::player) return;
    PlaySound(doorOpenSound);
    // Must stay ahead of the first use of shop, which the own stall's trigger does not have.
    if (isOwnStall) return;
    shop->OnPlayerEnter();
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::enterShop);
    TutorialManager::instance->nextHalftFootMarks->SetActive(false);
}

void ShopTrigger::OnTriggerExit(SceneObject& other) {
    if (other.tag != Tag::player) return;
    PlaySound(doorCloseSound);
    if (isOwnStall) return;
    shop->OnPlayerExit();
    if (!GameController::instance->currentPicketItem) UIController::instance->boxNotPicked();
}

}  // namespace ember
