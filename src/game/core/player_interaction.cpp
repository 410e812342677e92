#include "game/core/player_interaction.h"

#include "engine/application.h"
#include "engine/graphics/outline.h"
#include "engine/physics/physics_world.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "game/core/interactable_objects.h"
#include "game/core/singleton.h"
#include "game/interface/ui_controller.h"

namespace ember {
namespace {

void SetOutline(const InteractableObjects* target, bool on) {
    if (!target) return;
    if (auto* outline = target->Object().TryGet<Outline>()) outline->SetEnabled(on);
}

}  // namespace

void PlayerInteraction::OnCreate() {
    ClaimInstance(*this);
}

void PlayerInteraction::OnStart() {
    GameController::instance->ChangeGameStatus.Subscribe(*this, &PlayerInteraction::StartGame);
}

void PlayerInteraction::OnFrame(float) {
    if (!gameStarted) return;
    const auto hit =
        App().Physics().Raycast(Object().Position(), Object().Forward(), envInteractionDistance, interactionLayers);
    AimAt(hit ? hit->object->TryGet<InteractableObjects>() : nullptr);

    UIController& ui = *UIController::instance;
    // A placement spot has no name, and must not wear that of the thing aimed at before it.
    if (!isAlreadyIntreact() || isTagIndicator()) ui.DisplayHoverObjectName("", false);
    if (isAlreadyIntreact()) return currentInteractingObj->OnHoverItem();

    // With something in the hand the button stays as it was last set, to throw it.
    if (!GameController::instance->currentPicketItem) ui.OnChangeInteraction(InteractIcon::tap, false);
}

void PlayerInteraction::AimAt(InteractableObjects* target) {
    if (target == currentInteractingObj) return;
    SetOutline(currentInteractingObj, false);
    currentInteractingObj = target;
    SetOutline(target, true);
}

void PlayerInteraction::OnInteract() {
    if (currentInteractingObj) {
        // Two presses in one frame share one aim, and the first may have hidden what was aimed at.
        if (currentInteractingObj->Object().IsShown()) currentInteractingObj->OnInteract();
    } else if (InteractableObjects* held = GameController::instance->currentPicketItem) {
        held->ThrowPickedObject();
    }
}

bool PlayerInteraction::isTagIndicator() const {
    return currentInteractingObj && currentInteractingObj->Object().tag == Tag::indicator;
}

}  // namespace ember
