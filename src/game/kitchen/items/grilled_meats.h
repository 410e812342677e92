#pragma once

#include "game/kitchen/items/grilled_item.h"

namespace ember {

/// Takes one portion at its bowl, and goes back to its rack afterwards. Its first child is the meat, and its animator
/// puts the meat on.
class SkewerParent : public GrilledItem {
protected:
    using GrilledItem::GrilledItem;

    void OfferBowlSpot() override;
    virtual void ResetSkewer();
    SceneObject& MeatOnSkewer() const { return Object().Child(0); }

private:
    void OnPutAtBowl() override { StartRoutine(Paste()); }
    void OnEmptied() override { ResetSkewer(); }
    Routine Paste();
};

class Skewer final : public SkewerParent {
public:
    enum class KebabStatus { empty, preCooked, prefectCooked, overCooked };

    Skewer();

    Looks kebabTextures;
    KebabStatus status = KebabStatus::empty;

private:
    void OfferBowlSpot() override;
    void ResetSkewer() override;
    void ShowLook(Look look) override { SetMeatTexture(MeatOnSkewer(), kebabTextures[look]); }
};

/// The pieces of chicken are the children of its meat.
class SkewerTikka final : public SkewerParent {
public:
    enum class KebabStatus1 { preCooked, prefectCooked, overCooked };

    SkewerTikka();

    Looks tikkaTextures;
    KebabStatus1 status = KebabStatus1::preCooked;

private:
    void ShowLook(Look look) override;
};

/// A chop from the marinade bowl, which starts at the grill stage and is used up on its plate.
class MuttonChops final : public GrilledItem {
public:
    enum class ChopsStatus { preCooked, prefectCooked, overCooked };

    /// The raw meat that comes out of the grocery box is a chop too, but only ever goes on the cutting board.
    explicit MuttonChops(bool inBox = false);

    Looks tikkaTextures;
    ChopsStatus status = ChopsStatus::preCooked;
    const bool isInBox;

    void OnInteract() override;

private:
    bool IsGrillReady() const override;
    void OnPutOnGrill() override;
    void ShowLook(Look look) override { SetMeatTexture(Object(), tikkaTextures[look]); }
    void OnEmptied() override { ResetChops(); }
    void ResetChops() const { Object().Destroy(); }
};

}  // namespace ember
