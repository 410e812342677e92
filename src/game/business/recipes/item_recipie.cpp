/*
 * Marks recipe steps as completed when the stock, the box or the first machine shows that their
 * work is done. The recipes that override CheckForCompletedStep name their ingredients and leave
 * the marking to shared helpers. These use the step numbers as indexes without a bounds check, so
 * the list passed in must hold the steps that the recipe names.
 */
#include "game/business/recipes/item_recipie.h"

#include "engine/log.h"
#include "game/business/recipes/receipy_manager.h"
#include "game/core/menu_items.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/machines/machines.h"

namespace ember {
namespace {

using Steps = ItemRecipie::Steps;

bool InStock(int id) {
    return KitchenInventory::instance->IshavingItemInKitchenInventory(id);
}

bool IsFirstMachineReady() {
    return KitchenInventory::instance->Machines.at(0)->CheckRequiredItemsInMachine();
}

// Completes the step together with the prerequisites it lists. A false condition leaves earlier
// marks as they are.
void MarkIf(bool done, Steps steps, int step) {
    if (!done) return;
    steps[step].isCompleted = true;
    ItemRecipie::CheckAllPreviuosBool(steps, step);
}

/// Every recipe but the kebab's opens with buying the goods and bringing the box home.
void MarkShopping(bool inStock, Steps steps) {
    // Needs both the goods in stock and the box in the kitchen; goods alone complete the purchase
    // below but not this step.
    MarkIf(inStock && ReceipyManager::IsBoxPlaced(), steps, MachineDishStep::bringBox);
    MarkIf(inStock, steps, MachineDishStep::buy);
}

void MarkDrink(int ingredient, Steps steps) {
    // Set directly, not through MarkIf, so the prerequisites of this step are left as they are.
    if (IsFirstMachineReady()) steps[MachineDishStep::ingredient].isCompleted = true;
    MarkShopping(InStock(ingredient), steps);
}

}  // namespace

void ItemRecipie::CheckAllPreviuosBool(Steps receipySteps, int curReceipyIndex) {
    // Goes one level deep: if step 3 lists 2 and step 2 lists 1, completing 3 marks 2 but not 1.
    for (const int step : receipySteps[curReceipyIndex].preReqIndex) receipySteps[step].isCompleted = true;
}

void SaladRecipie::CheckForCompletedStep(Steps steps) {
    const bool inStock = KitchenInventory::instance->isHavingAllSaladVeges();
    if (inStock && ReceipyManager::IsBoxPlaced()) LogDeveloper("True");
    MarkShopping(inStock, steps);
}

void BreadRecipie::CheckForCompletedStep(Steps steps) {
    MarkShopping(InStock(ItemId::wheat), steps);
}

void juiceRecipie::CheckForCompletedStep(Steps steps) {
    MarkDrink(ItemId::orange, steps);
}

void CoffeeRecipie::CheckForCompletedStep(Steps steps) {
    MarkDrink(ItemId::coffeeBeans, steps);
}

void TikkaRecipie::CheckForCompletedStep(Steps steps) {
    MarkIf(InStock(ItemId::yogurt), steps, TikkaStep::buyYogurt);
    MarkShopping(InStock(ItemId::chickenPieces), steps);
}

void MuttonChopsRecipie::CheckForCompletedStep(Steps steps) {
    MarkIf(InStock(ItemId::vinegar), steps, ChopsStep::chopOnGrill);
    MarkIf(InStock(ItemId::bbqSauce), steps, ChopsStep::sauces);
    MarkIf(IsFirstMachineReady(), steps, ChopsStep::chopsOnBoard);
    MarkShopping(InStock(ItemId::muttonChops), steps);
}

}  // namespace ember
