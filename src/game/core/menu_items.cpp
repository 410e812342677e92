/*
 * Turns dishes.toml into the dish list, checking each entry against the item catalogue and the
 * step enumerations as it is read. The catalogue must therefore be loaded first. A dish's place in
 * the file becomes its id and selects its expected number of steps.
 */
#include "game/core/menu_items.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>

#include "engine/graphics/texture.h"
#include "engine/storage/data_table.h"
#include "game/business/recipes/item_recipie.h"
#include "game/business/recipes/recipe_steps.h"
#include "game/core/game_items.h"

namespace ember {
namespace {

// In the order of Dish, by which it is indexed: bread, juice and coffee, at 2 to 4, share the
// machine steps.
constexpr std::array<int, Dish::count> kStepCounts = {
    KebabStep::count,       SaladStep::count, MachineDishStep::count, MachineDishStep::count,
    MachineDishStep::count, TikkaStep::count, ChopsStep::count};

/// The enumerator whose name is at `key`; `names` lists them in order.
template <class Enum>
Enum ReadEnum(const DataTable& table, std::string_view key, std::initializer_list<std::string_view> names) {
    // The position found is cast straight to the enum, so names must follow the enumerators, which
    // count from 0: "tray" is at 1 and gives TrayDependent.
    const auto found = std::ranges::find(names, table.String(key));
    table.Require(found != names.end(), key, "be one of the known names");
    return static_cast<Enum>(found - names.begin());
}

ReceipyStep ReadStep(const DataTable& entry, int stepCount) {
    ReceipyStep step{.stepHeading = entry.String("heading")};
    // Without "implies" the list must be emptied, as the struct's default of {1} would tie the
    // step to step 1.
    step.preReqIndex = entry.Has("implies") ? entry.Ints("implies") : std::vector<int>();
    for (const int index : step.preReqIndex) entry.Require(index >= 0 && index < stepCount, "implies", "list steps");
    if (entry.Has("needs")) step.commonTask = ReadEnum<CommonRecipyTask>(entry, "needs", {"nothing", "tray", "box"});
    return step;
}

MenuItems ReadDish(const DataTable& entry, int index, const std::vector<GameItems>& catalogue) {
    MenuItems dish{
        .itemCategory = ReadEnum<ItemCategory>(entry, "category", {"kebab", "salad", "bread", "beverage"}),
        .itemName = entry.String("name"),
        .itemId = index,
        .makingTime = entry.PositiveFloat("making_time"),
        .itemPrice = entry.Int("price"),
        .levelOfUnlock = entry.Int("unlock_level"),
        .itemDisplayImg = LoadTexture("pictures/dishes/" + entry.String("key") + ".png"),
        .ingredients = entry.Ints("ingredients"),
        .hint = entry.String("hint"),
    };
    for (const int id : dish.ingredients) {
        const auto goods = std::ranges::find(catalogue, id, &GameItems::id);
        // Things get no icon when the catalogue is loaded, so the icon test is what limits
        // ingredients to goods.
        entry.Require(goods != catalogue.end() && goods->icon, "ingredients", "list ids of goods in items.toml");
    }
    entry.Require(dish.itemPrice > 0, "price", "be above 0");  // No cash, and the table would never be freed.

    const int stepCount = kStepCounts[index];
    for (const DataTable& step : entry.Tables("steps")) dish.receipySteps.push_back(ReadStep(step, stepCount));
    // The "implies" indices were checked against the expected count, so they fit the list only if
    // it has exactly that many steps.
    entry.Require(std::ssize(dish.receipySteps) == stepCount, "steps", fmt::format("list {} steps", stepCount));
    return dish;
}

}  // namespace

// The loader leaves recipie null, so it has to be assigned before this is called.
void MenuItems::CheckPreviosStepDone() {
    recipie->CheckForCompletedStep(receipySteps);
}

std::vector<MenuItems> LoadMenuItems(const std::vector<GameItems>& catalogue) {
    const DataTable file = DataTable::Load("dishes.toml");
    const std::vector<DataTable> entries = file.Tables("dishes");
    // Comes before the loop, which indexes the entries up to Dish::count.
    file.Require(entries.size() == Dish::count, "dishes", "list seven dishes");
    std::vector<MenuItems> dishes;
    for (int index = 0; index < Dish::count; ++index) dishes.push_back(ReadDish(entries[index], index, catalogue));
    return dishes;
}

}  // namespace ember
