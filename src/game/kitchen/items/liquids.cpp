/*
 * Plays a pour as a timed routine, started when a bowl takes the liquid. ingridientStatus marks
 * the pour as running and bars a pick-up meanwhile. The routine tells the bowl part-way through,
 * then frees the spot and switches the object off.
 */
#include "game/kitchen/items/liquids.h"

#include <functional>

#include "engine/animation/animator.h"
#include "game/core/game_items.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/items/pour_triggers.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kPourSeconds = 1.5f;
constexpr float kLingerSeconds = 1;

}  // namespace

Liquid::Liquid(IngridientType liquid, Addition add, std::string_view message) : add_(add), message_(message) {
    itemType = ItemType::ingridient;
    ingridientsType = liquid;
}

void Liquid::OnInteract() {
    if (!CheckCanTake() || ingridientStatus != IngridientState::DoneAnimation) return;
    PickUp();
    CurrentSpot().ResetIndicator(this);
}

Ref<Referable> Liquid::OnAddIngredientsToBowl(BowlParent& /*acceptingBowl*/) {
    Ref<Referable> pour = OnAddYogurtToMeat();
    KitchenInventory::instance->DecreaseKitchenBuyableItem(itemProps->id);
    return pour;
}

Routine Liquid::ProcessYogurtAddition() {
    // It comes from the hand without a body, and pours over the bowl with one.
    SetCollidersEnabled(true);
    KeepFromAim(true);
    ingridientStatus = IngridientState::animationRunning;
    Object().Get<Animator>().SetTrigger(PourTrigger::start);
    PlaySound(pourSound);
    co_await WaitSeconds(kPourSeconds);

    Object().Get<Animator>().SetTrigger(PourTrigger::stop);
    // The bowl gets its addition 1.5 seconds into the pour, while the spot stays taken for another
    // second, until 2.5.
    std::invoke(add_, *bowl);
    co_await WaitSeconds(kLingerSeconds);

    KeepFromAim(false);
    CurrentSpot().ResetIndicator(this);
    // Without this, OnInteract would refuse the object for good, even after it was made active
    // again.
    ingridientStatus = IngridientState::DoneAnimation;
    Object().SetActive(false);
    Object().SetLocalRotation(kNoRotation);
    ShowMessage(message_);
}

}  // namespace ember
