/*
 * Builds and furnishes a greengrocer's shop. VeggieShop first has BuildShop make the room, then
 * works along the back, right and left walls in each wall's own coordinates, and last dresses the
 * front outside. Crates of produce come from one generator, FullCrate, whether they are plain
 * (ShowCrates) or carry detailed goods on top and are put up for sale (ForSale). Heaps, herbs and
 * plants vary through seeded Random objects, so the order of the calls that draw from one is part
 * of the result.
 */
#include "props/goods.h"
#include "props/ornaments.h"
#include "town/furniture.h"
#include "town/places.h"
#include "town/plants.h"
#include "town/shop.h"

namespace art::town {
namespace {

constexpr vec3 kCrate(0.95f, 0.15f, 0.62f);
constexpr float kStandDepth = 0.8f;

/// A cheap stand-in for one piece of a heap.
struct Produce {
    vec3 radii;
    Paint paint;
};

constexpr Produce kMelons{{0.16f, 0.13f, 0.14f}, 0x3f7c38}, kLemons{{0.1f, 0.075f, 0.075f}, 0xf4d83c};
constexpr Produce kAubergines{{0.085f, 0.08f, 0.15f}, kPlum}, kCabbages{{0.12f, 0.11f, 0.12f}, 0xa8cc6c};
constexpr Produce kPotatoes{{0.1f, 0.07f, 0.08f}, 0xb89460};

Mesh Carrot() {
    // Moved down by 0.1 to put the leaf's foot at the origin, which the side leaves turn about.
    const Mesh leaf = Polygon({{0, 0.1f}, {0.06f, 0.27f}, {0, 0.38f}, {-0.06f, 0.27f}}).Moved({0, -0.1f, 0});
    const Mesh leaves = leaf + leaf.Rotated({0, 0, 38}).MirroredX();
    const Mesh root = Polygon({{0, -0.38f}, {0.11f, 0}, {0.08f, 0.08f}, {-0.08f, 0.08f}, {-0.11f, 0}});
    return (root.Painted(kEmber) + leaves.Moved({0, 0.08f, 0}).Painted(kGreen)).Rotated({0, 0, -35});
}

/// A full crate that leans towards +Z, with `best` laid on top of the heap.
Mesh FullCrate(const Produce& produce, Random& random, const Mesh& best = {}) {
    // As many pieces as fit whole at their true size: melons get 0.95 / 0.32 = 2 columns and 0.62
    // / 0.28 = 2 rows, potatoes 4 by 3. A piece larger than the crate gives a count of zero, so
    // the loop below does not run and never divides by it.
    const int columns = static_cast<int>(kCrate.x / (2 * produce.radii.x)),
              rows = static_cast<int>(kCrate.z / (2 * produce.radii.z));
    // Faces on the underside are dropped, as the heap hides them.
    const Mesh piece = Icosphere(1, 0).Filtered([](vec3 center, vec3) { return center.y > -0.4f; });
    Mesh crate = Crate(kCrate) + best.Moved({0, kCrate.y + produce.radii.y * 0.4f, 0});
    for (int i = 0; i < columns * rows; ++i) {
        const vec3 place((i % columns + 0.5f) / columns - 0.5f, 0, (i / columns + 0.5f) / rows - 0.5f);
        const Color shade(random.Range(0.75f, 1));
        // Turned before it is scaled, so that the facets vary while the long axis stays in line
        // with the grid. The factor 1.2 crowds the heap: potatoes are 0.24 wide on columns 0.22
        // apart.
        const Mesh turned = piece.Rotated({0, random.Range(0, 72), 0}).Scaled(produce.radii * 1.2f);
        // The factor 0.93 draws the grid in from the crate's sides, and the pieces' centres lie
        // level with its rim.
        crate += turned.Painted(produce.paint).Tinted(shade).Moved(place * kCrate * 0.93f + vec3(0, kCrate.y, 0));
    }
    return crate.Rotated({20, 0, 0}).Moved({0, 0.02f, 0});
}

/// A boarded stand along a wall, for crates at `height`.
void Stand(const Site& wall, float width, float height) {
    // The board lies 0.1 below `height` and the strip along the wall 0.1 above it, to carry crates
    // that tilt by 20 degrees with their middle 0.42 from the wall. At the strip's front edge,
    // 0.22 behind that middle, a crate's underside is 0.02 + 0.22 * tan(20) = 0.1 up, so it rests
    // there.
    wall.Draw(Ledge({-width / 2, 0, 0}, {width / 2, height - 0.1f, kStandDepth}, kOak) +
                  Ledge({-width / 2, height - 0.1f, 0}, {width / 2, height + 0.1f, 0.2f}, kGreen),
              Finish::planks);
    wall.Draw(Ledge({-width / 2 - 0.02f, 0, 0}, {width / 2 + 0.02f, 0.1f, kStandDepth + 0.02f}, kGreen)
                  .Repeated(2, {0, height - 0.195f, 0}));
    wall.Solid({-width / 2, 0, 0}, {width / 2, height, kStandDepth});
}

void ShowCrates(const Site& wall, float height, const std::vector<Produce>& kinds) {
    constexpr float kStep = kCrate.x + 0.08f;
    Random random(wall.Seed());
    Stand(wall, kinds.size() * kStep, height);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Centres the row on the wall's origin: three kinds stand at -1.03, 0 and 1.03. The float
        // terms also keep the unsigned index and size from wrapping below zero.
        wall.Draw(FullCrate(kinds[i], random).Moved({(i + 0.5f - kinds.size() / 2.f) * kStep, height, 0.42f}));
    }
}

// Puts three copies of the detailed model on a heap of cheap pieces. It draws no stand, so the
// caller has to put one of kCounterHeight beneath it.
void ForSale(const Site& wall, const std::string& key, std::string_view label, const Produce& produce) {
    Random random(wall.Seed());
    const Mesh good = GoodsModel(key).Scaled(1.5f);
    const Mesh best = good.Rotated({0, 20, 0}).Moved({-0.24f, 0, 0.08f}) + good.Moved({0, 0, -0.1f}) +
                      good.Rotated({0, -25, 0}).Moved({0.24f, 0, 0.1f});
    Display(wall.At({0, kCounterHeight, 0.42f}), key, label, FullCrate(produce, random, best), {0, -0.04f, 0.4f});
}

/// Sprigs tied at the top, that fan out below as they dry.
Mesh HerbBunch(Random& random) {
    constexpr int kSprigs = 6;
    constexpr float kTie = 0.03f;
    Mesh bunch = Lathe({{0.016f, 0}, {0.016f, -kTie}}, 6).Painted(kOak);
    for (int i = 0; i < kSprigs; ++i) {
        const Mesh sprig = Foliage({0.028f, 0.12f, 0.014f}, 0, random).Moved({0, -0.11f, 0});
        // Sprigs are 60 degrees apart and stray by at most 15 each, so neighbours stay at least 30
        // apart.
        const float spin = i * 360.f / kSprigs + random.Range(-15.f, 15.f);
        // The tilt comes before the spin. The other way round, all sprigs would lean to the same
        // side instead of fanning out.
        bunch += sprig.Rotated({0, 0, random.Range(8.f, 20.f)}).Rotated({0, spin, 0}).Moved({0, -kTie / 2, 0});
    }
    return bunch;
}

Mesh HangingHerbs(int count, Random& random) {
    constexpr float kStep = 0.45f, kCord = 0.15f;
    // The rail reaches 0.25 past the first and the last bunch, whose middle is at (count - 1) *
    // kStep.
    Mesh herbs = Bar({-0.25f, 0, 0}, {count * kStep - 0.2f, 0, 0}, 0.02f, kWalnut);
    for (int i = 0; i < count; ++i) {
        // Repeats garlic, herbs, chillies, herbs: odd places get herbs, and of the even ones those
        // divisible by four get garlic.
        const Mesh bunch = i % 2 ? HerbBunch(random) : i % 4 ? ChilliString() : GarlicString();
        herbs += (bunch.Moved({0, -kCord, 0}) + Bar({0, -kCord, 0}, vec3(0), 0.01f, kOak, 3)).Moved({i * kStep, 0, 0});
    }
    return herbs.Moved({-(count - 1) * kStep / 2, 0, 0.08f});
}

}  // namespace

Openings VeggieShop(const Site& site, const House& house) {
    const Shop shop{"veggie", "FRUIT & VEG",
                    kPine,    kGreen,
                    Carrot(), ShopRoom(house, {Finish::tiles, 0xd08c60}, 0xe4ecc0, {Finish::masonry, kStone}, 1.45f)};
    const Site inside = BuildShop(site, shop);
    // Shared by the hanging herbs, the plants and the flower box. Adding, removing or reordering a
    // call that uses it changes those after it; ForSale and ShowCrates seed their own.
    Random random(site.Seed());

    const Site back = BackWall(inside, shop.room).At({0.55f, 0, 0});
    Stand(back, 4.6f, kCounterHeight);
    // The four crates are 1.12 apart and 0.95 wide, and the outer ones end at 1.68 + 0.475 =
    // 2.155, within the stand's half width of 2.3.
    ForSale(back.At({-1.68f, 0, 0}), "onion", "ONION", {vec3(0.075f), 0x904478});
    ForSale(back.At({-0.56f, 0, 0}), "cucumber", "CUCUMBER", {{0.2f, 0.05f, 0.05f}, 0x3c8034});
    ForSale(back.At({0.56f, 0, 0}), "tomato", "TOMATO", {vec3(0.075f), 0xdc3828});
    ForSale(back.At({1.68f, 0, 0}), "orange", "ORANGE", {vec3(0.075f), 0xf8901c});
    back.Draw(Awning(4.6f, 0.6f, 0.3f, kGreen).Moved({0, 2.85f, 0}) + HangingHerbs(9, random).Moved({0, 2.25f, 0}));
    inside.Draw(Barrel().Moved({3.28f, 0, -5.55f}) + PottedPlant(1, random).Moved({3.28f, 0.8f, -5.55f}));
    inside.Barrier({2.85f, -6}, {3.7f, -5.15f});
    const Mesh sacks = Sack(0xcdb184).Scaled(0.9f) + Sack(kCream).Scaled(0.7f).Moved({-0.38f, 0, 0.04f});
    back.Draw(sacks.Moved({2.1f, 0, kStandDepth + 0.22f}));
    back.Solid({1.55f, 0, kStandDepth}, {2.3f, 0.45f, kStandDepth + 0.4f});
    StockedShelves(back.At({-3.3f, 0, 0}), 1.3f, 1.65f, 2);
    inside.Draw(Runner({1.5f, 2.6f}, kGreen).Moved({0.4f, 0, -3.1f}));

    const Site right = RightWall(inside, shop.room);
    ShowCrates(right.At({0.5f, 0, 0}), 0.65f, {kCabbages, kAubergines, kPotatoes});
    right.Draw(Chalkboard({1.5f, 0.85f}, {"PICKED TODAY", "From the hills"}).Moved({0, 2.15f, 0}));

    constexpr float kCounterFront = 1.65f;  // From the wall: clear of the door, which folds back along the front wall.
    const Site left = LeftWall(inside, shop.room), counter = left.At({0, 0, kCounterFront});
    Counter(counter, 5.7f, kCounterFront, {Finish::planks, 0x58a060}, kOak);
    Checkout(counter.At({0.1f, 0, 0}), shop, -1);
    counter.Draw(FlowerBox(1.2f, kClay, random).Moved({-1.9f, kCounterHeight, -0.6f}));
    StockedShelves(left.At({1.2f, 0, 0}), 2.6f, 1.65f, 2);
    left.Draw(HangingHerbs(5, random).Moved({-1.5f, 2.4f, 0}));

    site.Marker("view_veggie", {1.5f, 1.6f, -1}, {-0.6f, 1.3f, -5});

    // A crate under each window, and the board and a plant on the piers.
    ShowCrates(site.At({shop.room.openings[1].x, 0, 0.1f}), 0.6f, {kMelons});
    ShowCrates(site.At({shop.room.openings.back().x, 0, 0.1f}), 0.6f, {kLemons});
    MenuBoard(Pier(site, shop, -1), {"PICKED TODAY", "Ripe & sweet"});
    Pier(site, shop, 1).Prop(PottedPlant(1.1f, random));
    return shop.room.openings;
}

}  // namespace art::town
