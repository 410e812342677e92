/*
 * Fits out a grocer's shop, inside and on the pavement before it. Grocery describes the shop, has
 * BuildShop make its shell, and then works in the local frames of the walls, where z points into
 * the room, so that a Dresser is built the same way against any of them. Its result is the list of
 * openings, which the house's facade needs to cut its ground floor wall.
 */
#include "props/goods.h"
#include "props/ornaments.h"
#include "town/furniture.h"
#include "town/places.h"
#include "town/plants.h"
#include "town/shop.h"

namespace art::town {
namespace {

constexpr float kBay = 1.45f;
constexpr float kDresserDepth = 0.55f;

Mesh Jug(Paint paint) {
    const Outline body = {{-0.14f, -0.3f}, {0.1f, -0.3f},    {0.19f, -0.1f},  {0.3f, 0},
                          {0.3f, 0.17f},   {0.1f, 0.22f},    {0.11f, 0.3f},   {-0.22f, 0.3f},
                          {-0.12f, 0.17f}, {-0.24f, -0.02f}, {-0.23f, -0.16f}};
    // The second outline is a hole, the gap inside the handle.
    return Polygon(body, {{{0.17f, -0.02f}, {0.24f, 0.03f}, {0.24f, 0.12f}, {0.1f, 0.15f}}}).Painted(paint);
}

struct Stock {
    std::string key;
    std::string_view label;
};

/// Cupboards with one kind of goods on each, and shelves above.
void Dresser(const Site& wall, const std::vector<Stock>& stock) {
    // The dresser is centred on its origin and grows with the stock: three goods make 3 * 1.45 =
    // 4.35 m, with four uprights, one more than there are bays.
    const float half = kBay * stock.size() / 2;
    wall.Draw(Ledge({-half, 0, 0}, {half, kCounterHeight - 0.05f, kDresserDepth - 0.04f}, kBlue) +
              Ledge({-half - 0.02f, kCounterHeight - 0.05f, 0}, {half + 0.02f, kCounterHeight, kDresserDepth}, kOak) +
              Ledge({-half - 0.06f, 2.55f, 0}, {half + 0.06f, 2.68f, 0.38f}, kBlue, 0.02f) +
              Ledge({-half - 0.025f, kCounterHeight, 0}, {0.025f - half, 2.55f, 0.31f}, kBlue)
                  .Repeated(stock.size() + 1, {kBay, 0, 0}));
    wall.Draw(Panel({-half, kCounterHeight}, {half, 2.55f}, 0.03f, 0xf0dcb0), Finish::planks);
    // Solid as far as the worktop; the shelves above are shallower and get no collider here.
    wall.Solid({-half, 0, 0}, {half, kCounterHeight, kDresserDepth});
    for (std::size_t i = 0; i < stock.size(); ++i) {
        // Centres of the bays: for three goods -1.45, 0 and 1.45.
        const Site bay = wall.At({(i + 0.5f) * kBay - half, 0, 0});
        const Mesh door = Ledge({0.03f, 0.12f, 0}, {kBay / 2 - 0.06f, 0.68f, 0.02f}, 0x5888b8) +
                          Bead(0.025f, kBrass).Moved({0.1f, 0.55f, 0.035f});
        bay.Draw(door.MirroredX().Moved({0, 0, kDresserDepth - 0.04f}));
        StockedShelves(bay, kBay - 0.05f, 1.65f, 2);
        bay.Light({0, 1.7f, 1.1f}, {.color = Hex(0xfff0d8), .day = 0.55f, .night = 0.55f});

        const Mesh good = GoodsModel(stock[i].key);
        const vec3 size = good.GetBounds().Size();
        // Brings goods to 0.44 m high, but enlarges them 1.8 times at most: a model 0.4 m high is
        // scaled by 1.1, one of 0.2 m by 1.8 to 0.36 m.
        const Mesh shown = good.Scaled(std::min(1.8f, 0.44f / size.y));
        const Mesh row = shown.Rotated({0, 12, 0}).Moved({-0.38f, 0, -0.02f}) + shown.Moved({0, 0, 0.03f}) +
                         shown.Rotated({0, -12, 0}).Moved({0.38f, 0, -0.02f});
        Display(bay.At({0, kCounterHeight, 0.3f}), stock[i].key, stock[i].label, row, {0, -0.05f, 0.29f});
    }
}

Mesh Cheeses() {
    const Mesh wheel = Cylinder(0.2f, 0.13f, 10, 0.025f).Painted(kYellow);
    return wheel + wheel.Scaled(0.8f).Painted(kRed).Moved({0.02f, 0.13f, 0}) +
           wheel.Painted(0xf0dc98).Moved({0.44f, 0, 0.06f});
}

Mesh SweetJars() {
    Mesh jars;
    float x = 0;
    for (const Paint sweets : {kPink, kYellow, kLightLeaf}) {
        // `x` grows before it is used, so the jars stand at 0.26, 0.52 and 0.78, all to the right
        // of the origin. Moved by -2.5 in Grocery, they start at -2.24.
        jars += (Lathe({{0.08f, 0}, {0.11f, 0.05f}, {0.11f, 0.17f}}, 8).Painted(sweets) +
                 Lathe({{0.11f, 0.17f}, {0.07f, 0.25f}}, 8).Painted(0xd8ecec) +
                 Lathe({{0.085f, 0.25f}, {0.08f, 0.28f}, {0, 0.3f}}, 8).Painted(kRed))
                    .Moved({x += 0.26f, 0, 0});
    }
    return jars;
}

}  // namespace

Openings Grocery(const Site& site, const House& house) {
    const Shop shop{"grocery",  "GROCERY",
                    0x35598c,   kBlue,
                    Jug(kNavy), ShopRoom(house, {Finish::planks, 0xc89860}, 0xf4dc9c, {Finish::planks, kBlue}, 1)};
    const Site inside = BuildShop(site, shop);
    Dresser(BackWall(inside, shop.room).At({-0.65f, 0, 0}),
            {{"coal", "COAL BAG"}, {"wheat", "WHEAT BAG"}, {"coffee_beans", "COFFEE BEANS"}});
    Dresser(LeftWall(inside, shop.room).At({-0.2f, 0, 0}),
            {{"bbq_sauce", "BBQ SAUCE"}, {"vinegar", "VINEGAR"}, {"yogurt", "YOGURT"}});
    // 0.8 is the height of the barrel's sunken lid, so the sack sits inside the rim.
    inside.Draw(Barrel().Moved({-3.25f, 0, -5.55f}) + Sack(0xcdb184).Moved({-3.25f, 0.8f, -5.55f}));
    inside.Barrier({-3.7f, -6}, {-2.85f, -5.15f});
    inside.Draw(Runner({2.2f, 2.8f}, kWine).Moved({-0.6f, 0, -3.2f}));
    BackWall(inside, shop.room).Draw(WallClock().Scaled(1.4f).Moved({2.5f, 2.3f, 0}));

    // The counter's frame is the wall's, moved 1.95 m into the room, so negative z on it leads
    // back towards the wall and the shopkeeper's side.
    const Site wall = RightWall(inside, shop.room), counter = wall.At({0, 0, 1.95f});
    Counter(counter, 5.7f, 1.95f, {Finish::planks, kBlue}, kOak);
    Checkout(counter.At({-0.1f, 0, 0}), shop, 1);
    counter.Draw(SweetJars().Moved({-2.5f, kCounterHeight, -0.5f}) + Cheeses().Moved({1.9f, kCounterHeight, -0.5f}));
    StockedShelves(wall.At({-1.1f, 0, 0}), 3, 1.3f, 3);
    wall.Draw(Chalkboard({1.2f, 0.9f}, {"PANTRY", "Coal & flour", "Sauces"}).Moved({1.5f, 2, 0}));

    site.Marker("view_grocery", {-1.5f, 1.6f, -1.1f}, {0.4f, 1.35f, -5});

    // Under the windows, goods on one side and sacks on the other; on the piers, the board and a plant.
    StackOfGoods(site.At({shop.room.openings.back().x + 0.2f, 0, 0.5f}));  // Its barrel clear of the board.
    // Index 1 here and back() above have to be different windows, so the room needs at least three
    // openings. With two, the sacks would stand among the goods.
    const Site sacks = site.At({shop.room.openings[1].x, 0, 0});
    sacks.Prop(Sack(0xcdb184).Moved({-0.2f, 0, 0.4f}));
    sacks.Prop(Sack(kCream).Scaled(0.85f).Moved({0.3f, 0, 0.38f}));
    Random random(site.Seed());
    Pier(site, shop, -1).Prop(PottedPlant(1, random));
    MenuBoard(Pier(site, shop, 1), {"PANTRY", "Flour - Coal", "Sauces"});
    // The wall is not pierced here: BuildRow passes these on to the facade, so they must be the
    // openings the room was built with.
    return shop.room.openings;
}

}  // namespace art::town
