/*
 * Turns a tap on a shelf display into one more unit in the shop's cart. An accepted tap sets
 * isPicking, runs the subclass's OnTaken, then shows the pick, fills the cart and books
 * turnOffAnimation, which lets the next tap through. The meat goods add tutorial progress on hover
 * and on taking.
 */
#include "game/business/shelf_items/shelf_items.h"

#include "game/business/shops/shop.h"
#include "game/core/game_controller.h"
#include "game/core/game_items.h"
#include "game/core/shortcuts.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"

namespace ember {
namespace {

constexpr float kPickSeconds = 0.24f;  ///< Taps that come faster than this are ignored.

}  // namespace

void ShelfItem::OnInteract() {
    if (isPicking || !CheckHandIsFree()) return;
    isPicking = true;
    OnTaken();
    ShowMessage(traits_.message);
    UIController::instance->ShopItemPickedAnimate(itemProps->icon, true);
    shop->AddToCart(itemProps->id);
    CallAfter(kPickSeconds, &ShelfItem::turnOffAnimation);
    GameController::instance->ItemsEvent(traits_.eventName);
}

void ShelfItem::turnOffAnimation() {
    isPicking = false;
    UIController::instance->ShopItemPickedAnimate({}, false);
}

void MeatShelfItem::OnHoverItem() {
    ShelfItem::OnHoverItem();
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::aimAtMeat);
    // The tutorial step above is reported at each hover, but OnHoverOnMeat is called once per
    // display.
    if (isHover) return;
    isHover = true;
    TutorialManager::instance->OnHoverOnMeat();
}

void MeatShelfItem::OnTaken() {
    TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::takeMeat);
}

}  // namespace ember
