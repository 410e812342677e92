/*
 * Works the stall through a scripted player, one job at a time. WorkUntil alternates between
 * collecting cash and serving orders, and idles briefly when it can do neither; an order is taken
 * on only if the customer's remaining wait exceeds the estimated work. FollowRecipe cooks a single
 * dish while a watch, hooked into the session's per-frame callback, compares completed steps with
 * the one the game asks for.
 */
#include "playtest/shift.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/business/cash.h"
#include "game/business/customer.h"
#include "game/business/customer_manager.h"
#include "game/business/recipes/receipy_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/localization/localize_text.h"
#include "playtest/cook.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace ember {
namespace {

// Seconds that the scripted player needs, at most.
constexpr std::array<float, Dish::count> kCookingTimes{55, 30, 18, 18, 18, 65, 65};
constexpr float kServingTime = 10;
constexpr float kShoppingTime = 30;
constexpr float kIdleTime = 0.5f;

std::vector<Table>& Tables() {
    return CustomerManager::instance->tables;
}

// Goes by dish, not by number of portions: {0, 0, 1} without {0} leaves {1}.
std::vector<int> Without(std::vector<int> dishes, const std::vector<int>& unwanted) {
    std::erase_if(dishes, [&](int dish) { return std::ranges::count(unwanted, dish) > 0; });
    return dishes;
}

/// Whether the order takes all that is on the tray, and the rest can be made in time.
bool CanServe(const Customer& customer) {
    if (!Without(DishesOnTray(), customer.orderItemIds).empty()) return false;
    const std::vector<int> toCook = Without(customer.orderItemIds, DishesOnTray());
    // For dishes 0 and 1 with an empty tray and nothing to buy, this comes to 10 + 55 + 30 = 95
    // seconds, or 125 with a shopping trip. A customer with exactly that long left is passed over.
    float needed = kServingTime + (ShoppingList(toCook).empty() ? 0 : kShoppingTime);
    for (const int dish : toCook) needed += kCookingTimes[dish];
    return customer.orderTime > needed;
}

/// Watches, frame by frame, that every step which gets done is the one that the objective line asked for.
class RecipeWatch {
public:
    // `steps_` refers to the game's own list and changes as the player cooks, while `before_` is a
    // copy to compare it with. A callback that is already set is kept, runs first, and is put back
    // by the destructor.
    RecipeWatch(Player& player, int dish)
        : player_(player),
          steps_(GameManager::instance->menuItems[dish].receipySteps),
          before_(steps_),
          asked_(AskedStep()),
          otherWatch_(player.session.afterFrame) {
        player.session.afterFrame = [this] {
            if (otherWatch_) otherWatch_();
            Check();
        };
    }
    RecipeWatch(const RecipeWatch&) = delete;
    ~RecipeWatch() { player_.session.afterFrame = otherWatch_; }

private:
    static int AskedStep() { return ReceipyManager::instance->currentReceipyStepIndex; }

    void Check() {
        if (asked_ >= std::ssize(steps_)) return;
        for (int step = 0; step < std::ssize(steps_); ++step) {
            // The exchange marks the step as seen, so a completion counts in one frame only.
            const bool justDone = steps_[step].isCompleted && !std::exchange(before_[step].isCompleted, true);
            // A move of the game's index is taken as proof that the asked step was the one done.
            // If step 4 completes while the index stays at 2, the player did something else.
            if (justDone && AskedStep() == asked_) {
                player_.Fail("did \"" + steps_[step].stepHeading + "\" when asked to \"" + steps_[asked_].stepHeading +
                             '"');
            }
        }
        // Updated before the text is compared, so the line must already show the new step in the
        // frame where the index moves. Past the last step nothing is compared.
        asked_ = AskedStep();
        if (asked_ < std::ssize(steps_) &&
            UIController::instance->instructionPanelText->Source() != steps_[asked_].stepHeading) {
            player_.Fail("the objective line does not say \"" + steps_[asked_].stepHeading + '"');
        }
    }

    Player& player_;
    const std::vector<ReceipyStep>& steps_;
    std::vector<ReceipyStep> before_;
    int asked_;
    std::function<void()> otherWatch_;
};

}  // namespace

std::vector<int> WaitingTables() {
    std::vector<int> waiting;
    for (int table = 0; table < std::ssize(Tables()); ++table) {
        const Customer* customer = Tables()[table].tableCustomer;
        if (customer && customer->IsWaitingForOrder()) waiting.push_back(table);
    }
    return waiting;
}

void FollowRecipe(Player& player, int dish) {
    const MenuItems& recipe = GameManager::instance->menuItems[dish];
    const Player::Goal goal(player, "follow the recipe for " + recipe.itemName);
    player.Require(ReceipyManager::instance->currentReceipyIndex == dish, "the recipe to be followed");
    {
        const RecipeWatch watch(player, dish);
        CookDish(player, dish, {.showsEachStep = true});
    }
    player.Require(std::ranges::all_of(recipe.receipySteps, &ReceipyStep::isCompleted), "every step to be done");
    player.ClearTheView();
    player.Require(std::ranges::count(KitchenInventory::instance->kitchenData.kitchenMenu, dish) == 1,
                   "the dish to be on today's menu");
}

void Shift::WorkUntil(const std::function<bool()>& done) {
    const Player::Goal goal(player_, "run the stall");
    // The condition is tested between jobs, so an order under way is finished first.
    while (!done()) {
        if (CollectSomeCash() || ServeSomeone()) continue;
        // WorkUntilNight returns here, as its own condition never holds.
        if (GameController::instance->IsDayEnded() && CustomerManager::instance->Object().ChildCount() == 0) return;
        player_.Wait(kIdleTime);
    }
}

bool Shift::CollectSomeCash() {
    const auto paid =
        std::ranges::find_if(Tables(), [](const Table& table) { return table.tableCash->Object().IsShown(); });
    if (paid == Tables().end()) return false;
    CollectCash(player_, static_cast<int>(paid - Tables().begin()));
    if (UIController::instance->levelUpPanel->IsShown()) {
        player_.Shot("level_up");
        player_.Press("Close");
    }
    return true;
}

bool Shift::ServeSomeone() {
    std::vector<int> tables = WaitingTables();
    std::erase_if(tables, [](int table) { return !CanServe(*Tables()[table].tableCustomer); });
    if (tables.empty()) return false;
    const int table = std::ranges::min(tables, {}, [](int index) { return Tables()[index].tableCustomer->orderTime; });
    const Ref<Customer> customer = Tables()[table].tableCustomer;
    // A copy, as the customer may be gone by the time the cooking ends.
    const std::vector<int> order = customer->orderItemIds;

    Buy(player_, ShoppingList(Without(order, DishesOnTray())));
    BringBoxHome(player_);
    CookOrder(player_, order);
    // Shopping and cooking took game time, so the customer is checked again. Giving up still
    // returns true, since work was done; anything left on the tray then limits CanServe to orders
    // that include it.
    if (!customer || !customer->IsWaitingForOrder() || customer->orderTime < kServingTime) return true;
    Serve(player_, table);
    player_.Require(!player_.Held(), "the customer to accept the order");
    player_.Shot("served");
    dishesServed.insert(order.begin(), order.end());
    return true;
}

}  // namespace ember
