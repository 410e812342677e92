/*
 * Fills, seasons and empties the mince bowl. Fill shows the mince at a hundredth of unit scale,
 * and OnFrame grows it to the size that OnStart saved. MixSalt stirs it and turns it red; Clean
 * hides it and puts back the saved glow.
 */
#include "engine/animation/animator.h"
#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/glow.h"

namespace ember {
namespace {

constexpr float kStirSeconds = 2;
constexpr float kFirstMinceScale = 0.01f;

}  // namespace

void Bowl::OnStart() {
    mincedMeat->SetActive(false);
    meatScale = mincedMeat->LocalScale().x;
    meatEmissionColor = GlowOf(*mincedMeat);
}

void Bowl::OnFrame(float dt) {
    BowlParent::OnFrame(dt);
    if (isScalingUp) Grow(dt);
}

void Bowl::Fill() {
    mincedMeat->SetActive(true);
    mincedMeat->SetLocalScale(Vec3(kFirstMinceScale));
    isScalingUp = true;
}

void Bowl::Grow(float dt) {
    // Starts from the current scale, not the first one, so the growth speeds up. At 0.25 s a frame
    // the factors are 0, 0.25, 0.5, 0.75 and 1, and the fifth frame ends it.
    mincedMeat->SetLocalScale(Lerp(mincedMeat->LocalScale(), Vec3(meatScale), meatScaleTransition));
    meatScaleTransition += dt;
    if (meatScaleTransition <= 1) return;
    isScalingUp = false;
    meatScaleTransition = 0;
    ShowPortionsLeft(1);
    bowlStatus = bowlOptions::underMinceMachine;
}

void Bowl::Offer(KitchenItem& held) {
    if (held.itemType != ItemType::masala) {
        CheckHandIsFree();
    } else if (held.maslaType == MasalaType::salt) {
        Accept(held, isSaltMixed, DishStep{Dish::kebab, KebabStep::salt});
    }
}

Routine Bowl::MixSalt() {
    Object().Get<Animator>().SetEnabled(true);
    SetTappable(false);
    co_await WaitSeconds(kStirSeconds);

    SetGlow(*mincedMeat, kRedGlow);
    Object().Get<Animator>().SetEnabled(false);
    FinishMixing();
}

void Bowl::Clean() {
    mincedMeat->SetActive(false);
    SetGlow(*mincedMeat, meatEmissionColor);
}

}  // namespace ember
