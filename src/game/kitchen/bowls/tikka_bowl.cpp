/*
 * Mixes tikka chicken from yoghurt, salt and paprika, in any order. Offer passes each to Accept
 * with its own flag and recipe step, and MixSalt returns early until all three flags are set. The
 * stirring is shown by a second object, finalMixingMeat, and OnStart saves the glow that Clean
 * puts back on both.
 */
#include "engine/animation/animator.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/glow.h"

namespace ember {
namespace {

constexpr float kSoakSeconds = 2;
constexpr float kMixSeconds = 2;

}  // namespace

void Bowl2::OnStart() {
    MeatPieces->SetActive(false);
    meatScale = MeatPieces->LocalScale().x;
    meatEmissionColor = GlowOf(*MeatPieces);
}

void Bowl2::Offer(KitchenItem& held) {
    if (held.itemType == ItemType::other) {
        CheckHandIsFree();
    } else if (held.itemType == ItemType::ingridient) {
        // Other ingredients are ignored without a message, as are spices that match neither branch
        // below.
        if (held.ingridientsType != IngridientType::Yougert) return;
        Accept(held, isYougurtMixed, DishStep{Dish::tikka, TikkaStep::yogurt});
    } else if (held.maslaType == MasalaType::salt) {
        Accept(held, isSaltMixed, DishStep{Dish::tikka, TikkaStep::salt});
    } else if (held.maslaType == MasalaType::paprika) {
        Accept(held, isPaprikaMixed, DishStep{Dish::tikka, TikkaStep::paprika});
    }
}

Routine Bowl2::MixSalt() {
    if (!isSaltMixed || !isPaprikaMixed || !isYougurtMixed) co_return;
    co_await WaitSeconds(kSoakSeconds);

    ShowMixing(true);
    // Tapping is turned off only now, so the soak before it leaves it unchanged.
    SetTappable(false);
    co_await WaitSeconds(kMixSeconds);

    SetGlow(*MeatPieces, kRedGlow);
    SetGlow(*finalMixingMeat, kRedGlow);
    ShowMixing(false);
    ShowMessage("Tikka is ready to cook");
    FinishMixing();
}

void Bowl2::ShowMixing(bool mixing) const {
    finalMixingMeat->SetActive(mixing);
    finalMixingMeat->Get<Animator>().SetEnabled(mixing);
}

void Bowl2::Clean() {
    MeatPieces->SetActive(false);
    isPaprikaMixed = isYougurtMixed = false;
    SetGlow(*MeatPieces, meatEmissionColor);
    SetGlow(*finalMixingMeat, meatEmissionColor);
}

}  // namespace ember
