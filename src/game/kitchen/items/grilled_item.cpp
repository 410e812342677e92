/*
 * Takes meat through the stages bowl, grill and plate, with currentIndicator holding the stage.
 * OnInteract picks the meat up, stops the grilling and offers a spot; KebabProcessing does the
 * stage's work once it is put down. On the grill, OnFrame adds to kebabCookingTime, from which the
 * look, the messages and the plate's rating follow. Subclasses supply the texts, the textures and
 * what happens once the meat is gone.
 */
#include "game/kitchen/items/grilled_item.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/delivered_item_prop.h"
#include "game/kitchen/items/plates.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kHandOverSeconds = 1;

}  // namespace

void GrilledItem::OnInteract() {
    if (!CheckCanTake()) return;
    PickUp();
    SetGrilling(false);
    switch (currentIndicator) {
        case GrillStage::bowl: OfferBowlSpot(); break;
        case GrillStage::grill: OfferGrillSpot(); break;
        default: OfferPlateSpot();
    }
}

bool GrilledItem::IsGrillReady() const {
    return KitchenInventory::instance->isCoalFired;
}

void GrilledItem::OfferGrillSpot() {
    if (IsGrillReady()) {
        OfferCurrentSpot();
    } else {
        ShowMessage("Coals Are Not Placed!");
    }
}

void GrilledItem::OfferPlateSpot() {
    if (!KitchenInventory::instance->CanPlaceItemInPlate(texts_.plateName)) {
        ShowMessage(texts_.noPlate);
        // The meat is already in the hand by now. It stays there, and the grill spot is not
        // released.
        return;
    }
    CurrentSpot().EnableIndicator();
    indicator[GrillStage::grill]->ResetIndicator(this);
}

Routine GrilledItem::KebabProcessing() {
    if (currentIndicator == GrillStage::bowl) {
        OnPutAtBowl();
    } else if (currentIndicator == GrillStage::grill) {
        if (KitchenInventory::instance->isCoalFired) StartGrilling();
    } else {
        KeepFromAim(true);
        co_await WaitSeconds(kHandOverSeconds);
        HandOver();
    }
}

void GrilledItem::StartGrilling() {
    OnPutOnGrill();
    // The stage moves on while the meat still lies on the grill, so that the next pick-up offers
    // the plate. OnPutOnGrill has to run first, because MuttonChops releases the current spot in
    // it.
    currentIndicator = GrillStage::plate;
    kebabCookingTime = 0;
    SetGrilling(true);
    PlaySound(sizzleSound);
}

void GrilledItem::SetGrilling(bool grilling) {
    isCookingKebab = grilling;
    Canvas->SetEnabled(grilling);
    cookingSmoke->SetActive(grilling);
}

void GrilledItem::OnFrame(float dt) {
    KitchenItem::OnFrame(dt);
    if (isCookingKebab) Grill(dt);
}

void GrilledItem::Grill(float dt) {
    kebabCookingTime += dt;
    // After 10 seconds the timer is at 10 / 25 = 0.4; from 25 seconds on it stays full.
    timerImage->fillAmount = Clamp01(kebabCookingTime / kTimerSeconds);

    const int rating = CalculatePlayerRatingPoints();
    // The two flags are set once and stay set, so each announcement is made once per grilling, not
    // every frame.
    if (rating != DishRating::raw && !isKebabCooked) {
        isKebabCooked = true;
        Announce(texts_.cooked, texts_.cookedEvent);
    }
    if (rating == DishRating::overCooked && !iskebabOverCooked) {
        iskebabOverCooked = true;
        Announce(texts_.overCooked, texts_.overCookedEvent);
        overCookedMarker->SetActive(true);
    }
    ShowLook(iskebabOverCooked ? overCooked : isKebabCooked ? cooked : raw);
}

void GrilledItem::Announce(std::string_view message, std::string_view eventName) const {
    PlaySound(cookedKebabSound);
    ShowMessage(message);
    ReportEvent(eventName, "kebab");
}

int GrilledItem::CalculatePlayerRatingPoints() const {
    const float best = KitchenInventory::instance->kebabCookingTime;
    // With a best time of 15, meat is raw up to and including 10 seconds, well done up to and
    // including 20, and over-cooked after that.
    if (kebabCookingTime > best + kWellDoneMargin) return DishRating::overCooked;
    return kebabCookingTime > best - kWellDoneMargin ? DishRating::wellDone : DishRating::raw;
}

void GrilledItem::HandOver() {
    // If the plate has been taken away meanwhile, the meat is lost.
    if (auto* plate = dynamic_cast<GrillPlate*>(KitchenInventory::instance->GetRequiredCutlery(texts_.plateName))) {
        // The time stopped counting when the meat was picked up, so carrying it and the wait
        // before this do not change the rating.
        plate->OnPlaceKabab(CalculatePlayerRatingPoints());
    }
    CurrentSpot().ResetIndicator(this);
    OnEmptied();
}

void GrilledItem::SetMeatTexture(const SceneObject& meat, const TexturePtr& texture) {
    Material& material = meat.Get<MeshRenderer>().OwnMaterial();
    material.mainTexture = texture;
    // The emission map follows the look too, so the glow shows the same texture as the surface.
    material.emissionMap = texture;
}

}  // namespace ember
