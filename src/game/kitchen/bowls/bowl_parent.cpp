#include "game/kitchen/bowls/bowl_parent.h"

#include "game/core/shortcuts.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kPortionPauseSeconds = 1.5f;

}  // namespace

void BowlParent::OnInteract() {
    // While something pours in, the aim does not offer it; but a second press in the frame of the pour shares its aim.
    if (!IsReady() || pour_) return;
    if (KitchenItem* held = HeldItem()) {
        Offer(*held);
    } else if (!GameController::instance->IsAlreadyPickedItem() && isPickableItem) {
        Lift();
    }
}

void BowlParent::Lift() {
    OnLifted();
    PickUp();
    isPlacedRight = false;
    for (const Ref<Indicator>& spot : indicator) spot->ResetIndicator(this);
    CurrentSpot().EnableIndicator();
}

void BowlParent::ProcessMinceMeat() {
    if (currentIndicator == BowlStage::onCounter) {
        ShowMessage("Now Put Coals");
        return;
    }
    Fill();
    currentIndicator = BowlStage::onCounter;
}

void BowlParent::OnPlacingBowl() {
    if (currentIndicator != BowlStage::atMachine && Status() == bowlOptions::underMinceMachine) {
        Status() = bowlOptions::filledAndPlaced;
    }
}

void BowlParent::Accept(KitchenItem& held, bool alreadyIn, std::optional<DishStep> step) {
    if (alreadyIn) return;
    if (Status() != bowlOptions::filledAndPlaced) {
        ShowMessage("First Add Meat");
        return;
    }
    // One that has been lifted may lie anywhere, on its side or upside down, with the place that a jar or bottle
    // pours from inside the counter or under the floor.
    if (!isPlacedRight) {
        ShowMessage("First Place Bowl");
        return;
    }
    if (step) CompleteStep(*step);
    if (held.itemType == ItemType::masala) {
        pour_ = held.OnAddMasalaToBowl(*this);
        held.MasalaItemPlace(*maslaPlasedPostion);
    } else {
        pour_ = held.OnAddIngredientsToBowl(*this);
        held.IngredientsItemsPlaced(*maslaPlasedPostion);
    }
    StartRoutine(KeepWhilePoured());
}

Routine BowlParent::KeepWhilePoured() {
    SetTappable(false);
    while (pour_) co_await NextFrame();
    SetTappable(true);
}

void BowlParent::MixIn(bool& ingredient) {
    ingredient = true;
    MixingAnimtionRun();
}

void BowlParent::FinishMixing() {
    Status() = bowlOptions::readyToCook;
    Portions() = kPortions;
    SetTappable(true);
    ReportEvent("MixSalt_inmince", "Mixing");
}

void BowlParent::ConsumeMinceMeat() {
    StartRoutine(KeepAWhile(kPortionPauseSeconds));
    if (--Portions() > 0) {
        ShowPortionsLeft(static_cast<float>(Portions()) / kPortions);
    } else {
        Empty();
    }
}

void BowlParent::Empty() {
    Status() = bowlOptions::empty;
    isSaltMixed = false;
    ShowPortionsLeft(1);
    Clean();
    // It may have been lifted while a skewer took its last portion: the spot on offer has to change with it.
    if (IsHeld()) CurrentSpot().Object().SetActive(false);
    currentIndicator = BowlStage::atMachine;
    if (IsHeld()) CurrentSpot().EnableIndicator();
}

Routine BowlParent::KeepAWhile(float seconds) {
    SetTappable(false);
    co_await WaitSeconds(seconds);
    SetTappable(true);
}

void BowlParent::SetTappable(bool tappable) {
    routinesKeepingIt_ += tappable ? -1 : 1;
    KeepFromAim(routinesKeepingIt_ > 0);
}

}  // namespace ember
