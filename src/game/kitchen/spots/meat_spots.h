/*
 * Describes the spots that meat passes through, from the marinade bowl over the grill to the
 * plate. Each spot stands for one stage, set by its public index or flag, and the step it reports
 * follows from that stage and not from the item placed. Bowl spots share one base class and skewer
 * spots another, while the subclasses supply the dish and its steps.
 */
#pragma once

#include "game/kitchen/spots/item_spot.h"

/// The spots of the marinade bowls and of what is grilled.
namespace ember {

class BowlSpot : public ItemSpot {
public:
    int bowlIndex = 0;  ///< A BowlStage.

    void ProcessItem() override;

protected:
    BowlSpot(int dish, int atMachine, int onCounter) : ItemSpot({dish, atMachine}), onCounter_{dish, onCounter} {}

    void Place(KitchenItem& item) override;
    // The hook for a subclass that wants something done along with the move. Place calls it after
    // the bowl has been told.
    virtual void Move(KitchenItem& bowl) { bowl.PlaceItem(); }

private:
    void RecordProgress() override;

    // The second step, completed only where bowlIndex is onCounter. The one for the machine is
    // kept by ItemSpot.
    DishStep onCounter_;
};

class BowlIndicator final : public BowlSpot {
public:
    BowlIndicator() : BowlSpot(Dish::kebab, KebabStep::bowlAtMincer, KebabStep::bowlToCounter) {}
};

class Bowl2Indicator final : public BowlSpot {
public:
    Bowl2Indicator() : BowlSpot(Dish::tikka, TikkaStep::bowlAtBoard, TikkaStep::bowlToCounter) {}
};

class Bowl3Indicator final : public BowlSpot {
public:
    Bowl3Indicator() : BowlSpot(Dish::chops, ChopsStep::bowlAtBoard, ChopsStep::bowlToCounter) {}

private:
    void Move(KitchenItem& bowl) override;
};

// Passes no step to ItemSpot, so what a placing reports depends on RecordStage alone.
class SkewerSpot : public ItemSpot {
protected:
    struct Steps {
        int dish;
        int atBowl;
        int onGrill;
        int onPlate;
    };
    static void RecordStage(int stage, const Steps& steps);

private:
    void OnPlaced() override;
};

class SkewerIndicator final : public SkewerSpot {
public:
    int skewerStepsIndex = 0;  ///< A GrillStage.

private:
    void RecordProgress() override {
        // A spot at the grill stage completes skewerOnGrill, and one at the plate stage finishes
        // the dish with kebabOnPlate.
        RecordStage(skewerStepsIndex,
                    {Dish::kebab, KebabStep::skewerToBowl, KebabStep::skewerOnGrill, KebabStep::kebabOnPlate});
    }
};

class TikkaSkewerIndicator final : public SkewerSpot {
public:
    int tikkaSkewerStepsIndex = 0;  ///< A GrillStage.

private:
    void RecordProgress() override {
        RecordStage(tikkaSkewerStepsIndex,
                    {Dish::tikka, TikkaStep::skewerToBowl, TikkaStep::skewerOnGrill, TikkaStep::tikkaOnPlate});
    }
};

class MuttonChopsIndicator final : public ItemSpot {
public:
    static constexpr int kOnPlate = 1;

    bool isInBoxItemIndicator = false;  ///< The raw chop's spot, on the cutting board.
    int index = 0;                      ///< kOnPlate, or anything else on the grill.

private:
    void RecordProgress() override;
    void OnPlaced() override;
};

}  // namespace ember
