/*
 * Furnishes the butcher's shop: the shop is built first, and its room and the returned inside site
 * then place the counter, walls and goods. Meshes are modelled around their own origin and moved
 * into place, mostly on sites for the counter or a wall, so that moving such a site carries its
 * furniture along. The same bull serves as the shop's emblem and as a picture on the wall.
 */
#include "props/goods.h"
#include "town/furniture.h"
#include "town/places.h"
#include "town/plants.h"
#include "town/shop.h"

namespace art::town {
namespace {

constexpr Paint kCured = 0x9c4030;

// Only one half is outlined. It starts and ends at x = 0, so that the mirrored half joins it
// without a gap. Eye and nostril are holes, through which the surface behind shows.
Mesh Bull(Paint paint) {
    const Outline half = {{0, -0.3f},     {0.1f, -0.28f}, {0.13f, -0.19f}, {0.11f, -0.1f}, {0.17f, 0.03f},
                          {0.27f, 0},     {0.33f, 0.07f}, {0.19f, 0.11f},  {0.29f, 0.19f}, {0.27f, 0.33f},
                          {0.22f, 0.22f}, {0.12f, 0.18f}, {0, 0.2f}};
    const Outline eye = {{0.06f, 0.01f}, {0.11f, 0.03f}, {0.11f, 0.07f}, {0.06f, 0.05f}};
    const Outline nostril = {{0.03f, -0.23f}, {0.07f, -0.22f}, {0.07f, -0.18f}, {0.03f, -0.19f}};
    return Polygon(half, {eye, nostril}).MirroredX().Painted(paint);
}

/// Three cuts on a dish that leans towards the customer.
void MeatDish(const Site& site, const std::string& key, std::string_view label) {
    const Mesh cut = GoodsModel(key).Scaled(1.5f);
    Random random(site.Seed());
    Mesh dish = Block({-0.46f, -0.03f, -0.3f}, {0.46f, 0, 0.3f}, kWhite, 0.012f) +
                Floor({-0.42f, -0.26f}, {0.42f, 0.26f}, 0.003f, 0x2c4a34) +
                cut.Rotated({0, 14, 0}).Moved({-0.21f, 0, 0.11f}) + cut.Rotated({0, -10, 0}).Moved({0.21f, 0, 0.11f}) +
                cut.Moved({0, 0, -0.14f});
    // Mirrored on its own, before the tilt, which puts a sprig in both back corners.
    dish += Foliage({0.09f, 0.05f, 0.08f}, 0, random).Moved({0.33f, 0.03f, -0.17f}).MirroredX();
    const Mesh prop = Block({-0.4f, 0, -0.27f}, {0.4f, 0.17f, -0.2f}, kSteel);
    // Tilted by 18 degrees, the front edge drops 0.121 below the dish's origin, so the lift of
    // 0.125 leaves it 4 mm above the counter. The prop is added after the tilt and stays upright.
    Display(site, key, label, dish.Rotated({18, 0, 0}).Moved({0, 0.125f, 0}) + prop, {0, 0.055f, 0.38f});
}

/// Hams, salami and links of sausages on a rail along X.
Mesh CuredMeats(int count) {
    const Mesh ham = Lathe({{0, -0.62f}, {0.13f, -0.56f}, {0.16f, -0.42f}, {0.05f, -0.2f}}, 7, 80).Painted(0xb85c40) +
                     Lathe({{0.05f, -0.2f}, {0.025f, -0.14f}, {0.04f, -0.08f}}, 7).Painted(kCream);
    // Hangs down from its origin. It is 0.19 long but repeats every 0.18, so the sausages in a
    // string overlap slightly.
    const Mesh link = Lathe({{0, -0.19f}, {0.036f, -0.16f}, {0.036f, -0.03f}, {0, 0}}, 5, 90);
    // Every kind has its top at -0.08, while the hooks reach down to -0.1, so each piece stays
    // joined to its hook. A new kind should keep to that height.
    const Mesh kinds[] = {ham, link.Repeated(3, {0, -0.18f, 0}).Moved({0.05f, -0.08f, 0}).MirroredX().Painted(0xd07060),
                          link.Scaled({1.5f, 2.6f, 1.5f}).Moved({0, -0.08f, 0}).Painted(kCured)};
    constexpr float kStep = 0.36f;
    Mesh rail = Bar({-0.2f, 0, 0}, {count * kStep - 0.15f, 0, 0}, 0.018f, kSteel);
    // The second bracket follows from the count: with eight pieces they sit at -0.15 and 2.68,
    // just inside the ends of the rail.
    rail += Bar({-0.15f, 0, 0}, {-0.15f, 0, -0.2f}, 0.014f, kSteel).Repeated(2, {count * kStep - 0.05f, 0, 0});
    for (int i = 0; i < count; ++i)
        rail += (kinds[i % 3] + Bar({0, -0.1f, 0}, vec3(0), 0.008f, kSteel, 3)).Moved({i * kStep, 0, 0});
    // Centres the pieces, so eight hang from -1.26 to 1.26, and brings the brackets' far ends to
    // the wall at z = 0.
    return rail.Moved({-(count - 1) * kStep / 2, 0, 0.2f});
}

Mesh Scales() {
    // The white face is 5 mm deeper than the red case, so that it stands out in front instead of
    // flickering in the same plane.
    const Mesh dial = Cylinder(0.15f, 0.08f, 12).Painted(kRed) + Cylinder(0.125f, 0.085f, 12).Painted(kWhite);
    return Block({-0.15f, 0, -0.13f}, {0.15f, 0.1f, 0.13f}, kRed, 0.02f) +
           dial.Rotated({90, 0, 0}).Moved({0, 0.23f, -0.04f}) +
           Bar({0, 0.23f, 0.05f}, {0.06f, 0.32f, 0.05f}, 0.007f, kCharcoal) +
           Lathe({{0, 0.37f}, {0.12f, 0.39f}, {0.2f, 0.45f}, {0, 0.41f}}, 10).Painted(kSteel);
}

void FurnishBackWall(const Site& wall) {
    // The long rail ends at -0.43 and the short one begins at 2.29, which leaves room for the
    // board from 0.3 to 1.8.
    wall.Draw(CuredMeats(8).Moved({-1.9f, 2.35f, 0}) + CuredMeats(3).Moved({2.85f, 2.35f, 0}) +
              Chalkboard({1.5f, 0.85f}, {"FRESH TODAY", "Beef - Chicken", "Mutton"}).Moved({1.05f, 2.35f, 0.01f}));
    wall.Prop(Table({2.4f, 0.95f, 0.55f}, kOak, kWalnut).Moved({-2, 0, 0.3f}) +
              Cylinder(0.24f, 0.14f, 10, 0.02f).Painted(0xdcb888).Moved({-2.5f, 0.95f, 0.3f}));
    // The dark strip at the middle, 2.85, parts the front into two doors, with a handle 0.07 to
    // either side.
    wall.Prop(Ledge({2.2f, 0, 0}, {3.5f, 1.45f, 0.55f}, kWhite, 0.04f) +
              Bar({2.78f, 0.9f, 0.58f}, {2.78f, 1.3f, 0.58f}, 0.018f, kSteel).Repeated(2, {0.14f, 0, 0}) +
              Panel({2.845f, 0.1f}, {2.855f, 1.4f}, 0.553f, kIron));
}

}  // namespace

Openings Butcher(const Site& site, const House& house) {
    const Shop shop{"butcher",
                    "BUTCHER",
                    kWine,
                    kRed,
                    Bull(kWine),
                    ShopRoom(house, {Finish::checker, 0xe4dccc}, 0xf6e2c8, {Finish::tiles, 0xd8e4dc}, 1.7f),
                    "butcher_door_arrow"};
    const Site inside = BuildShop(site, shop);
    // Far larger than the sign, and as high as the lid: a glance is enough, and nothing can land on it.
    site.Add("butcher_sign", {{kHangingSign.x, 3.6f, 0.9f}}).Collider(vec3(0), {1.8f, 2.8f, 1.8f});

    const Site counter = inside.At({0, 0, -3.6f});
    // As wide as the room, so it reaches from wall to wall.
    Counter(counter, 2 * shop.room.halfWidth, 2.4f, {Finish::tiles, 0xc4483c}, 0xd0ccc4);
    // The dishes are 0.92 wide and stand 1.1 apart, which leaves gaps of 0.18.
    MeatDish(counter.At({-2.4f, kCounterHeight, -0.42f}), "mutton_chops", "MUTTON CHOPS");
    MeatDish(counter.At({-1.3f, kCounterHeight, -0.42f}), "chicken_pieces", "CHICKEN");
    // Kept as a site of its own because the arrow hangs from it too, and so follows the dish.
    const Site meat = counter.At({-0.2f, kCounterHeight, -0.42f});
    MeatDish(meat, "meat", "MEAT");
    meat.ArrowMarker("butcher_meat_arrow", {0, 0.65f, 0});
    Checkout(counter.At({1.3f, 0, 0}), shop, -1);
    counter.Draw(Scales().Moved({3.2f, kCounterHeight, -0.5f}));

    FurnishBackWall(BackWall(inside, shop.room));
    const Site left = LeftWall(inside, shop.room), right = RightWall(inside, shop.room);
    StockedShelves(left.At({1.4f, 0, 0}), 2, 1.45f, 2);
    // Wood, cream panel and emblem end at 0.03, 0.035 and 0.04, so no two faces share a plane. The
    // cream shows through the bull's eyes.
    left.Draw((Ledge({-0.5f, -0.45f, 0}, {0.5f, 0.45f, 0.03f}, kWalnut) +
               Panel({-0.44f, -0.39f}, {0.44f, 0.39f}, 0.035f, kCream) + shop.emblem.Moved({0, 0, 0.04f}))
                  .Moved({-1.2f, 2.3f, 0}));
    right.Draw(CuredMeats(6).Moved({-0.2f, 2.6f, 0}));
    Bench(right.At({1.2f, 0, 0.35f}));
    site.Marker("view_butcher", {1.6f, 1.6f, -1.2f}, {-0.6f, 1.3f, -5});
    // Both plants share this stream, so the one inside must be made first to keep their shapes.
    Random random(site.Seed());
    inside.Prop(PottedPlant(1.3f, random).Moved({-3.35f, 0, -0.7f}));

    MenuBoard(Pier(site, shop, -1), {"FRESH", "Cut to order", "Every day"});
    Pier(site, shop, 1).Prop(PottedPlant(1.1f, random));
    // The caller gets the openings of the very room that was furnished here.
    return shop.room.openings;
}

}  // namespace art::town
