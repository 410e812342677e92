/*
 * Builds the item catalogue from items.toml as one flat list, goods first and then things. Both
 * tables share one helper for their common fields, and each loop adds what is particular to its
 * own kind.
 */
#include "game/core/game_items.h"

#include <algorithm>

#include "engine/graphics/texture.h"
#include "engine/storage/data_table.h"

namespace ember {
namespace {

GameItems ReadItem(const DataTable& entry) {
    return {.key = entry.String("key"), .ObjectName = entry.String("name"), .firebaseEventName = entry.String("event")};
}

}  // namespace

std::vector<GameItems> LoadGameItems() {
    const DataTable file = DataTable::Load("items.toml");
    std::vector<GameItems> items;
    for (const DataTable& entry : file.Tables("goods")) {
        GameItems goods = ReadItem(entry);
        goods.id = entry.Int("id");
        entry.Require(std::ranges::count(items, goods.id, &GameItems::id) == 0, "id", "differ from all other goods'");
        goods.coins = entry.Int("price");
        entry.Require(goods.coins > 0, "price", "be above 0");
        goods.soldAt = entry.String("sold_at");
        goods.icon = LoadTexture("pictures/items/" + goods.key + ".png");
        // The size before the push is the index that this entry is about to get, so the first
        // goods get 0 and the third 2. This holds because the goods are read before the things.
        goods.BuyableItemsSorting = static_cast<int>(items.size());
        items.push_back(std::move(goods));
    }
    for (const DataTable& entry : file.Tables("things")) {
        GameItems& thing = items.emplace_back(ReadItem(entry));
        // Without an id a thing keeps -1.
        if (entry.Has("id")) thing.id = entry.Int("id");
        if (entry.Has("dish")) thing.menuItemsId = entry.Int("dish");
        entry.Require(thing.menuItemsId >= Dish::none && thing.menuItemsId < Dish::count, "dish",
                      "be one of the dishes");
    }
    return items;
}

}  // namespace ember
