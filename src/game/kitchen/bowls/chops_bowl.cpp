/*
 * Prepares mutton chops in the marinade bowl. Fill shows the pieces after a cutting delay, Offer
 * sorts what the player holds into spices and liquids, and each ingredient that is accepted has a
 * flag of its own. MixSalt goes ahead only when all five flags are set; it then tints the chops
 * and lets them loose through OnInteraction.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/bowls/bowls.h"

namespace ember {
namespace {

constexpr float kCuttingSeconds = 3;
constexpr float kSoakSeconds = 2;
constexpr float kMixSeconds = 2;
const Color kMarinatedGlow{1, 0, 1, 1};
/// White, but faint: on the grill the chop's whole texture is its emission map, and full white would make it a lamp.
const Color kGrillingGlow{0.06f, 0.06f, 0.06f, 1};

void Tint(const SceneObject& chop, const Color& glow) {
    chop.Get<MeshRenderer>().OwnMaterial().emissionColor = glow;
}

}  // namespace

void Bowl3::Fill() {
    OffInteractions();
    CallAfter(kCuttingSeconds, &Bowl3::TurnOnMeat);
}

void Bowl3::TurnOnMeat() {
    MeatPieces->SetActive(true);
    // The chops become children of MeatPieces, which MixSalt and SetChopsLoose walk through later.
    // The prefab list needs an entry for every index below kPortions.
    for (int i = 0; i < kPortions; ++i) Object().GetScene().Spawn(muttonChopsPrefab.at(i), *MeatPieces);
}

void Bowl3::Offer(KitchenItem& held) {
    switch (held.itemType) {
        case ItemType::masala: OfferSpice(held); break;
        case ItemType::ingridient: OfferLiquid(held); break;
        case ItemType::other: CheckHandIsFree();
    }
}

void Bowl3::OfferSpice(KitchenItem& jar) {
    switch (jar.maslaType) {
        case MasalaType::salt: Accept(jar, isSaltMixed, DishStep{Dish::chops, ChopsStep::salt}); break;
        case MasalaType::tarmarik: Accept(jar, isTurmericMixed, DishStep{Dish::chops, ChopsStep::turmeric}); break;
        case MasalaType::blackPepper:
            Accept(jar, isBlackPapperMixed, DishStep{Dish::chops, ChopsStep::blackPepper});
            break;
        default: ShowMessage("Not this dish Spices!");
    }
}

void Bowl3::OfferLiquid(KitchenItem& bottle) {
    switch (bottle.ingridientsType) {
        // Unlike the spices, the sauces are accepted without a DishStep: the recipe has one step
        // for both, and MixSalt reports it.
        case IngridientType::BbqSauce: Accept(bottle, isBbqMixed); break;
        case IngridientType::Vinegar: Accept(bottle, isVinegarMixed); break;
        default: ShowMessage("Not this dish ingridient!"); LogDeveloper("add sahi masla");
    }
}

bool Bowl3::HasEveryIngredient() const {
    return isSaltMixed && isBlackPapperMixed && isTurmericMixed && isVinegarMixed && isBbqMixed;
}

Routine Bowl3::MixSalt() {
    // The marinade shows as soon as both sauces are in, even while spices are missing.
    if (isBbqMixed && isVinegarMixed) marinationTexture->SetActive(true);
    // With four of the five in, the routine ends here. The flags keep their values, so the
    // ingredients may come in any order.
    if (!HasEveryIngredient()) co_return;
    CompleteStep({Dish::chops, ChopsStep::sauces});
    co_await WaitSeconds(kSoakSeconds);

    SetTappable(false);
    co_await WaitSeconds(kMixSeconds);

    for (const SceneObject* chop : MeatPieces->Children()) Tint(*chop, kMarinatedGlow);
    ShowMessage("Mutton Chop is ready to cook");
    FinishMixing();
    OnInteraction();
}

void Bowl3::OnInteraction() {
    // Chops in a bowl that is not placed right stay fixed, even when they are fully marinated.
    if (HasEveryIngredient() && isPlacedRight) SetChopsLoose(true);
}

// Kinematic is the opposite of loose: a fixed chop ignores gravity and has no collider to hit.
void Bowl3::SetChopsLoose(bool loose) const {
    for (const SceneObject* chop : MeatPieces->Children()) {
        chop->Get<BoxCollider>().SetEnabled(loose);
        auto& body = chop->Get<RigidBody>();
        body.SetUseGravity(loose);
        body.SetKinematic(!loose);
    }
}

void Bowl3::ResetColour(SceneObject& gObject) {
    // Replaces the marinade's glow when MuttonChops goes on the grill.
    Tint(gObject, kGrillingGlow);
}

void Bowl3::Clean() {
    isBlackPapperMixed = isTurmericMixed = isVinegarMixed = isBbqMixed = false;
    marinationTexture->SetActive(false);
}

}  // namespace ember
