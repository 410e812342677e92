#include "game/kitchen/items/knives.h"

#include "engine/animation/animator.h"
#include "game/business/recipes/receipy_manager.h"
#include "game/kitchen/dish_step.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kCuttingSeconds = 2;
constexpr float kRestSeconds = 1;

}  // namespace

Routine Knife::cuttingAnimation() {
    Object().Get<Animator>().SetEnabled(true);
    co_await WaitSeconds(kCuttingSeconds);

    Object().Get<Animator>().SetEnabled(false);
    CurrentSpot().ResetIndicator(this);
    co_await WaitSeconds(kRestSeconds);

    ReturnToRack();
    // Only now: taken any sooner, it would be pulled out of the hand again.
    KeepFromAim(false);
}

void ButcherKnife::OnInteract() {
    if (!IsReady()) return;
    const int followed = ReceipyManager::instance->currentReceipyIndex;
    if (followed == Dish::tikka) CompleteStep({Dish::tikka, TikkaStep::takeKnife});
    if (followed == Dish::chops) CompleteStep({Dish::chops, ChopsStep::takeKnife});
    if (CheckCanTake()) PickUp();
}

Routine ButcherKnife::cuttingAnimation() {
    // Its board keeps it from the aim while it cuts, but it is back on its rack at once.
    SetCollidersEnabled(true);
    KeepFromAim(false);
    co_await NextFrame();
    ReturnToRack();
}

}  // namespace ember
