#pragma once

#include "game/kitchen/items/kitchen_item.h"

namespace ember {

class Machines;

/// A placement spot: a ghost that is shown while the thing that goes there is in the hand. A tap puts the thing down;
/// the spot then hides, holds it, and tells its machine.
class Indicator : public InteractableObjects {
public:
    bool isOccupied = false;
    Ref<KitchenItem> placedItem;
    Ref<Machines> machine;  ///< Optional. It knows this spot by the spot's own item id.

    virtual void OnOccupyIndicator(KitchenItem& item);
    /// Frees the spot if `heldObject` stands on it, or whatever does if that is null. The spot stays hidden.
    virtual void ResetIndicator(const KitchenItem* heldObject);
    /// Shows the spot if it is free.
    virtual void EnableIndicator();
    /// Hides the placed item, ready to be handed out again.
    virtual void DisablePlacedItem();
    /// Takes one unit of the placed item from the stock.
    virtual void DecreaseUsedItem();
    virtual void KeepPlacedItemFromAim(bool kept);
    /// Its machine has started a run.
    virtual void ProcessItem() {}

    bool IsAlreadyOccupied() const { return isOccupied; }
    /// The placed item, if it is of this kind.
    template <class Kind>
    Kind* Placed() const {
        return dynamic_cast<Kind*>(placedItem.Get());
    }

protected:
    void OnStart() override { Object().SetActive(false); }
    void ReportPlaced() const;
};

}  // namespace ember
