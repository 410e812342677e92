#pragma once

namespace ember {

/// The item ids that the rules test by value. They must agree with data/items.toml.
namespace ItemId {
constexpr int meat = 1;
constexpr int cucumber = 3;
constexpr int tomato = 4;
constexpr int coffeeBeans = 8;
constexpr int coal = 15;
constexpr int orange = 17;
constexpr int onion = 18;
constexpr int wheat = 26;
constexpr int vinegar = 33;
constexpr int yogurt = 34;
constexpr int chickenPieces = 36;
constexpr int muttonChops = 37;
constexpr int bbqSauce = 47;
}  // namespace ItemId

/// Positions in the dish list. Orders, today's menu and the save files all name a dish by its position.
namespace Dish {
enum : int { none = -1, kebab, salad, bread, juice, coffee, tikka, chops, count };
}

/// Build indices.
namespace SceneId {
enum : int { menu, game };
}

namespace Tag {
constexpr const char* player = "Player";
constexpr const char* customer = "Customer";
constexpr const char* indicator = "Indicator";
constexpr const char* lookAround = "LookAround";
constexpr const char* houseDoor = "HouseDoor";
constexpr const char* butcherDoor = "butcherDoor";
}  // namespace Tag

}  // namespace ember
