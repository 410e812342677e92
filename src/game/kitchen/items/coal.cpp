/*
 * Turns a placed bag of coal into a lit grill. The bag is used up and its spot freed after a short
 * wait, then LightGrill changes the looks and sets the flag in KitchenInventory.
 */
#include "game/kitchen/items/coal.h"

#include "game/core/sound_controller.h"
#include "game/kitchen/glow.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kLightingSeconds = 2;

}  // namespace

Routine Coal::AferPlacingCoalBag() {
    isInUse = true;
    KeepFromAim(true);
    CurrentSpot().DecreaseUsedItem();
    openCoals->SetActive(true);
    co_await WaitSeconds(kLightingSeconds);

    CurrentSpot().DisablePlacedItem();
    CurrentSpot().ResetIndicator(this);
    LightGrill();
    isInUse = false;
}

void Coal::LightGrill() const {
    GameSoundController::instance->PlayFiringSound(firingCoalSound);
    SetGlow(*openCoals, kRedGlow);
    coalFirePlace->Get<MeshRenderer>().SetMaterial(coalMaterial);
    // GrilledItem reads this before it offers the grill spot and again before it starts cooking.
    KitchenInventory::instance->isCoalFired = true;
    for (const Ref<SceneObject>& effect : smoke) effect->SetActive(true);
}

}  // namespace ember
