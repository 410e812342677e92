#pragma once

#include <optional>
#include <vector>

namespace ember {

class Player;

// What the scripted player knows about cooking. Each starts and ends with an empty hand.

struct CookingStyle {
    /// Seconds that meat stays on the grill, at least. Without it, until it is cooked.
    std::optional<float> grillSeconds;
    bool showsEachStep = false;  ///< Pauses for a screenshot at every step.
};

/// Makes one dish in the order of its recipe's steps, and leaves it on the tray, on the kitchen's tray spot. It uses a
/// bowl that has portions left, lights the grill if need be, and goes shopping when a step needs what is out of stock.
void CookDish(Player& player, int dish, const CookingStyle& style = {});
/// Makes those of the dishes that are not on the tray yet.
void CookOrder(Player& player, const std::vector<int>& dishes);

/// The ids of the goods that making these dishes would take beyond what the kitchen has, one entry a unit.
/// A dish may be listed many times.
std::vector<int> ShoppingList(const std::vector<int>& dishes);
/// The dishes on the kitchen's tray.
std::vector<int> DishesOnTray();

/// Takes one unit of goods from the grocery box into the hand.
void FetchFromBox(Player& player, int itemId);
/// Until nothing in the kitchen is at work that puts something into the hand by itself when it is done: a machine's
/// run, or a skewer being loaded at its bowl.
void WaitForTheKitchen(Player& player);

}  // namespace ember
