/*
 * Runs a kitchen machine from the tap to the end of its work. Spots report through
 * OnCompletePreReq and OnUndoPreReq, which set the isCompleted flags, and a tap is refused while
 * one of these is false. An accepted tap completes the recipe step, if there is one, and starts a
 * routine that begins work on the spots, waits, and then winds them down for the next run.
 */
#include "game/kitchen/machines/machines.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "game/core/game_items.h"
#include "game/core/shortcuts.h"
#include "game/core/sound_controller.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kRunSeconds = 3;

// Each requirement must have its spot assigned, but the spot may be without an item, hence the
// null test here and in the spot's own methods.
void BeginWork(const PreRequisites& required) {
    Indicator& spot = *required.preReqIndicater;
    spot.KeepPlacedItemFromAim(true);
    spot.ProcessItem();
    if (!required.isUsableItem) return;
    spot.DecreaseUsedItem();
    if (spot.placedItem) spot.placedItem->isInUse = true;
}

void EndWork(PreRequisites& required) {
    Indicator& spot = *required.preReqIndicater;
    if (required.isUsableItem) {
        if (spot.placedItem) spot.placedItem->isInUse = false;
        // Hiding comes first because ResetIndicator clears placedItem. The reset also has the spot
        // call OnUndoPreReq on its machine, which clears isCompleted, so this branch does not do
        // it itself.
        spot.DisablePlacedItem();
        spot.ResetIndicator(nullptr);
    } else {
        // The spot stays occupied and sends no OnUndoPreReq, so the flag is cleared directly.
        required.isCompleted = false;
        spot.KeepPlacedItemFromAim(false);
    }
}

}  // namespace

void Machines::OnInteract() {
    PlaySound(machineIntractButtonSound);
    // With the flags true, false, false, the message names the second item only. A machine without
    // requirements starts at once.
    const auto missing = std::ranges::find(requiredItems, false, &PreRequisites::isCompleted);
    if (missing != requiredItems.end()) {
        ShowMessage("Please Place, " + missing->preReqName + " is Missing!");
        return;
    }
    if (const std::optional<DishStep> step = StepOfUse()) CompleteStep(*step);
    StartRoutine(OnProcessMachine());
}

std::optional<DishStep> Machines::StepOfUse() const {
    switch (itemProps->id) {
        case StationId::mincer: return DishStep{Dish::kebab, KebabStep::mince};
        case StationId::saladBoard: return DishStep{Dish::salad, SaladStep::cut};
        case StationId::breadMachine: return DishStep{Dish::bread, MachineDishStep::run};
        case StationId::juicer: return DishStep{Dish::juice, MachineDishStep::run};
        case StationId::coffeeMachine: return DishStep{Dish::coffee, MachineDishStep::run};
        case StationId::meatBoard: break;
        default: return std::nullopt;
    }
    // A meat board serves two dishes, and its first requirement tells which: 40 gives the tikka
    // cut, 46 the chops cut. On an empty list at() throws.
    switch (requiredItems.at(0).preReqId) {
        case StationId::spareTikkaSpot: return DishStep{Dish::tikka, TikkaStep::cut};
        case StationId::chopsBowlSpot: return DishStep{Dish::chops, ChopsStep::cut};
        default: return std::nullopt;
    }
}

void Machines::SetCompleted(int id, bool completed) {
    // Only the first entry with this id changes, and an unknown id is ignored, so an id must not
    // occur twice in one machine.
    const auto required = std::ranges::find(requiredItems, id, &PreRequisites::preReqId);
    if (required != requiredItems.end()) required->isCompleted = completed;
}

Routine Machines::OnProcessMachine() {
    std::ranges::for_each(requiredItems, BeginWork);
    OnRunStarted();
    SetRunning(true);
    UIController::instance->StartVibration();
    GameSoundController::instance->PlayMachineSound(machineSound);
    ReportEvent(itemProps->firebaseEventName, "machineName");
    co_await WaitSeconds(kRunSeconds);

    SetRunning(false);
    std::ranges::for_each(requiredItems, EndWork);
}

void Machines::SetRunning(bool running) {
    KeepFromAim(running);
    if (processingItems) processingItems->SetActive(running);
    if (auto* animator = Object().TryGet<Animator>()) animator->SetEnabled(running);
}

bool MinceMachine::CheckRequiredItemsInMachine() const {
    // One filled spot is enough here, whereas OnInteract needs them all.
    return std::ranges::any_of(requiredItems, &PreRequisites::isCompleted);
}

}  // namespace ember
