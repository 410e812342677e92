/*
 * Plays in-game days one after another until the player has reached the top level, served every
 * dish and once let guests down. Each morning LearnARecipe may cook a new dish, whose number goes
 * to PlayDay; that narrows the menu until the dish is sold, then offers all learnt dishes until
 * night. Progress is read from the game's own singletons, while Career keeps just the shift and
 * the bad-day flag.
 */
#include "playtest/scenarios/scenarios.h"

#include <fmt/core.h>
#include <algorithm>

#include "game/business/customer.h"
#include "game/business/customer_manager.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"
#include "playtest/cook.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/shift.h"

namespace ember {
namespace {

constexpr float kTopLevel = 6;
constexpr float kFullTerraceLevel = 3;
constexpr int kMostDays = 15;
constexpr int kServingsInStock = 3;    ///< Of each dish on the menu, bought in the morning...
constexpr int kCashReserve = 60;       ///< ...unless that would leave less than this.
constexpr float kGuestPatience = 300;  ///< Seconds; no order allows more.

const PlayerData& Record() {
    return PlayerDataManager::instance->playerData;
}

const MenuItems& DishAt(int dish) {
    return GameManager::instance->menuItems[dish];
}

// Returns a copy, so OfferOnly can take dishes off the menu while it loops over the list.
std::vector<int> TodaysMenu() {
    return KitchenInventory::instance->kitchenData.kitchenMenu;
}

/// Plays day after day, learning one recipe each morning.
class Career {
public:
    explicit Career(Player& player) : player_(player), shift_(player) {}

    bool IsComplete() const {
        // Dishes sold on different days must add up here, which is why one Shift is kept for the
        // whole career.
        return Record().playerLevel >= kTopLevel && shift_.dishesServed.size() == Dish::count && hasHadABadDay_;
    }

    /// `special` is the dish that is already on the tray, if any.
    void PlayDay(int special) {
        const Player::Goal goal(player_, fmt::format("get through day {}", Record().day));
        // A bad day needs a morning without a new recipe, since LetTheGuestsDown serves an empty
        // tray and a new dish would already be on it.
        const bool badDay = special == Dish::none && !hasHadABadDay_ && Record().playerLevel >= kFullTerraceLevel;
        if (special != Dish::none || badDay) OfferOnly(badDay ? Dish::kebab : special);
        StockUp();
        OpenStall(player_);
        if (badDay) LetTheGuestsDown();
        if (special != Dish::none) shift_.WorkUntil([&] { return shift_.dishesServed.contains(special); });
        OfferEverything();
        shift_.WorkUntilNight();
        GoHome(player_);
        // GoHome has already moved the record on to the next day, hence the minus one.
        fmt::print("day {}: level {}, {} orders served, cash {}\n", Record().day - 1, Record().playerLevel,
                   Record().totalServedOrders, Record().cash);
        player_.Press("Replay");
        WaitForGame(player_);
    }

    /// Returns the dish learnt, or none.
    int LearnARecipe() {
        for (int dish = 0; dish < Dish::count; ++dish) {
            if (!DishAt(dish).isUnlocked || DishAt(dish).isCookedFirstTime) continue;
            ChooseDish(player_, dish);
            FollowRecipe(player_, dish);
            return dish;
        }
        return Dish::none;
    }

private:
    void OfferOnly(int special) {
        for (const int dish : TodaysMenu()) {
            if (dish != special) TakeOffMenu(player_, dish);
        }
    }

    void OfferEverything() {
        for (int dish = 0; dish < Dish::count; ++dish) {
            if (DishAt(dish).isCookedFirstTime && std::ranges::count(TodaysMenu(), dish) == 0)
                ChooseDish(player_, dish);
        }
    }

    // Buys for every learnt dish, even on a day with a narrowed menu, because OfferEverything puts
    // the others back later that day.
    void StockUp() {
        std::vector<int> servings;
        for (int dish = 0; dish < Dish::count; ++dish) {
            if (DishAt(dish).isCookedFirstTime) servings.insert(servings.end(), kServingsInStock, dish);
        }
        std::vector<int> goods = ShoppingList(servings);
        int budget = Record().cash - kCashReserve;
        // The price is taken off the budget even for goods that are dropped, so the first one that
        // doesn't fit ends the shopping. With 100 in cash the budget is 40: prices 15, 15, 15, 5
        // leave 25, 10, -5, -10, and the last two are dropped.
        std::erase_if(goods, [&](int id) { return (budget -= GameManager::instance->GetItem(id)->coins) < 0; });
        Buy(player_, goods);
        BringBoxHome(player_);
    }

    /// Lets the terrace fill up, serves one guest an empty tray and keeps another waiting too long.
    void LetTheGuestsDown() {
        const Player::Goal goal(player_, "let the guests down");
        const CustomerManager& customers = *CustomerManager::instance;
        player_.WalkTo("stall_doorstep");
        player_.WaitUntil([&] { return WaitingTables().size() == customers.tables.size(); }, kGuestPatience,
                          "four busy tables");
        player_.LookAt(player_.Find("gate_doorstep").Position());
        player_.Shot("four_tables");

        const auto patience = [&](int table) { return customers.GetTableCustomer(table)->orderTime; };
        // Chosen before anyone is served, and held by reference to the guest rather than by table,
        // so that the wait below can follow them as they leave.
        const Ref<Customer> late = customers.GetTableCustomer(std::ranges::min(WaitingTables(), {}, patience));
        Serve(player_, std::ranges::max(WaitingTables(), {}, patience));
        player_.Shot("wrong_order");
        player_.Require(player_.Held(), "the empty tray to be refused");
        player_.Tap(player_.Held()->CurrentSpot().Object());

        player_.WaitUntil([&] { return !late || late->status == CustomerStatus::movingOut; }, kGuestPatience,
                          "a guest to give up");
        // Holds only if nobody has paid yet today, so PlayDay must call this before any work on
        // the shift.
        player_.Require(customers.totalCashEarned == 0, "neither guest to pay");
        hasHadABadDay_ = true;
    }

    Player& player_;
    Shift shift_;
    bool hasHadABadDay_ = false;
};

}  // namespace

void PlayCareer(Player& player, const ScenarioOptions& options) {
    PlayNewcomersMorning(player, options);
    Career career(player);
    career.PlayDay(Dish::kebab);
    while (!career.IsComplete()) {
        // Checked before each day is played: day 15 may still be played, but starting day 16
        // fails.
        player.Require(Record().day <= kMostDays, "to reach the top within a fortnight");
        career.PlayDay(career.LearnARecipe());
    }
}

}  // namespace ember
