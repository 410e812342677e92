#pragma once

#include "town/house.h"
#include "town/room.h"

// What the three shops have in common.
namespace art::town {

constexpr float kCounterHeight = 0.9f;
constexpr float kCounterDepth = 0.85f;

struct Shop {
    std::string name;  ///< Begins the names of its nodes.
    std::string_view title;
    Paint paint;
    Paint stripe;
    Mesh emblem;  ///< Flat, about 0.6 m across, for the hanging sign.
    Room room;
    std::string doorArrow;  ///< The pointer arrow over the door, for a shop that the game points out.
};

/// Every shop has a room of this size, and a door and two windows under the bays of its house.
Room ShopRoom(const House& house, Covering floor, Paint walls, Covering dado, float dadoHeight);
/// The shopfront, the door, the empty room and its lamps. Returns the site to furnish it on.
Site BuildShop(const Site& site, const Shop& shop);
/// Where a shop's sign hangs, in the shop's frame.
constexpr vec3 kHangingSign(-3.72f, 3.75f, 0.75f);

/// A counter along X with its front at z = 0. The keeper's side, `behind` deep, is closed to the player and to
/// whatever is thrown.
void Counter(const Site& site, float width, float behind, Covering front, Paint top);
/// The till, the keeper and the place for the box, on a counter's site. The keeper stands towards the door, whose side
/// is -1 or 1 along X, so as to be seen on coming in.
void Checkout(const Site& site, const Shop& shop, float doorSide);
/// Goods that the player can tap, on a site at counter height, with a name card at `card`.
void Display(const Site& site, const std::string& key, std::string_view label, const Mesh& goods, vec3 card);
/// Where something stands on the pavement in front of the pier between the door and the window on `side` (-1 or 1
/// along X): in its middle, clear of the shopfront.
Site Pier(const Site& site, const Shop& shop, float side);
/// Jars, tins, bottles and packets in a row along X.
Mesh Provisions(float length, Random& random);
/// Boards full of provisions on a wall, the lowest at `height`.
void StockedShelves(const Site& wall, float width, float height, int count);

}  // namespace art::town
