/*
 * Lays a hilly ground around the town and fills a jittered grid on it with simple houses,
 * cypresses and bushes, besides a church and some garden plants at fixed spots. The same height
 * function shapes the ground and places what stands on it, so the two agree except where the
 * coarse mesh cuts corners. One random stream with a fixed seed runs through everything, so an
 * added or dropped draw changes all that is built after it.
 */
#include "town/joinery.h"
#include "town/places.h"
#include "town/plants.h"

// What is seen over the roofs and through the gates: hills, and the rest of the town in few triangles.
namespace art::town {
namespace {

constexpr vec2 kLandSize(260, 220);
constexpr float kLandCell = 10;

// Flat within 40 by 20 metres of the centre, then rising over the next 85. At the church, 42
// metres out, about 0.49 of the full height is reached. The last term keeps the flat part just
// below zero.
float HillHeight(float x, float z) {
    const float away = glm::length(glm::max(glm::abs(vec2(x, z)) - vec2(40, 20), vec2(0)));
    return glm::smoothstep(0.f, 85.f, away) * (19 + 13 * Noise({x / 42, 0.5f, z / 42})) - 0.06f;
}

Mesh Land() {
    // 26 by 22 cells. Sizes that are not multiples of the cell would be cut to whole counts and
    // stretch the cells.
    const glm::ivec2 cells = kLandSize / kLandCell;
    const Mesh land = Surface(cells.x, cells.y, [](float u, float v) {
        const vec2 at = vec2(u - 0.5f, 0.5f - v) * kLandSize;
        return vec3(at.x, HillHeight(at.x, at.y), at.y);
    });
    // Leaves a hole where the town has its own ground.
    const auto outsideTown = [](vec3 at, vec3) { return std::abs(at.x) > kStreetEnd || std::abs(at.z) > kLandCell; };
    return land.Filtered(outsideTown).PaintedBy([](const Vertex& vertex) {
        return glm::mix(Hex(0x56844a), Hex(0xa8a85c), 0.45f + 0.6f * Noise(vertex.position / 17.f));
    });
}

void FarHouse(const Site& site, vec3 size, float rise, Random& random) {
    constexpr Paint kWalls[] = {kOchre, kCream, kRose, kApricot, kCream, kTerracotta, kTeal};
    constexpr float kFooting = 4;  // Reaches the slope on the downhill side.
    const vec3 half = size / 2.f;
    const Mesh walls = Block({-half.x, -kFooting, -half.z}, {half.x, size.y, half.z}, random.Pick(kWalls));
    // Four segments make a pyramid. It is turned before it is stretched, or an oblong house would
    // get a skewed roof. Its half side is 0.57 against the wall's 0.5, which gives a house 7
    // metres wide eaves of 0.46.
    const Mesh roof =
        Lathe({{0, 0}, {0.8f, 0}, {0, 1}}, 4).Rotated({0, 45, 0}).Scaled({size.x, rise, size.z}).Faceted();
    // Drops the top and bottom of the walls, which the roof and the ground hide.
    site.Draw(walls.Filtered([](vec3, vec3 normal) { return std::abs(normal.y) < 0.5f; }) +
              roof.Moved({0, size.y, 0}).Painted(kClay).Tinted(Color(random.Range(0.65f, 0.95f))));
    if (random.Chance(0.7f))
        site.Draw(Foliage({2.4f, 1.5f, 1.6f}, 0, random).Moved({random.Range(-2, 2), 0, half.z + 1}));
    // The back has no windows, as OnLand turns the front to the town.
    for (const float yaw : {0.f, 90.f, -90.f}) {
        const float out = (yaw == 0 ? half.z : half.x) + 0.08f;
        // Rows are counted down from the eaves: a height of 6.5 gives windows at 4.4 and 1.7, and
        // the tower's 19 gives seven rows.
        for (float y = size.y - 2.1f; y > -0.2f; y -= 2.7f) {
            for (const float x : {-half.z / 2, half.z / 2}) {
                const auto look = static_cast<Joinery>(random.Below(kWindowLooks));
                const Mesh window = Showing(Quad({0.95f, 1.4f}), look).Moved({x, y + 0.7f, out});
                site.Draw(window.Rotated({0, yaw, 0}), Finish::joinery);
            }
        }
    }
}

/// The site at a spot of the land, turned to face the town.
Site OnLand(const Site& site, vec2 spot, float turn = 0) {
    // Snaps to quarter turns. Halving x favours facing along z: a spot turns sideways only when
    // its x is more than twice its z. The church at (82, -2) gets -87 degrees, so -90, before its
    // own turn.
    const float towardsTown = std::round(glm::degrees(std::atan2(-spot.x / 2, -spot.y)) / 90) * 90;
    return site.At({spot.x, HillHeight(spot.x, spot.y), spot.y}, towardsTown + turn);
}

void Church(const Site& site, Random& random) {
    // Hall and tower are both plain houses; the dome's drum stands on the hall's walls at 8 and
    // ends at 12, where the dome begins.
    FarHouse(site, {11, 8, 10}, 2.5f, random);
    FarHouse(site.At({8, 0, 2}), {4, 19, 4}, 5, random);
    site.Draw(
        Cylinder(3.2f, 4, 10).Painted(kCream).Moved({0, 8, 0}) +
        Lathe({{3.5f, 0}, {3.1f, 1.9f}, {1.9f, 3.4f}, {0.4f, 4.1f}, {0, 6}}, 10).Painted(kTeal).Moved({0, 12, 0}));
}

}  // namespace

void BuildBackdrop(const Site& town) {
    constexpr float kPlot = 11;
    constexpr vec2 kChurch(82, -2);
    const Site site = town.In("backdrop");
    Random random(21);
    site.Draw(Land());
    Church(OnLand(site, kChurch, 15), random);
    for (const float x : {0.f, 10.f}) town.Draw(Tree(random).Scaled(1.4f).Moved({x, 0, -16}));
    // The gardens behind the houses, which the opening flight looks down on.
    for (const vec2 spot :
         {vec2(-26, -15), vec2(-17, -16), vec2(-8, -15.5f), vec2(20, -15), vec2(-5, 15), vec2(-13, 16), vec2(17, 15)}) {
        site.Draw(Foliage({3.2f, 3.6f, 3.2f}, 1, random).Moved({spot.x, 3.4f, spot.y}));
    }
    for (int column = -9; column <= 9; ++column) {
        for (int row = -5; row <= 4; ++row) {
            // The middle number serves as a turn in degrees, not as a height.
            const vec3 jitter = random.Jitter({2, 20, 2});
            const vec2 spot = vec2(column, row) * kPlot + vec2(jitter.x, jitter.z);
            const bool inTown = std::abs(spot.x) < 46 && std::abs(spot.y) < 19 + (spot.y > 0 ? 5 : 0);
            // Skipped plots have already used their jitter but draw nothing more, so moving these
            // limits also reshuffles the plots that follow.
            if (inTown || glm::distance(spot, kChurch) < 12) continue;
            const Site plot = OnLand(site, spot, jitter.y);
            const bool nearRoad = std::abs(spot.y) < 28;
            // Near the road 60% are houses and 20% each cypresses and bushes; farther out it is
            // 15% and 42.5% each.
            if (random.Chance(nearRoad ? 0.6f : 0.15f)) {
                FarHouse(plot, vec3(7, 6.5f, 6) + random.Jitter({1, 2, 0.5f}), 2, random);
            } else if (random.Chance(0.5f)) {
                // Sunk by a metre, so that the second tree, beside the plot's centre, does not
                // hover over a falling slope.
                plot.Draw(Cypress(9).Moved({0, -1, 0}) + Cypress(7).Moved({2.2f, -1, 1}));
            } else {
                plot.Draw(Foliage({3.6f, 3, 3.6f}, nearRoad ? 1 : 0, random).Moved({0, 1.8f, 0}));
            }
        }
    }
}

}  // namespace art::town
