/*
 * Builds the street itself: the rows of houses, the road and pavements, the ground to walk on, and
 * the lamps, bunting, plants and goods along it. X runs along the street and Z across it, with the
 * north side at negative Z and the road's middle at zero. BuildStreet passes the same town site to
 * four steps, which share nothing but the constants below. Whatever belongs to the south houses,
 * or to the north pavement, is built on a site turned by 180 degrees, where local X runs against
 * the town's.
 */
#include "town/furniture.h"
#include "town/lamps.h"
#include "town/places.h"
#include "town/plants.h"

namespace art::town {
namespace {

// Half the road's width. The kerb takes the next 0.2 m, and the pavement runs on from 2.7 to the
// facade line.
constexpr float kKerbLine = 2.5f;
constexpr float kPavementLevel = 0.004f;
constexpr Paint kCobbleTint = 0xc4b6a6;
constexpr Paint kPavementTint = 0xd0bca4;

void BuildNorthSide(const Site& town) {
    // Houses stand side by side along the row's local X, in the order listed. These widths add up
    // to 29 m and those of the row east of the gap to 18 m; the two south rows along the street
    // add up to the same, so a changed width must be made up within its own row. Corner marks the
    // house whose side wall faces the gap, left or right as the row itself runs.
    BuildRow(town.At({-kStreetEnd, 0, -kFacadeLine}),
             {{.width = 7.5f, .upperFloors = 2, .wall = kRose, .woodwork = kPine, .stoneBase = true, .balcony = true},
              {.width = 7.5f, .upperFloors = 1, .wall = kTeal, .woodwork = kWhite, .gableToStreet = true},
              {.width = 8, .upperFloors = 1, .wall = kCream, .woodwork = kRed, .groundFloor = Butcher},
              {.width = 6,
               .upperFloors = 2,
               .wall = kOchre,
               .woodwork = kPetrol,
               .groundFloor = Passage("customer_spawn_0"),
               .stoneBase = true,
               .balcony = true,
               .corner = Corner::right}});
    BuildRow(town.At({kSquareEast, 0, -kFacadeLine}),
             {{.width = 4,
               .upperFloors = 2,
               .wall = kTeal,
               .woodwork = kYellow,
               .gableToStreet = true,
               .balcony = true,
               .corner = Corner::left},
              {.width = 8, .upperFloors = 1, .wall = kOchre, .woodwork = kGreen, .groundFloor = VeggieShop},
              {.width = 6,
               .upperFloors = 2,
               .wall = kTerracotta,
               .woodwork = kNavy,
               .stoneBase = true,
               .balcony = true,
               .archedWindows = true}});
}

/// Lower than the north side, to let the sun into the street.
void BuildSouthSide(const Site& town) {
    // Turned by 180 degrees, the row starts at the east end and runs west, so its last house is
    // the one beside the square, and its right is the town's west.
    BuildRow(
        town.At({kStreetEnd, 0, kFacadeLine}, 180),
        {{.width = 5.5f, .upperFloors = 1, .wall = kRose, .woodwork = kNavy, .gableToStreet = true},
         {.width = 5.5f, .upperFloors = 2, .wall = kCream, .woodwork = kPetrol, .stoneBase = true, .balcony = true},
         {.width = 7, .upperFloors = 1, .wall = kSky, .woodwork = kWine, .balcony = true, .corner = Corner::right}});
    // This row stands one house depth further back than its neighbours and closes the far side of
    // the square.
    BuildRow(town.At({kSquareEast, 0, kFacadeLine + kHouseDepth}, 180), {{.width = 6,
                                                                          .upperFloors = 1,
                                                                          .wall = kRose,
                                                                          .woodwork = kBlue,
                                                                          .groundFloor = Passage("customer_spawn_1"),
                                                                          .gableToStreet = true},
                                                                         {.width = 7,
                                                                          .upperFloors = 1,
                                                                          .wall = kOchre,
                                                                          .woodwork = kPine,
                                                                          .stoneBase = true,
                                                                          .balcony = true,
                                                                          .archedWindows = true}});
    BuildRow(town.At({kSquareWest, 0, kFacadeLine}, 180),
             {{.width = 8,
               .upperFloors = 1,
               .wall = kApricot,
               .woodwork = kNavy,
               .groundFloor = Grocery,
               .corner = Corner::left},
              {.width = 8, .upperFloors = 1, .wall = kSage, .woodwork = kWalnut, .stoneBase = true, .balcony = true},
              {.width = 7,
               .upperFloors = 1,
               .wall = kOchre,
               .woodwork = kPetrol,
               .groundFloor = Home,
               .gableToStreet = true},
              {.width = 6, .upperFloors = 2, .wall = kTerracotta, .woodwork = kCream, .archedWindows = true}});
}

void Pave(const Site& town) {
    const Site ground = town.In("ground");
    ground.Draw(Floor({-kStreetEnd - 14, -kKerbLine}, {kStreetEnd + 14, kKerbLine}, 0, kCobbleTint), Finish::cobbles);
    // Takes from and to along the side's own X. The kerb stands 25 mm high and covers the seam
    // between the road at 0 and the pavement at 4 mm.
    const auto pavement = [&](const Site& side, float from, float to) {
        side.Draw(Floor({from, kKerbLine + 0.2f}, {to, kFacadeLine}, kPavementLevel, kPavementTint), Finish::masonry);
        side.Draw(Block({from, 0, kKerbLine}, {to, 0.025f, kKerbLine + 0.2f}, kWhite), Finish::masonry);
    };
    pavement(ground, -kStreetEnd, kStreetEnd);
    // The north pavement breaks off between kSquareWest and kSquareEast, where the stall's terrace
    // lies. The turned site flips X, hence the swapped signs: local -kSquareWest to kStreetEnd is
    // town -kStreetEnd to kSquareWest.
    pavement(ground.At(vec3(0), 180), -kSquareWest, kStreetEnd);
    pavement(ground.At(vec3(0), 180), -kStreetEnd, -kSquareEast);

    const Mesh manhole = Cylinder(0.36f, 0.012f, 14).Painted(0x6a625a) + Torus(0.24f, 0.02f, 14, 3).Painted(kIron);
    for (const float x : {-13.f, 17.f}) town.Draw(manhole.Moved({x, 0.003f, 0.6f}));

    constexpr float kReach = kStreetEnd + 5, kThickness = 3;
    // One slab with its top at 0 carries road, kerb and pavement alike, so the kerb's small rise
    // is only for the eye. The second slab closes the town from above at kLidHeight.
    town.Solid({-kReach, -kThickness, -20}, {kReach, 0, 20});
    town.Solid({-kReach, kLidHeight, -20}, {kReach, kLidHeight + kThickness, 20});
}

void Bunting(const Site& town, vec3 from, vec3 to) {
    constexpr Paint kFlags[] = {kRed, kYellow, kPetrol, kWhite, kEmber, kBlue};
    constexpr int kCount = 20;
    // Seeded from the string's own start instead of one generator for all, so that adding a string
    // leaves the flags of the others as they were.
    Random random(town.At(from).Seed());
    Mesh bunting;
    for (int i = 0; i < kCount; ++i) {
        // Maps an offset within piece i to a place on the whole curve: for i = 3, the cord runs
        // from 0.15 to 0.2 and the flag from 0.1575 to 0.1925. Offset 1 of one piece is offset 0
        // of the next, which keeps the cord unbroken.
        const auto point = [&](float offset) { return Sagging(from, to, 0.8f, (i + offset) / kCount); };
        Mesh flag;
        flag.AddFace({point(0.15f), point(0.85f), point(0.5f) + vec3(random.Range(-0.1f, 0.1f), -0.4f, 0)});
        bunting += Bar(point(0), point(1), 0.01f, kCream, 3) + TwoSided(flag).Painted(kFlags[i % std::size(kFlags)]);
    }
    town.Draw(bunting);
}

void Dress(const Site& town) {
    for (const float x : {-27.f, -19.5f, -7.f, 14.f, 25.f}) LampPost(town.At({x, 0, -2.95f}));
    for (const float x : {-23.5f, -11.5f, -0.5f, 11.5f, 19.f}) LampPost(town.At({x, 0, 2.95f}));
    // Both numbers are X positions: the first on the north facade, the second on the south. The
    // string (-23, -18) therefore crosses the street at a slant.
    for (const vec2 ends : {vec2(-23, -18), vec2(-14.8f, -17.5f), vec2(-6.8f, -9.3f), vec2(-6.6f, -1.3f),
                            vec2(15.8f, 12.3f), vec2(16.2f, 19.2f), vec2(24.2f, 19.4f)}) {
        Bunting(town, {ends.x, 6.1f, -kFacadeLine}, {ends.y, 6.1f, kFacadeLine});
    }
    Bench(town.At({-21.2f, 0, -4.1f}));
    Bench(town.At({-15.4f, 0, 4.1f}, 180));
    StackOfGoods(town.At({-28.6f, 0, 4.05f}, 180));
    StackOfGoods(town.At({23.2f, 0, 4.05f}, 180));

    Random random(7);
    town.Prop(Climber(4.2f, 1.3f, kPink, random).Moved({-22.4f, 0, -kFacadeLine}));
    town.Prop(Climber(3.4f, 1.2f, 0xb478d8, random).Moved({12.35f, 0, -kFacadeLine}));
    // The south walls face the other way, so these climbers need a turned site, where those on the
    // north wall are just moved into place.
    town.At({-9.2f, 0, kFacadeLine}, 180).Prop(Climber(4, 1, kWhite, random));
    town.At({24.5f, 0, kFacadeLine}, 180).Prop(Climber(4.4f, -1, kPink, random));
    PlantedTree(town.At({-24.2f, 0, -2.9f}), 0.8f, kLightLeaf);
    PlantedTree(town.At({-2.6f, 0, -3.1f}), 0.75f, 0xd4d858);
    ParkVan(town.At({25.6f, 0, 1.9f}));

    // The south side never sees the sun; these stand in for more bounce from the walls opposite.
    for (const float x : {-26.f, -20.5f, -13.f, -5.f, 16.f, 24.f}) {
        // Only the day strength is set. The wide gap between -5 and 16 is where BuildSquare puts a
        // daytime light of its own.
        town.Light({x, 6, 1}, {.color = Hex(0xffeed0), .day = 10, .radius = 1.5f});
    }
}

}  // namespace

void BuildStreet(const Site& town) {
    BuildNorthSide(town);
    BuildSouthSide(town);
    Pave(town);
    Dress(town);
}

}  // namespace art::town
