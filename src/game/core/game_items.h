#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/core/ids.h"

namespace ember {

/// The definition of something that can be aimed at: goods, a tool, a machine, a placement spot, a door.
struct GameItems {
    std::string key;         ///< What the scenes call it.
    std::string ObjectName;  ///< What the player reads.
    int id = -1;             ///< Stock, carts and machine prerequisites are keyed by it.
    int coins = 0;           ///< Shop price of one unit.
    std::string soldAt;      ///< The shop, as the recipe book names it.
    Sprite icon;
    int BuyableItemsSorting = -1;  ///< For goods, their place in GameController::ShopBuyItems.
    int menuItemsId = Dish::none;  ///< For a dish's container, the dish.
    std::string firebaseEventName;
};

/// The catalogue, from data/items.toml.
std::vector<GameItems> LoadGameItems();

}  // namespace ember
