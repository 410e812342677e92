/*
 * Decides what a guest orders, how long it waits and how it judges the delivery. Choosing the
 * order fixes its price and time, and records it in the manager's servedDishes so that other
 * tables can avoid it. After that either CountDown runs out or OnDeliverOrder receives the dishes.
 * Whichever comes first takes the status off waitForOrder, so an order gets a single response.
 */
#include "game/business/customer.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "game/business/cash.h"
#include "game/business/combinations.h"
#include "game/business/customer_manager.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/delivered_item_prop.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {
namespace {

constexpr int kOrderSizeLimit = 5;  ///< An order has fewer dishes than this.
constexpr int kTriesForANewOrder = 5;
constexpr float kQuickFraction = 0.3f;  ///< Of the waiting time, still left.
constexpr float kFairFraction = 0.1f;
constexpr int kCommentsPerRating = 3;
constexpr int kMoodStrengths = 3;

const MenuItems& DishAt(int index) {
    return GameManager::instance->menuItems.at(index);
}

// Compares the lists position by position. Orders are built in menu order, so the same choice from
// the same menu gives the same list.
bool IsOrderedAtSomeTable(const std::vector<int>& order) {
    return std::ranges::any_of(CustomerManager::instance->servedDishes,
                               [&](const auto& table) { return table.second == order; });
}

/// A few dishes from today's menu; if possible, not the same as another table's.
std::vector<int> ChooseOrder() {
    const std::vector<int>& menu = KitchenInventory::instance->kitchenData.kitchenMenu;
    const int level = static_cast<int>(PlayerDataManager::instance->playerData.playerLevel);
    // The draw below excludes this limit. At level 2 with six dishes on the menu it is min(4, 6,
    // 5) = 4, so an order has 1 to 3 dishes.
    const int sizeLimit = std::min({level + 2, static_cast<int>(menu.size()), kOrderSizeLimit});

    std::vector<std::vector<int>> orders;
    for (int attempt = 0; attempt < kTriesForANewOrder; ++attempt) {
        // Each attempt draws the size afresh, as the orders of one size may all be taken while
        // another size still has a new one.
        orders = Combinations(menu, App().Rng().Int(1, sizeLimit));
        for (const std::vector<int>& order : orders) LogDeveloper("{}", fmt::join(order, ","));
        std::vector<std::vector<int>> candidates = orders;
        std::erase_if(candidates, IsOrderedAtSomeTable);
        if (!candidates.empty()) return App().Rng().Pick(candidates);
    }
    // Each attempt found only orders that are already at a table, so a repeat is accepted, of the
    // size drawn last.
    return App().Rng().Pick(orders);
}

struct Verdict {
    bool isRight = false;
    int foodRating = 0;
};

// Takes the ordered dishes out of the delivery one by one and adds up their ratings. A different
// number of dishes fails at once and leaves the list whole. Otherwise the matches before the first
// missing dish are removed and still count: for the order 2, 5 against a 2 rated 3 and a 7, the
// verdict is wrong with a rating of 3, and the 7 remains.
Verdict Judge(const std::vector<int>& order, std::vector<DeliveredItemProp>& delivered) {
    Verdict verdict;
    if (delivered.size() != order.size()) return verdict;
    for (const int dish : order) {
        const auto match = std::ranges::find(delivered, dish, &DeliveredItemProp::deliverItemMenuId);
        if (match == delivered.end()) return verdict;
        verdict.foodRating += match->deliverItemRating;
        delivered.erase(match);
    }
    verdict.isRight = true;
    return verdict;
}

std::string DrawComment(const std::vector<std::string>& comments, int rating) {
    // Rating 2 draws from entries 6, 7 and 8.
    return comments.at(kCommentsPerRating * rating + App().Rng().Int(0, kCommentsPerRating));
}

std::string Comment(int foodRating, int timeRating) {
    const std::string food = DrawComment(CustomerManager::instance->DishRatingsComents, foodRating);
    const std::string time = DrawComment(CustomerManager::instance->TimlyRatingComents, timeRating);
    // Food 3 and time 1 are two apart and give "but"; 2 and 1 give "and".
    return food + (std::abs(foodRating - timeRating) > 1 ? " but " : " and ") + time;
}

}  // namespace

void Customer::DecideOrderFromMenu() {
    orderItemIds = ChooseOrder();
    LogDeveloper("{}", fmt::join(orderItemIds, ","));
    CustomerManager::instance->servedDishes[customerTableId] = orderItemIds;
    CalculateOrderPrice();
    CalculateOrderTime();
    UpdateItemImgs();
}

void Customer::CalculateOrderPrice() {
    orderPrice = 0;
    for (const int dish : orderItemIds) orderPrice += DishAt(dish).itemPrice;
}

void Customer::CalculateOrderTime() {
    orderTime = 0;
    for (const int dish : orderItemIds) orderTime += DishAt(dish).makingTime;
    // SpawnCustomer counts this guest only later, so the test is about the others. Dishes of 30
    // and 20 seconds give 50 alone and 100 in company.
    if (CustomerManager::instance->customerCount > 0) orderTime *= 2;
    totalTime = orderTime;
}

void Customer::UpdateItemImgs() {
    for (std::size_t i = 0; i < orderitemSprites.size(); ++i) {
        orderitemSprites[i]->Object().SetActive(i < orderItemIds.size());
        if (i < orderItemIds.size()) orderitemSprites[i]->sprite = DishAt(orderItemIds[i]).itemDisplayImg;
    }
}

void Customer::CountDown(float dt) {
    orderTime -= dt;
    UIController::UpdateOrderTimer(*orderUIDisplayRef, orderTime / totalTime);
    UIController::UpdateCustomerHeadTimer(*OrderTimer, orderTime / totalTime);
    if (orderTime >= 0) return;
    // Set before the response starts, so that no further frame counts down and a delivery is
    // refused from now on.
    status = CustomerStatus::idle;
    StartRoutine(CustomerRespond(App().Rng().Int(-kMoodStrengths, 0), "Too Late!"));
}

int Customer::CalculateTimeBasedRatingPoints() const {
    // Of 100 seconds, 31 left score 2, 20 left score 1 and 5 left score 0.
    if (orderTime > kQuickFraction * totalTime) return 2;
    return orderTime > kFairFraction * totalTime ? 1 : 0;
}

bool Customer::OnDeliverOrder(std::vector<DeliveredItemProp>& deliverdItems) {
    if (!IsWaitingForOrder()) return false;
    for (const DeliveredItemProp& item : deliverdItems) {
        LogDeveloper("{}--------------- on deliver item", item.deliverItemMenuId);
    }
    UIController::instance->UpdateResponsibilityPonits();

    const auto [isRight, foodRating] = Judge(orderItemIds, deliverdItems);
    const int timeRating = CalculateTimeBasedRatingPoints();
    // Written for a wrong order too, though only a happy guest's cash is shown. Food 3 and time 2
    // make a rating of 6.
    OwnTable().tableCash->UpdateRating(foodRating + timeRating + 1, Comment(foodRating, timeRating));

    status = CustomerStatus::orderServed;
    // Never 0, the value with which CustomerRespond ends the mood: 1 to 3 for the right order, -3
    // to -1 for a wrong one.
    const int mood = isRight ? App().Rng().Int(1, kMoodStrengths + 1) : App().Rng().Int(-kMoodStrengths, 0);
    StartRoutine(CustomerRespond(mood, isRight ? "" : "Wrong Order Served!"));
    return isRight;
}

}  // namespace ember
