/*
 * Runs a timer that tries to bring a guest whenever it drops below zero, and keeps the tables'
 * reservations in step with customerCount. StartToPlaceOrder opens the day; from then on OnFrame
 * and OnRemoveCustomer both lead to PlaceNewOrder, which sets the next delay whatever the outcome.
 * SpawnCustomer reserves a table and OnRemoveCustomer releases it, so the two calls must stay
 * paired.
 */
#include "game/business/customer_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "game/business/cash.h"
#include "game/business/customer.h"
#include "game/core/player_data_manager.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {
namespace {

struct Delay {
    float shortest, longest;
    float Draw() const { return App().Rng().Float(shortest, longest); }
};

// Seconds until the next attempt to bring a customer.
constexpr Delay kAfterOpening{5, 10};
constexpr Delay kWhileMenuEmpty{10, 15};
constexpr Delay kWhileFull{8, 12};
constexpr float kDelayAtLevelZero = 60;
constexpr float kDelaySavedPerLevel = 10;
constexpr float kShortestDelay = 30;
constexpr float kDelaySpread = 10;

constexpr int kMostCustomers = 4;

}  // namespace

void CustomerManager::OnStart() {
    for (const Table& table : tables) {
        table.tableTrayIndicater->SetActive(false);
        table.tableCash->Object().SetActive(false);
    }
}

void CustomerManager::StartToPlaceOrder() {
    canSpawnCustomers = true;
    customerDelayTimer = kAfterOpening.Draw();
    OnUpdatePlayerLevel();
}

void CustomerManager::OnUpdatePlayerLevel() {
    const float level = PlayerDataManager::instance->playerData.playerLevel;
    // Level 1.5 gives 2 customers and delays of 45 to 55 seconds. From level 3 on the limits hold:
    // 4 customers, and 30 to 40 seconds.
    maxCustomers = std::min(static_cast<int>(level) + 1, kMostCustomers);
    minCustomerDelay = std::max(kDelayAtLevelZero - kDelaySavedPerLevel * level, kShortestDelay);
    maxCustomerDelay = minCustomerDelay + kDelaySpread;
}

void CustomerManager::OnFrame(float dt) {
    if (!canSpawnCustomers) return;
    customerDelayTimer -= dt;
    if (customerDelayTimer < 0) PlaceNewOrder();
}

void CustomerManager::PlaceNewOrder() {
    if (!KitchenInventory::instance->isHaveMenuItemInTodaysPanel()) {
        customerDelayTimer = kWhileMenuEmpty.Draw();
        return ShowMessage("Add Receipies To Menu!");
    }
    if (customerCount < maxCustomers) {
        customerDelayTimer = Delay{minCustomerDelay, maxCustomerDelay}.Draw();
        if (const int tableId = GetAvailableTableIndex(); tableId >= 0) return SpawnCustomer(tableId);
    }
    // Reached at the customer limit, and also when no table is free; in that case it replaces the
    // delay drawn above.
    customerDelayTimer = kWhileFull.Draw();
}

void CustomerManager::SpawnCustomer(int tableId) {
    ++orderNumber;
    const Ref<SceneObject>& drawnPoint = App().Rng().Pick(customerSpawnPoints);
    SceneObject& guest = Object().GetScene().Spawn(App().Rng().Pick(customers), Object());
    // The first guest comes from the first spawn point, and its drawn point goes unused.
    guest.MoveTo(orderNumber <= 1 ? *customerSpawnPoints.front() : *drawnPoint);
    // Counted only afterwards: a customer is more patient when there are others.
    guest.Get<Customer>().InitializeCustomer(tableId, orderNumber);
    tables[tableId].isOccupied = true;
    ++customerCount;
}

int CustomerManager::GetAvailableTableIndex() const {
    const auto free = std::ranges::find(tables, false, &Table::isOccupied);
    return free == tables.end() ? -1 : static_cast<int>(free - tables.begin());
}

SceneObject* CustomerManager::GetTableSittingPoint(int tableId) const {
    return tableId >= 0 && tableId < std::ssize(tables) ? tables[tableId].customerSittingPoint.Get() : nullptr;
}

void CustomerManager::OnRemoveCustomer(int tableId) {
    Table& table = tables.at(tableId);
    --customerCount;
    table.tableCustomer = nullptr;
    table.isOccupied = false;
    table.tableTrayIndicater->SetActive(false);
    // Lets other guests order the same dishes again, since IsOrderedAtSomeTable searches this map.
    servedDishes.erase(tableId);
    // Comes last, so that PlaceNewOrder sees the lower count and the free table.
    if (canSpawnCustomers) PlaceNewOrder();
}

}  // namespace ember
