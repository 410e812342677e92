/*
 * Gives skewers and chops their own behaviour on the way from bowl to grill to plate. A skewer
 * takes its portion at the bowl, through Paste, and is reset for another round once emptied. A
 * chop is a portion itself: it is counted off the bowl when it goes on the grill, and is destroyed
 * after it reaches its plate.
 */
#include "game/kitchen/items/grilled_meats.h"

#include "engine/animation/animator.h"
#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

constexpr float kPasteSeconds = 3.1f;

}  // namespace

void SkewerParent::OfferBowlSpot() {
    // With an empty bowl no spot is offered, though the skewer is already in the hand.
    if (bowl->HasPortions()) OfferCurrentSpot();
}

Routine SkewerParent::Paste() {
    MeatOnSkewer().SetActive(true);
    Object().Get<Animator>().SetEnabled(true);
    KeepFromAim(true);
    co_await WaitSeconds(kPasteSeconds);

    Object().Get<Animator>().SetEnabled(false);
    CurrentSpot().ResetIndicator(this);
    // The bowl's spot is released before the stage changes, and the stage changes before
    // OnInteract, which then picks the skewer up and offers the grill instead of the bowl.
    currentIndicator = GrillStage::grill;
    KeepFromAim(false);
    OnInteract();
    bowl->ConsumeMinceMeat();
}

void SkewerParent::ResetSkewer() {
    ReturnToKitchen();
    MeatOnSkewer().SetActive(false);
    ShowLook(raw);
    // Grill picks the look from these two flags, so a flag left set would make the next raw
    // portion look cooked. The cooking time needs no reset here, as StartGrilling sets it to 0.
    isKebabCooked = false;
    iskebabOverCooked = false;
    overCookedMarker->SetActive(false);
}

Skewer::Skewer()
    : SkewerParent({.plateName = "KEBAB PLATE",
                    .noPlate = "Kebab Plate Not Available!",
                    .cooked = "KEBAB IS COOKED",
                    .cookedEvent = "kebab_ckd",
                    .overCooked = "KEBAB IS OVER-COOKED",
                    .overCookedEvent = "kebab_Ovrckd"}) {}

void Skewer::OfferBowlSpot() {
    if (bowl->HasPortions()) status = KebabStatus::preCooked;
    SkewerParent::OfferBowlSpot();
}

void Skewer::ResetSkewer() {
    status = KebabStatus::empty;
    SkewerParent::ResetSkewer();
}

SkewerTikka::SkewerTikka()
    : SkewerParent({.plateName = "TIKKA PLATE",
                    .noPlate = "Tikka Plate Not Available!",
                    .cooked = "TIKKA IS COOKED",
                    .cookedEvent = "kebab_ckd",
                    .overCooked = "TIKKA IS OVER-COOKED",
                    .overCookedEvent = "tikka_Ovrckd"}) {}

void SkewerTikka::ShowLook(Look look) {
    // The look is the index into the textures: raw is 0, cooked 1 and over-cooked 2.
    for (const SceneObject* piece : MeatOnSkewer().Children()) SetMeatTexture(*piece, tikkaTextures[look]);
}

MuttonChops::MuttonChops(bool inBox)
    : GrilledItem({.plateName = "CHOPS PLATE",
                   .noPlate = "Chops Plate Not Available!",
                   .cooked = "MUTTON CHOP IS COOKED",
                   .cookedEvent = "Chop_ckd",
                   .overCooked = "MUTTON CHOP IS OVER-COOKED",
                   .overCookedEvent = "Chop_Ovrckd"}),
      isInBox(inBox) {
    answersWhileMoving_ = inBox;
}

void MuttonChops::OnInteract() {
    if (isInBox) {
        KitchenItem::OnInteract();  // NOLINT(bugprone-parent-virtual-call): it is never grilled.
    } else {
        GrilledItem::OnInteract();
    }
}

bool MuttonChops::IsGrillReady() const {
    return bowl->HasPortions() && GrilledItem::IsGrillReady();
}

void MuttonChops::OnPutOnGrill() {
    CurrentSpot().ResetIndicator(this);
    bowl->ConsumeMinceMeat();
    // From here on ShowLook makes the chop's texture its emission map, so the strong marinade
    // colour has to go first.
    Bowl3::ResetColour(Object());
}

}  // namespace ember
