#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace ember {

class Cash;
class Customer;

struct Table {
    Ref<Cash> tableCash;
    Ref<SceneObject> customerSittingPoint;
    /// Beside the chair, on its open side: the customer walks there, sits down from there, and gets up to it.
    Ref<SceneObject> customerStandingPoint;
    Ref<SceneObject> tableTrayIndicater;  ///< Shown while the customer waits for the order.
    Ref<Customer> tableCustomer;          ///< Set once the customer has ordered.
    bool isOccupied = false;              ///< Reserved, from the customer's spawning until the table is freed.
};

/// Brings customers to the stall's tables while the day runs, and counts the day's totals.
class CustomerManager final : public Component {
public:
    static inline Ref<CustomerManager> instance;

    int maxCustomers = 0;
    float minCustomerDelay = 0;
    float maxCustomerDelay = 0;
    std::vector<Ref<SceneObject>> customerSpawnPoints;
    std::vector<Template> customers;
    std::vector<Table> tables;
    std::vector<std::string> DishRatingsComents;  ///< Three for each food rating from 0 to 6.
    std::vector<std::string> TimlyRatingComents;  ///< Three for each time rating from 0 to 2.
    float customerDelayTimer = 0;
    bool canSpawnCustomers = false;
    int customerCount = 0;  ///< Always the number of reserved tables.
    int orderNumber = 0;
    int totalCustomers = 0;
    int totalCashEarned = 0;
    int totalSatisfiedCustomer = 0;
    std::map<int, std::vector<int>> servedDishes;  ///< The order at each reserved table.

    void StartToPlaceOrder();
    /// Sets the limits above from the player's level.
    void OnUpdatePlayerLevel();
    void EndDay() { canSpawnCustomers = false; }
    bool IsDayEnded() const { return !canSpawnCustomers; }
    /// Spawns a customer if the menu, the limit and the tables allow it, and sets the time to the next attempt.
    void PlaceNewOrder();
    /// The first free table, or -1.
    int GetAvailableTableIndex() const;
    SceneObject* GetTableSittingPoint(int tableId) const;
    Customer* GetTableCustomer(int tableId) const { return tables.at(tableId).tableCustomer; }
    /// Frees a table.
    void OnRemoveCustomer(int tableId);

    void UpdateTotalCustomers() { ++totalCustomers; }
    void UpdateSatisfiedCustomers() { ++totalSatisfiedCustomer; }
    void UpdateTotalEarning(int price) { totalCashEarned += price; }
    int GetTotalCustomers() const { return totalCustomers; }
    int GetTotalSatisfiedCustiomers() const { return totalSatisfiedCustomer; }
    int GetTotalEarning() const { return totalCashEarned; }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame(float dt) override;

    void SpawnCustomer(int tableId);
};

}  // namespace ember
