#include "game/kitchen/items/drinks.h"

#include "engine/animation/animator.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kFillSeconds = 3.1f;

}  // namespace

Routine DrinkContainer::Fill() {
    if (currentIndicator == atStation) {
        // The machine stops a moment before the drink is done, and offers it to the aim again.
        isInUse = true;
        ShowDrink(true);
        KeepFromAim(true);
        co_await WaitSeconds(kFillSeconds);
        KeepFromAim(false);
        isInUse = false;
    }
    CurrentSpot().ResetIndicator(this);
    currentIndicator = filled;
    ShowMessage(readyMessage_);
}

void DrinkContainer::OnResetItem() {
    DishContainer::OnResetItem();
    ShowDrink(false);
}

void Glass::ShowDrink(bool show) {
    juice->SetActive(show);
    Object().Get<Animator>().SetBool(kPlay, show);
}

void Mug::ShowDrink(bool show) {
    coffeeFilling->SetActive(show);
    // Hidden, the coffee's animator starts over: it only has to be on.
    if (show) coffeeFilling->Get<Animator>().SetEnabled(true);
}

}  // namespace ember
