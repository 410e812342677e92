/*
 * Puts up rows of houses, from the ground floor to the chimney. BuildRow sets the houses side by
 * side along x and first calls a house's own ground floor function, which builds what lies there
 * and returns its openings. Facade cuts these into the front wall and adds the upper floors, and
 * side walls, back and roof follow. A house's origin is the middle of its front at street level,
 * with its body towards -Z. Random choices come from generators seeded by the site and passed by
 * reference, so the order of calls affects the looks.
 */
#include "town/house.h"

#include "town/lamps.h"
#include "town/plants.h"
#include "town/roofs.h"

namespace art::town {
namespace {

constexpr float kFloorHeight = 2.7f;
constexpr float kBayWidth = 2.3f;
constexpr Paint kRoofTints[] = {kClay, 0xb85a3c, 0xd07c4a, 0xa85a44};

// The 0.2 on top is the strip that Facade covers with its cornice.
float HeightOf(const House& house) {
    return kGroundFloorHeight + house.upperFloors * kFloorHeight + 0.2f;
}

void DressedWindow(const Site& site, const Opening& opening, const House& house, Random& random) {
    Window(site, opening, random);
    if (!opening.arched) Shutters(site, opening, house.woodwork, random);
    if (random.Chance(0.4f)) site.Prop(FlowerBox(1, kClay, random).Moved({opening.x, opening.sill - 0.2f, 0.12f}));
}

Openings UpperWindows(const Site& site, const House& house, Random& random) {
    const std::vector<float> bays = BayCenters(house.width);
    Openings openings;
    for (int floor = 0; floor < house.upperFloors; ++floor) {
        const float level = kGroundFloorHeight + floor * kFloorHeight;
        for (const float x : bays) {
            // Comparing floats exactly is fine here, as both come from the same vector. The
            // balcony goes on the first upper floor, in the middle bay, or right of the middle if
            // the number of bays is even.
            if (house.balcony && floor == 0 && x == bays[bays.size() / 2]) {
                // The head is at 0.2 + 2.05 = 2.25 above the floor, level with the windows beside
                // it at 0.8 + 1.45. The reference lasts until the next emplace_back, so it must be
                // used up before then.
                const Opening& door = openings.emplace_back(x, level + 0.2f, 1.05f, 2.05f, house.archedWindows);
                Window(site, door, random);
                Balcony(site, door, random);
            } else {
                DressedWindow(site, openings.emplace_back(x, level + 0.8f, 0.92f, 1.45f, house.archedWindows), house,
                              random);
            }
        }
    }
    return openings;
}

/// Corner stones, long and short by turns.
Mesh Quoins(float halfWidth, float from, float to) {
    constexpr float kCourse = 0.42f;
    Mesh quoins;
    // Whole courses only: what is left under the cornice stays plain wall.
    for (int i = 0; from + (i + 1) * kCourse < to; ++i) {
        const float y = from + i * kCourse;
        quoins += Ledge({halfWidth - (i % 2 ? 0.24f : 0.38f), y + 0.04f, 0}, {halfWidth, y + kCourse, 0.03f}, kCream);
    }
    return quoins.MirroredX();
}

void Facade(const Site& site, const House& house, const Openings& ground, Random& random) {
    const float half = house.width / 2, height = HeightOf(house);
    site.Draw(PiercedWall({-half, 0}, {half, kGroundFloorHeight}, ground, house.stoneBase ? kStone : house.wall),
              house.stoneBase ? Finish::masonry : Finish::plaster);
    site.Draw(Skirting(-half, half, {0.68f, 0.04f}, ground, kDarkStone), Finish::masonry);
    // UpperWindows draws the windows as it is called here, and returns the holes that the wall
    // needs for them.
    site.Draw(PiercedWall({-half, kGroundFloorHeight}, {half, height}, UpperWindows(site, house, random), house.wall),
              Finish::plaster);
    // The lower band covers the seam between the two walls, which may differ in finish.
    site.Draw(Ledge({-half, kGroundFloorHeight - 0.08f, 0}, {half, kGroundFloorHeight + 0.08f, 0.08f}, kCream) +
              Ledge({-half, height - 0.2f, 0}, {half, height, 0.1f}, kCream));
    if (house.stoneBase) site.Draw(Quoins(half, kGroundFloorHeight + 0.08f, height - 0.2f));
}

/// Only what shows above the neighbour.
void SideWall(const Site& site, const House& house, Corner side, float neighbourHeight, Random& random) {
    // The enumerator's value serves as the sign, so left has to be -1 and right 1. It picks the
    // side of the house and turns the wall to face away from it.
    const float sign = static_cast<float>(side);
    const Site wall = site.At({sign * house.width / 2, 0, -kHouseDepth / 2}, sign * 90);
    if (house.corner == side) {
        // An end house on a street corner gets a full facade on its side, made from a copy whose
        // width is the house's depth. It has no openings on the ground floor.
        House gableEnd = house;
        gableEnd.width = kHouseDepth;
        gableEnd.balcony = false;
        Facade(wall, gableEnd, {}, random);
    } else if (neighbourHeight < HeightOf(house)) {
        // A neighbour at least as high hides the side altogether. At the end of a row BuildRow
        // gives a height of 0, and the wall goes down to the ground.
        wall.Draw(Panel({-kHouseDepth / 2, neighbourHeight}, {kHouseDepth / 2, HeightOf(house)}, 0, house.wall),
                  Finish::plaster);
    }
}

void Rooftop(const Site& site, const House& house, Random& random) {
    const Site top = site.At({0, HeightOf(house), -kHouseDepth / 2});
    const Paint tiles = random.Pick(kRoofTints);
    if (house.gableToStreet) {
        const float rise = house.width * 0.3f;
        // Turned by 90 degrees with width and depth swapped, so that the ridge runs from front to
        // back. The rise follows the width, as that is now the span: 7 m gives 2.1 m, the fixed
        // rise of the other roof.
        GableRoof(top.At(vec3(0), 90), {kHouseDepth, house.width, rise, house.wall, tiles});
        const Mesh bullseye = Torus(0.3f, 0.06f, 10, 4).Painted(kCream) + Cylinder(0.3f, 0.01f, 10).Painted(kNavy);
        top.Draw(bullseye.Rotated({90, 0, 0}).Moved({0, rise * 0.42f, kHouseDepth / 2}));
    } else {
        GableRoof(top, {house.width, kHouseDepth, 2.1f, house.wall, tiles});
    }
    Chimney(top.At({house.width * (random.Chance(0.5f) ? 0.3f : -0.3f), 0.3f, 1.4f}), 2);
}

void Drainpipe(const Site& site, const House& house) {
    const float x = house.width / 2 - 0.1f, top = HeightOf(house);
    // The last stretch bends out to 0.4 m to meet the eaves. A house with its gable to the street
    // has none in front, so BuildRow leaves the pipe out.
    site.Draw(Tube({{x, 0, 0.12f}, {x, top - 0.5f, 0.12f}, {x, top - 0.15f, 0.4f}}, 0.05f, 6).Painted(0x8a7460));
}

}  // namespace

std::vector<float> BayCenters(float width) {
    // Rounds down: 7 m gives 3 bays, centred on -2.17, 0 and 2.17 as 0.25 m stays free at either
    // end. Below 2.3 m there are none, and Dwelling has no bay to pick for its door.
    const int bays = static_cast<int>(width / kBayWidth);
    std::vector<float> centers;
    for (int i = 0; i < bays; ++i) centers.push_back(((i + 0.5f) / bays - 0.5f) * (width - 0.5f));
    return centers;
}

Openings Dwelling(const Site& site, const House& house) {
    // BuildRow seeds another generator with this site's plain seed; the 1 keeps the two from
    // making the same draws.
    Random random(site.Seed() + 1);
    const std::vector<float> bays = BayCenters(house.width);
    const float doorX = random.Pick(bays);
    Openings openings;
    for (const float x : bays) {
        if (x == doorX) {
            ShutDoor(site, openings.emplace_back(x, 0, 1.25f, 2.55f, random.Chance(0.6f)), house.woodwork);
        } else {
            DressedWindow(site, openings.emplace_back(x, 1.1f, 0.95f, 1.45f), house, random);
        }
    }
    WallLantern(site.At({doorX + 1.05f, 2.75f, 0}));
    site.Prop(PottedPlant(1, random).Moved({doorX - 1.1f, 0, 0.3f}));
    // Nobody can enter, so the whole footprint is closed, up to the front of the skirting 0.04 m
    // out.
    site.Barrier({-house.width / 2, -kHouseDepth}, {house.width / 2, 0.04f});
    return openings;
}

GroundFloor Passage(std::string marker) {
    // The marker is captured by value because the function runs later, when BuildRow reaches the
    // house.
    return [marker](const Site& site, const House& house) {
        constexpr float kTurn = -4, kBack = -6, kEnd = 2.5f, kCeiling = 3.1f;
        const Opening arch{-1.6f, 0, 2, 3, true}, window{1.4f, 1.1f, 0.95f, 1.45f};
        // An L seen from above, with z as its second coordinate: in through the arch from x = -2.6
        // to -0.6, back to -6, then right to 2.5 in an arm 2 m deep. The order of the corners
        // makes the walls face inwards.
        const Outline plan = {{arch.Left(), 0}, {arch.Left(), kBack},  {kEnd, kBack},
                              {kEnd, kTurn},    {arch.Right(), kTurn}, {arch.Right(), 0}};
        Mesh walls;
        // Starting at 1 leaves out the side from the last corner to the first, which is the open
        // mouth of the arch.
        for (std::size_t i = 1; i < plan.size(); ++i) {
            const vec2 a = plan[i - 1], b = plan[i];
            walls.AddFace({{a.x, 0, a.y}, {b.x, 0, b.y}, {b.x, kCeiling, b.y}, {a.x, kCeiling, a.y}});
        }
        // The turn lays the plan flat but facing down, so it is flipped to be a floor. Flipped
        // once more and raised, it is the ceiling.
        const Mesh ground = Polygon(plan).Rotated({90, 0, 0}).Flipped();
        site.Draw(walls.Painted(kStone) + ground.Painted(kDarkStone) + Surround(arch, 0.25f, 0.002f, kStone),
                  Finish::masonry);
        site.Draw(ground.Flipped().Moved({0, kCeiling, 0}).Painted(kOak), Finish::planks);
        Pendant(site.At({arch.x, kCeiling, -5}), kIron, 1.5f);
        ShutDoor(site.At({kEnd - 0.17f, 0, -5}, -90), {0, 0, 1.2f, 2.3f}, house.woodwork);

        Random random(site.Seed() + 1);
        DressedWindow(site, window, house, random);
        site.Prop(PottedPlant(1.2f, random).Moved({arch.Left() + 0.35f, 0, kBack + 0.3f}));

        const float half = house.width / 2;
        // Four barriers leave just the L free: left of the arch, between the arm and the street,
        // behind the back wall, and at the arm's end, 3 cm before the door there. The house has to
        // be more than 5 m wide to contain the arm.
        site.Barrier({-half, -kHouseDepth}, {arch.Left(), 0.04f});
        site.Barrier({arch.Right(), kTurn}, {half, 0.04f});
        site.Barrier({-half, -kHouseDepth}, {half, kBack});
        site.Barrier({kEnd - 0.2f, kBack}, {half, kTurn});
        site.Solid({-half, arch.Top(), -kHouseDepth}, {half, kLidHeight, 0});
        site.Marker(marker, {1.5f, 0, -5}, {0, 0, -5});
        return Openings{arch, window};
    };
}

void BuildRow(const Site& row, const std::vector<House>& houses) {
    float left = 0;
    for (std::size_t i = 0; i < houses.size(); ++i) {
        const House& house = houses[i];
        const Site site = row.At({left + house.width / 2, 0, 0});
        Random random(site.Seed());
        // The ground floor is built before Facade starts, as its result is an argument. It has to
        // return its openings in this site's coordinates.
        Facade(site, house, house.groundFloor(site, house), random);
        SideWall(site, house, Corner::left, i > 0 ? HeightOf(houses[i - 1]) : 0, random);
        SideWall(site, house, Corner::right, i + 1 < houses.size() ? HeightOf(houses[i + 1]) : 0, random);
        site.In("roofs").Draw(
            Panel({-house.width / 2, 0}, {house.width / 2, HeightOf(house)}, -kHouseDepth, house.wall).Flipped(),
            Finish::plaster);
        Rooftop(site, house, random);
        if (!house.gableToStreet) Drainpipe(site, house);
        // `left` is the near edge of the next house: widths of 7 and 8 put the centres at 3.5 and
        // 11.
        left += house.width;
    }
}

}  // namespace art::town
