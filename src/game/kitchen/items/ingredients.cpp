/*
 * Completes the kebab's meat step only when the pick-up can go ahead.
 */
#include "game/kitchen/items/ingredients.h"

#include "game/kitchen/dish_step.h"

namespace ember {

void Meat::OnInteract() {
    if (!CheckCanTake()) return;
    CompleteStep({Dish::kebab, KebabStep::takeMeat});
    KitchenItem::OnInteract();
}

}  // namespace ember
