/*
 * Seasons a bowl from the jar in the hand and plays the shake as a routine, which frees the spot
 * and racks the jar when it ends.
 */
#include "game/kitchen/items/spice_jars.h"

#include "engine/animation/animator.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/items/pour_triggers.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kShakeSeconds = 2;

}  // namespace

SpiceJar::SpiceJar(MasalaType spice, Seasoning season, std::string_view message) : season_(season), message_(message) {
    itemType = ItemType::masala;
    maslaType = spice;
}

void SpiceJar::OnInteract() {
    if (CheckCanTake()) PickUp();
}

Ref<Referable> SpiceJar::OnAddMasalaToBowl(BowlParent& bowl) {
    // The shake runs for two seconds by itself. The seasoning below does not wait for it, unlike a
    // liquid's, which comes part-way through the pour.
    Ref<Referable> shake = OnAddSaltToMeat();
    (bowl.*season_)();
    return shake;
}

Routine SpiceJar::ProcessSaltAddition() {
    // It comes from the hand without a body, and shakes over the bowl with one.
    SetCollidersEnabled(true);
    KeepFromAim(true);
    Object().Get<Animator>().SetTrigger(PourTrigger::start);
    PlaySound(saltSound);
    co_await WaitSeconds(kShakeSeconds);

    // No wait follows, so the jar is back on its rack before another frame can aim at it.
    KeepFromAim(false);
    Object().Get<Animator>().SetTrigger(PourTrigger::stop);
    CurrentSpot().ResetIndicator(this);
    ReturnToRack();
    ShowMessage(message_);
}

}  // namespace ember
