/*
 * Keeps the stock and today's menu, and carries them to and from the save record. The record is
 * loaded at the start, before the trays are set up, and written on pause, quit and destruction. In
 * play the stock lives in kitchenBuyableItems and its text is rebuilt on saving, while the menu is
 * edited in the record itself.
 */
#include "game/kitchen/kitchen_inventory.h"

#include <algorithm>

#include "game/core/ids.h"
#include "game/core/serialization/serialization_manager.h"
#include "game/kitchen/stock_text.h"

namespace ember {
namespace {

constexpr std::string_view kSaveName = "KitchenData";

}  // namespace

void KitchenInventory::OnStart() {
    instance = this;
    LoadKitchenData();
    SetUpTrays();
}

void KitchenInventory::OnPause(bool paused) {
    if (paused) SaveKitchenData();
}

void KitchenInventory::OnDestroy() {
    SaveKitchenData();
}

void KitchenInventory::LoadKitchenData() {
    kitchenData = SerializationManager::Load<KitchenData>(kSaveName).value_or(KitchenData{});
    kitchenBuyableItems = ReadStockText(kitchenData.buyableItems.value_or(""));
}

void KitchenInventory::SaveKitchenData() {
    // A kitchen that has not started has not loaded its record either, and would wipe it.
    if (instance != this) return;
    kitchenData.buyableItems = WriteStockText(kitchenBuyableItems);
    SerializationManager::Save(kitchenData, kSaveName);
}

void KitchenInventory::UpdateKitchenBuyableItems(const OrderedMap<int, int>& items) {
    for (const auto& [id, count] : items) kitchenBuyableItems[id] += count;
}

void KitchenInventory::DecreaseKitchenBuyableItem(int itemId) {
    // An unlisted id is left alone. A listed one can go from 0 to -1, and a later cart of 3 then
    // leaves 2.
    if (int* count = kitchenBuyableItems.Find(itemId)) --*count;
}

bool KitchenInventory::IshavingItemInKitchenInventory(int id) const {
    // Being listed is not enough, since an entry stays when its count falls to zero or below.
    const int* count = kitchenBuyableItems.Find(id);
    return count && *count > 0;
}

bool KitchenInventory::isHavingAllSaladVeges() const {
    return IshavingItemInKitchenInventory(ItemId::onion) && IshavingItemInKitchenInventory(ItemId::cucumber) &&
           IshavingItemInKitchenInventory(ItemId::tomato);
}

bool KitchenInventory::isHaveMeatAlready() const {
    return IshavingItemInKitchenInventory(ItemId::meat);
}

bool KitchenInventory::AddItemToMenu(int id) {
    std::vector<int>& menu = kitchenData.kitchenMenu;
    if (std::ranges::find(menu, id) != menu.end()) return false;
    menu.push_back(id);
    return true;
}

}  // namespace ember
