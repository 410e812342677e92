/*
 * Runs a shop visit from door to paid cart. Shelf goods fill cartItems, CheckOut passes it to the
 * interface with a callback, and OnCheckoutComplete then puts out the box, hands the goods to the
 * kitchen inventory and empties the cart. The three shops differ only in the traits their
 * constructors pass: name, panel function and event names.
 */
#include "game/business/shops/shop.h"

#include "engine/log.h"
#include "game/core/shortcuts.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {

ButcherShop::ButcherShop()
    : Shop({"Butcher", &UIController::InButcherShop, "ButcherEnter", "ButcherExit", "Butcher_sp_co", "P_Butcher"}) {}

GroceryShop::GroceryShop()
    : Shop({"Grocery", &UIController::inGroceryShop, "GroceryEnter", "GroceryExit", "Grocery_sp_co", "P_grocery"}) {}

VeggiesShop::VeggiesShop()
    : Shop({"Veggie", &UIController::inVegeShop, "VegeEnter", "VegeExit", "Vege_sp_co", "P_vege"}) {}

void Shop::AddToCart(int id) {
    // Stays on from the first unit until OnCheckoutComplete switches it off.
    pointingOnCashCounter->SetActive(true);
    ++cartItems[id];
}

void Shop::RemoveFromCart(int id) {
    // An id that is not in the cart is ignored.
    if (int* count = cartItems.Find(id)) --*count;
}

void Shop::CheckOut() {
    UIController::instance->OnCheckoutFromShop(cartItems, [this] { OnCheckoutComplete(); });
    ReportEvent(traits_.checkoutEvent, "Shop");
}

void Shop::OnCheckoutComplete() {
    PutOutBox();
    // Must come before Clear, or the inventory would be handed an empty cart.
    KitchenInventory::instance->UpdateKitchenBuyableItems(cartItems);
    cartItems.Clear();
    UIController::instance->UpdatePreparationStatus(shopName);
    if (shopName == "Butcher") LogDeveloper("Event Called: ---");
    ReportEvent(traits_.purchaseEvent, "Whenbuying");
    pointingOnCashCounter->SetActive(false);
}

void Shop::PutOutBox() {
    cartBoxRef->Object().SetActive(true);
    cartBoxRef->EnablePointingBox();
    cartBoxRef->Object().MoveTo(*boxSpawnPoint);
    cartBoxRef->IsInKitchen(false);
}

void Shop::OnPlayerEnter() {
    (*UIController::instance.*traits_.showPanel)(true);
    PlaySound(doorEnterSound);
    ReportEvent(traits_.enterEvent, "door");
}

void Shop::OnPlayerExit() {
    (*UIController::instance.*traits_.showPanel)(false);
    PlaySound(doorExitSound);
    ReportEvent(traits_.exitEvent, "door");
}

}  // namespace ember
