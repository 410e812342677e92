#pragma once

#include <string_view>
#include <vector>

#include "engine/ordered_map.h"
#include "engine/scene/component.h"
#include "game/kitchen/kitchen_data.h"

namespace ember {

class Box;
class InteractableObjects;
class Machines;
class Tray;

/// A filled container on a tray.
struct TrayItemProps {
    Ref<InteractableObjects> itemRef;
    int itemRating = 0;
};

struct OrderDeliveryTray {
    bool isServed = false;  ///< It stands at a table.
    Ref<Tray> trayRef;
    Vec3 startPosition{0};
    Quat startRotation = kNoRotation;
    Vec3 startScale{1};
    OrderedMap<int, TrayItemProps> trayItems;  ///< By the container's instance id.

    void SetStartPoint();
    void SetToStartPoint() const;
};

/// What the kitchen owns and offers: the stock and today's menu, which are saved, and the trays, of which one at a
/// time, the active one, is in play.
class KitchenInventory final : public Component {
public:
    static inline Ref<KitchenInventory> instance;

    float kebabCookingTime = 0;  ///< Seconds on the grill after which any meat is at its best.
    bool isTrayPlaced = false;   ///< A tray stands on the kitchen's tray spot.
    Ref<Box> boxRefrence;
    std::vector<OrderDeliveryTray> deliveryTrays;  ///< Fixed once the kitchen has started.
    bool isCoalFired = false;
    OrderDeliveryTray* activeTray = nullptr;  ///< Null while every tray stands at a table.
    std::vector<Ref<ember::Machines>> Machines;
    OrderedMap<int, int> kitchenBuyableItems;  ///< The stock: counts by item id. No entry is ever removed.
    KitchenData kitchenData;

    // The stock

    /// Adds a paid cart.
    void UpdateKitchenBuyableItems(const OrderedMap<int, int>& items);
    /// Takes one unit of a listed item, even if that leaves less than none.
    void DecreaseKitchenBuyableItem(int itemId);
    bool IshavingItemInKitchenInventory(int id) const;
    bool isHavingAllSaladVeges() const;
    bool isHaveMeatAlready() const;

    void UpdateTotalExpenses(int expense) { totalExpenses += expense; }
    int GetTotalExpense() const { return totalExpenses; }

    // Today's menu

    /// False if the dish is on it already.
    bool AddItemToMenu(int id);
    bool isHaveMenuItemInTodaysPanel() const { return !kitchenData.kitchenMenu.empty(); }

    void SaveKitchenData();

    // The containers on the kitchen's tray, by instance id. Filled ones are the tray's items as well.

    void AddToCutlery(int id, InteractableObjects& item);
    void RemoveFromCutlery(int id);
    bool IsAddedInCutlery(int id) const { return rightPlacedCutlery.Contains(id); }
    void AddToTrayItems(int id, InteractableObjects& item, int itemRating);
    /// The first container on the tray of the kind with this name, or null.
    InteractableObjects* GetRequiredCutlery(std::string_view objectname) const;
    /// Whether such a plate is on the tray, and none of its kind is filled yet.
    bool CanPlaceItemInPlate(std::string_view objectname) const;

    // Serving

    /// Offers the active tray to the customer at a table. Nothing in the kitchen changes unless it is accepted.
    bool OnServeOrder(int tableId);
    /// Brings back the tray that stands at a table, if there is one.
    void OnCustomerLeaving(int tableId);

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveKitchenData(); }
    void OnDestroy() override;

    void LoadKitchenData();
    void SetUpTrays();
    void ChooseActiveTray();
    void HandOverActiveTray(int tableId);

    OrderedMap<int, Ref<InteractableObjects>> rightPlacedCutlery;
    OrderedMap<int, OrderDeliveryTray*> deliveredTrays;  ///< By table.
    int totalExpenses = 0;
};

}  // namespace ember
