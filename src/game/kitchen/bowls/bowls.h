#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/kitchen/bowls/bowl_parent.h"

namespace ember {

/// The kebab bowl: mince and salt. Its animator stirs the mince.
class Bowl final : public BowlParent {
public:
    int minceMeatKebabCount = 0;
    Ref<SceneObject> mincedMeat;
    bowlOptions bowlStatus = bowlOptions::empty;

private:
    void OnStart() override;
    void OnFrame(float dt) override;

    bowlOptions& Status() override { return bowlStatus; }
    int& Portions() override { return minceMeatKebabCount; }
    void Fill() override;
    void Offer(KitchenItem& held) override;
    Routine MixSalt() override;
    void ShowPortionsLeft(float share) override { mincedMeat->SetLocalScale(Vec3(meatScale * share)); }
    void Clean() override;
    void Grow(float dt);

    float meatScale = 1;
    float meatScaleTransition = -1;  ///< The day's first mince is a second late.
    bool isScalingUp = false;
    Color meatEmissionColor{0};
};

/// The tikka bowl: chicken, paprika, yogurt and salt.
class Bowl2 final : public BowlParent {
public:
    int shishKebabCount = 0;
    Ref<SceneObject> MeatPieces;
    Ref<SceneObject> finalMixingMeat;  ///< Shown while it mixes, with an animator of its own that turns it.
    bowlOptions bowl2Status = bowlOptions::empty;
    bool isPaprikaMixed = false;
    bool isYougurtMixed = false;

    void AddPaprikaInBowl() override { MixIn(isPaprikaMixed); }
    void AddYogurtInBowl() override { MixIn(isYougurtMixed); }

private:
    void OnStart() override;

    bowlOptions& Status() override { return bowl2Status; }
    int& Portions() override { return shishKebabCount; }
    void Fill() override { MeatPieces->SetActive(true); }
    void Offer(KitchenItem& held) override;
    Routine MixSalt() override;
    void ShowPortionsLeft(float share) override { MeatPieces->SetLocalScale(Vec3(meatScale * share)); }
    void Clean() override;
    void ShowMixing(bool mixing) const;

    float meatScale = 1;
    Color meatEmissionColor{0};
};

/// The chops bowl: three spices and two sauces. Its portions are four chops, which the player takes out one by one.
class Bowl3 final : public BowlParent {
public:
    int shishKebabCount = 0;
    Ref<SceneObject> MeatPieces;  ///< The parent of the chops.
    std::vector<Template> muttonChopsPrefab;
    bowlOptions bowl2Status = bowlOptions::empty;
    bool isBlackPapperMixed = false;
    bool isTurmericMixed = false;
    bool isVinegarMixed = false;
    bool isBbqMixed = false;
    Ref<SceneObject> marinationTexture;

    void AddBlackPepperInBowl() override { MixIn(isBlackPapperMixed); }
    void AddTurmaricInBowl() override { MixIn(isTurmericMixed); }
    void AddBbqSauceInBowl() override { MixIn(isBbqMixed); }
    void AddVinegarToBowl() override { MixIn(isVinegarMixed); }

    /// Makes the chops loose things that can be taken, once everything is in and the bowl stands on its spot.
    void OnInteraction();
    /// Makes the chops part of the bowl.
    void OffInteractions() const { SetChopsLoose(false); }
    /// Takes the marinade's tint off a chop.
    static void ResetColour(SceneObject& gObject);

private:
    void OnStart() override { MeatPieces->SetActive(false); }

    bowlOptions& Status() override { return bowl2Status; }
    int& Portions() override { return shishKebabCount; }
    void Fill() override;
    void Offer(KitchenItem& held) override;
    Routine MixSalt() override;
    void Clean() override;
    void OnLifted() override { OffInteractions(); }

    void TurnOnMeat();
    void OfferSpice(KitchenItem& jar);
    void OfferLiquid(KitchenItem& bottle);
    bool HasEveryIngredient() const;
    void SetChopsLoose(bool loose) const;
};

}  // namespace ember
