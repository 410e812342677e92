#pragma once

#include "game/kitchen/items/kitchen_item.h"

namespace ember {

/// A plate, glass or mug, whose children are the food. Its last spot is on the kitchen's tray; it travels with the
/// tray to a table, and comes back empty when the customer leaves.
class DishContainer : public KitchenItem {
public:
    using KitchenItem::PlaceItem;

    void OnInteract() override;
    void PlaceItem() override;
    /// Registers it with the tray.
    void UpdateKitchenCutlery() override;
    void OnDeliverItem() override;
    void OnResetItem() override;

protected:
    /// The spots of a container that is filled at a station.
    enum Stage : int { atStation, filled };

    void OnStart() override { HideFood(); }
    /// Makes it one of the tray's dishes, if it holds one.
    virtual void RegisterDish() { AddToTrayItems(0); }
    void AddToTrayItems(int rating);

private:
    bool IsBoundForTray() const { return currentIndicator + 1 == std::ssize(indicator); }
    void OfferTraySpot();
    void HideFood() const;
    void RestoreLayers() const;
};

}  // namespace ember
