/*
 * Closes the two ends of the street: a clock tower over a shut gate in the west, and railings with
 * a garden gate in the east. Both are built in the same local frame, with the street in front at
 * positive Z, the end line at z = 0 and the world beyond at negative Z. BuildStreetEnds turns that
 * frame by 90 or -90 degrees to face into town, then puts the same barrier across both.
 */
#include "town/lamps.h"
#include "town/places.h"
#include "town/plants.h"
#include "town/roofs.h"

namespace art::town {
namespace {

Mesh ClockFace() {
    const auto disc = [](float radius, float depth, Paint paint) {
        return Cylinder(radius, depth, 20).Rotated({90, 0, 0}).Painted(paint);
    };
    const auto hand = [](float from, float to, float degrees) {
        return Panel({-0.035f, from}, {0.035f, to}, 0.1f, kCharcoal).Rotated({0, 0, degrees});
    };
    // The white disc is 2 cm deeper than the petrol one, and the hands lie in front of both at
    // 0.1. Positive degrees turn anticlockwise, so the short hand at 55 and the long one at -60
    // read ten past ten.
    Mesh clock =
        disc(0.98f, 0.06f, kPetrol) + disc(0.85f, 0.08f, kWhite) + hand(-0.1f, 0.45f, 55) + hand(-0.1f, 0.62f, -60);
    for (int hour = 0; hour < 12; ++hour) clock += hand(0.66f, 0.79f, hour * 30.f);
    return clock;
}

/// A clock tower over a shut town gate.
void Gatehouse(const Site& site) {
    constexpr float kHalf = 2.3f, kWall = 4.6f, kShaft = 9.2f, kTop = 11.8f;
    const Opening gate{0, 0, 3, 4, true}, bell{0, kShaft + 0.45f, 1.2f, 1.8f, true};
    site.Draw(PiercedWall({-kHalf, 0}, {kHalf, kWall}, {gate}, kStone) + Surround(gate, 0.35f, 2 * kHalf, kCream) +
                  Block({kHalf, 0, -1}, {kFacadeLine, 3.6f, 0}, kStone).MirroredX() +
                  Block({kHalf, 3.6f, -1}, {kHalf + 0.45f, 4.1f, 0}, kStone).Repeated(3, {0.85f, 0, 0}).MirroredX(),
              Finish::masonry);
    site.Draw(Railing({gate.Left(), 0, -0.15f}, {gate.Right(), 0, -0.15f}, 2.5f, 0.16f) +
              ClockFace().Moved({0, 7.2f, 0}));
    WallLantern(site.At({-2.05f, 2.9f, 0}));
    WallLantern(site.At({2.05f, 2.9f, 0}));
    site.Light({0, 6.4f, 2}, {.color = Hex(0xffd9a0), .night = 1.8f});

    // The tower's axis stands kHalf behind the gate's front, so that a face moved out by kHalf and
    // repeated around the axis comes flush with that front at z = 0.
    const Site tower = site.At({0, 0, -kHalf});
    const Mesh flank = Panel({-kHalf, 0}, {kHalf, kWall}, kHalf, kStone).Rotated({0, 90, 0});
    tower.Draw(flank.Around(2), Finish::masonry);
    tower.Draw(PiercedWall({-kHalf, kWall}, {kHalf, kTop}, {bell}, kApricot).Moved({0, 0, kHalf}).Around(4),
               Finish::plaster);
    // Longer by its own depth, 0.12, at one end only: in the four copies around the tower, each
    // fills one corner and none overlaps the next.
    const Mesh band = Ledge({-kHalf - 0.12f, 0, 0}, {kHalf, 0.22f, 0.12f}, kCream).Moved({0, kWall, 0});
    // The dark panel 0.6 behind the face closes the opening, so that the hollow tower does not
    // show behind the bell.
    const Mesh belfry = Surround(bell, 0.16f, 0.6f, kCream) +
                        Polygon(bell.Edge()).Moved({0, 0, -0.6f}).Painted(kCharcoal) +
                        Lathe({{0, 0}, {0.36f, 0}, {0.22f, 0.25f}, {0.17f, 0.6f}, {0, 0.7f}}, 8)
                            .Painted(kBrass)
                            .Moved({0, bell.sill + 0.6f, -0.4f});
    tower.Draw((band.Repeated(2, {0, kShaft - kWall, 0}) + belfry).Moved({0, 0, kHalf}).Around(4));
    PyramidRoof(tower.At({0, kTop, 0}), 2 * kHalf + 0.9f, 3);
    // Starts 0.1 below the roof's tip, at kTop + 3, so that the rod grows out of it.
    tower.Draw((Bar(vec3(0), {0, 1.2f, 0}, 0.03f, kIron) + Icosphere(0.16f, 0).Painted(kBrass).Moved({0, 0.3f, 0}))
                   .Moved({0, kTop + 2.9f, 0}));
}

/// Railings and a gate, through which the road runs on to the hills.
void GardenGate(const Site& site) {
    constexpr float kPier = 2.4f;
    const Mesh pier = Block({kPier - 0.35f, 0, -0.7f}, {kPier + 0.35f, 2.6f, 0}, kStone) +
                      Block({kPier, 0, -0.55f}, {kFacadeLine, 0.9f, -0.15f}, kStone);
    site.Draw(pier.MirroredX(), Finish::masonry);
    // Raises the leaf towards the middle of the gate: its height grows by about 1.2 at x = 0.04
    // and stays 2.1 at the pier, where x = 2. The warp must come before MirroredX, as a negative x
    // would raise the other leaf the wrong way.
    const Mesh leaf = Railing({0.04f, 0, -0.3f}, {kPier - 0.4f, 0, -0.3f}, 2.1f, 0.16f).Warped([](vec3 point) {
        return vec3(point.x, point.y * (1.2f - 0.1f * point.x), point.z);
    });
    site.Draw((leaf + Railing({kPier + 0.4f, 0.9f, -0.35f}, {kFacadeLine, 0.9f, -0.35f}, 1.2f, 0.16f) +
               Block({kPier - 0.43f, 2.6f, -0.78f}, {kPier + 0.43f, 2.76f, 0.08f}, kCream, 0.03f))
                  .MirroredX());
    for (const float side : {-1.f, 1.f}) Lantern(site.At({side * kPier, 2.82f, -0.35f}), 1, 1.8f);
    Random random(3);
    site.Draw(Tree(random).Scaled(1.15f).Moved({-4.2f, 0, -3.5f}));
    site.Draw(Tree(random, 0xd0c050).Moved({4.6f, 0, -5}));
}

}  // namespace

void BuildStreetEnds(const Site& town) {
    const Site west = town.At({-kStreetEnd, 0, 0}, 90), east = town.At({kStreetEnd, 0, 0}, -90);
    Gatehouse(west);
    GardenGate(east);
    // Reaches 2 m past the facade line on both sides, and starts right at the end line, so that it
    // stops walkers before the gates.
    for (const Site& end : {west, east}) end.Barrier({-kFacadeLine - 2, -4}, {kFacadeLine + 2, 0});
}

}  // namespace art::town
