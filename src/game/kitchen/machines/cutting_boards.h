#pragma once

#include "game/kitchen/machines/machines.h"

namespace ember {

/// A machine that works only with the butcher's knife in the hand. It needs its bowl first and its meat second.
class MeatCuttingBoard : public Machines {
public:
    Ref<Indicator> butcherKnife;  ///< The knife's spot.

    void OnInteract() override;

protected:
    virtual void OnKnifeOnMuttonCuttingBoard() = 0;
    /// Sends the knife from the hand back to its rack, and tells the bowl that it is being filled.
    void Cut();

private:
    void OnRunStarted() override { OnKnifeOnMuttonCuttingBoard(); }
};

class ChickenPiecesCuttingBoard1 final : public MeatCuttingBoard {
private:
    std::optional<DishStep> StepOfUse() const override;
    void OnKnifeOnMuttonCuttingBoard() override;
    bool FillsTikkaBowl() const { return requiredItems.at(0).preReqId == StationId::tikkaBowlSpot; }
};

class MuttonChopsCuttingBoard final : public MeatCuttingBoard {
private:
    void OnKnifeOnMuttonCuttingBoard() override;
};

}  // namespace ember
