#pragma once

#include <optional>

#include "engine/log.h"
#include "game/kitchen/dish_step.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {

/// The spot of one kind of item. It takes whatever is in the hand: only the held item's next spot is ever shown.
class ItemSpot : public Indicator {
public:
    void OnInteract() final;

protected:
    ItemSpot() = default;
    /// `step` is completed by every placing.
    explicit ItemSpot(DishStep step) : step_(step) {}

    /// Reports whatever else the placing achieves, before the spot takes the item.
    virtual void RecordProgress() {}
    /// Moves the item, which the spot has just taken, into place.
    virtual void Place(KitchenItem& item) { item.PlaceItem(); }
    /// The item is on its way.
    virtual void OnPlaced() {}

    /// Calls `operation` on the placed item, if it is of the operation's kind.
    template <class Kind, class Operation>
    void Tell(Operation Kind::*operation) const {
        if (Kind* item = Placed<Kind>()) {
            (item->*operation)();
        } else {
            LogDeveloper("return");
        }
    }

private:
    std::optional<DishStep> step_;
};

}  // namespace ember
