/*
 * Makes flat walls with holes in them, and the trim, windows, shutters, balconies and doors that
 * go with the holes. Opening::Edge ties them together: PiercedWall cuts along it, Surround frames
 * it, and Window and ShutDoor fill it with a panel set back by kRecess. The pieces meet only if
 * the wall and its fittings get the same Opening in the same plane.
 */
#include "town/walls.h"

#include <algorithm>

#include "town/joinery.h"
#include "town/plants.h"

namespace art::town {
namespace {

// Windows and doors use this both to set back their panel and as the depth of their Surround, so
// that the lining ends at the panel.
constexpr float kRecess = 0.16f;
constexpr float kBandRelief = 0.045f;

/// The sides of a hole, facing into it.
Mesh Lining(const Outline& edge, float front, float back) {
    Mesh lining;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const vec2 a = edge[i], b = edge[(i + 1) % edge.size()];
        // Skips a side that lies wholly on or below the ground, such as the threshold of a
        // doorway, where no face is wanted.
        if (a.y > 0 || b.y > 0) lining.AddFace({{a, front}, {b, front}, {b, back}, {a, back}});
    }
    return lining;
}

}  // namespace

Outline Opening::Edge(float margin) const {
    const float bottom = sill - margin;
    Outline edge = {{Left() - margin, bottom}, {Right() + margin, bottom}};
    // The arch takes up the top width / 2 of the height: an opening 1 wide and 1.5 high has
    // straight sides for 1 and a half circle of radius 0.5 above. The height must be at least half
    // the width, or the arc would start below the sill. Both heads begin on the right, to carry on
    // anticlockwise.
    const Outline head = arched ? Arc({x, Top() - width / 2}, width / 2 + margin, 0, 180, 8)
                                : Outline{{Right() + margin, Top() + margin}, {Left() - margin, Top() + margin}};
    edge.insert(edge.end(), head.begin(), head.end());
    return edge;
}

Mesh PiercedWall(vec2 min, vec2 max, const Openings& openings, Paint paint) {
    if (min.y == 0) min.y = -0.05f;  // So that a doorway is a hole like any other.
    std::vector<Outline> holes;
    for (const Opening& opening : openings) holes.push_back(opening.Edge());
    return Polygon({min, {max.x, min.y}, max, {min.x, max.y}}, holes).Painted(paint);
}

Mesh Surround(const Opening& opening, float band, float depth, Paint paint) {
    const Outline inner = opening.Edge(), outer = opening.Edge(band);
    // A flat ring stands kBandRelief in front of the wall. The inner lining runs from it back into
    // the hole, and the outer one closes its rim down to the wall, flipped because that side is
    // seen from outside.
    return (Polygon(outer, {inner}).Moved({0, 0, kBandRelief}) + Lining(inner, kBandRelief, -depth) +
            Lining(outer, kBandRelief, 0).Flipped())
        .Painted(paint);
}

Mesh Skirting(float left, float right, vec2 heightAndDepth, Openings openings, Paint paint) {
    // The loop lays pieces from left to right and moves `left` past each doorway, so it needs them
    // in order; `openings` is a copy for that reason. A doorway 1 wide at x = 0 in a wall from -3
    // to 3 leaves pieces from -3 to -0.6 and from 0.6 to 3.
    std::ranges::sort(openings, {}, &Opening::x);
    Mesh skirting;
    for (const Opening& opening : openings) {
        if (opening.sill >= heightAndDepth.x) continue;
        skirting += Ledge({left, 0, 0}, {opening.Left() - 0.1f, heightAndDepth}, paint);
        left = opening.Right() + 0.1f;
    }
    return skirting + Ledge({left, 0, 0}, {right, heightAndDepth}, paint);
}

void Window(const Site& site, const Opening& opening, Random& random) {
    // Relies on the window looks being the first kWindowLooks values of Joinery.
    const auto look = static_cast<Joinery>(random.Below(kWindowLooks));
    site.Draw(Showing(Polygon(opening.Edge()), look).Moved({0, 0, -kRecess}), Finish::joinery);
    const float left = opening.Left() - 0.17f, right = opening.Right() + 0.17f;
    site.Draw(Surround(opening, 0.11f, kRecess, kCream));
    site.Prop(Ledge({left, opening.sill - 0.12f, 0}, {right, opening.sill - 0.02f, 0.14f}, kStone));
    if (!opening.arched)
        site.Draw(Ledge({left, opening.Top() + 0.11f, 0}, {right, opening.Top() + 0.19f, 0.13f}, kCream));
}

void Shutters(const Site& site, const Opening& opening, Paint paint, Random& random) {
    const float height = opening.height - (opening.arched ? opening.width / 2 : 0);
    const Mesh leaf = Showing(Ledge({0, 0, -0.02f}, {opening.width * 0.46f, height, 0.02f}, paint), Joinery::louvres);
    for (const float side : {-1.f, 1.f}) {
        // The leaf is 0.04 thick, so with its hinge at 0.07 its back is at 0.05, just clear of the
        // surround's relief of 0.045.
        const vec3 hinge(opening.x + side * (opening.width / 2 + 0.03f), opening.sill, 0.07f);
        // Each leaf reaches outwards from its hinge, and the sign of the angle swings its free end
        // away from the wall on either side.
        site.At(hinge, -side * random.Range(2, 16)).Prop(leaf.Scaled({side, 1, 1}), Finish::joinery);
    }
}

void Balcony(const Site& site, const Opening& opening, Random& random) {
    constexpr float kReach = 0.7f, kRail = 0.9f;
    const float half = opening.width / 2 + 0.5f;
    const Mesh corbel = Extrude({{0, 0}, {0.55f, 0}, {0.5f, -0.12f}, {0, -0.42f}}, 0.14f).Rotated({0, -90, 0});
    Mesh balcony = Ledge({-half - 0.06f, -0.12f, 0}, {half + 0.06f, 0, kReach + 0.06f}, kStone);
    balcony += corbel.Moved({half - 0.2f, -0.12f, 0}).MirroredX().Painted(kStone);
    balcony += Railing({-half, 0, kReach}, {half, 0, kReach}, kRail, 0.15f);
    balcony += Railing({half, 0, 0.02f}, {half, 0, kReach}, kRail, 0.2f).MirroredX();
    balcony += FlowerBox(1.1f, kClay, random).Moved({0, kRail - 0.25f, kReach + 0.02f});
    // Moved last, because the mirrored corbels and side railings need the balcony centred on x =
    // 0.
    site.Draw(balcony.Moved({opening.x, opening.sill, 0}));
}

void ShutDoor(const Site& site, const Opening& opening, Paint paint) {
    site.Draw(Showing(Polygon(opening.Edge()), Joinery::door).Moved({0, 0, -kRecess}).Painted(paint), Finish::joinery);
    // The step lies at y = 0 whatever the sill, so this suits openings that start at the ground.
    // The knobs are mirrored about x = 0 before they move to the door's middle.
    site.Draw(
        Surround(opening, 0.17f, kRecess, kStone) +
        Ledge({opening.Left() - 0.2f, 0, -kRecess}, {opening.Right() + 0.2f, 0.04f, 0.3f}, kDarkStone) +
        Ledge({opening.x - 0.1f, opening.Top() - 0.02f, 0}, {opening.x + 0.1f, opening.Top() + 0.24f, 0.09f}, kCream) +
        Icosphere(0.04f, 0)
            .Painted(kBrass)
            .Moved({0.08f, 1.05f, 0.03f - kRecess})
            .MirroredX()
            .Moved({opening.x, 0, 0}));
}

}  // namespace art::town
