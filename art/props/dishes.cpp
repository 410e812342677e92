/*
 * Builds the food from turned profiles, flat shapes and scattered pieces, mostly with colour on
 * the vertices. The slices and leaves made here are shared: they garnish the grilled meats and
 * also fill the salad. Serving joins a meat to its garnish as separate nodes, because only the
 * meat changes its look with doneness. Colours that depend on position are worked out before a
 * mesh is scaled or moved, as they use the coordinates of the unplaced shape.
 */
#include "props/dishes.h"

#include "props/palette.h"
#include "props/parts.h"
#include "props/tableware.h"

namespace art {
namespace {

using namespace paint;

constexpr float kSlice = 0.007f;

/// Wedges of flesh around the middle of a slice.
Mesh Segments(int count, float radius, std::uint32_t srgb) {
    // Each wedge spans 300 / count degrees of the 360 / count it has to itself, so a sixth of the
    // ring is left as gaps. With 8 wedges that is 37.5 degrees of 45.
    const float half = 150.f / count;
    Outline wedge = Arc({0, 0}, radius, -half, half, 2);
    wedge.push_back({radius * 0.18f, 0});
    // Lifted just clear of the slice's top, so that the two do not share a plane.
    return LaidFlat(Polygon(wedge)).Around(count).Painted(srgb).Moved({0, kSlice + 0.0006f, 0});
}

Mesh Slice(float radius, std::uint32_t skin, std::uint32_t flesh) {
    return Banded({{{0, 0}, flesh},
                   {{radius, 0}, skin},
                   {{radius, kSlice}, skin},
                   {{radius * 0.87f, kSlice}, flesh},
                   {{0, kSlice}}},
                  16);
}

Mesh CitrusSlice(float radius, std::uint32_t peel, std::uint32_t pulp) {
    return Slice(radius, peel, 0xfff3cf) + Segments(8, radius * 0.8f, pulp);
}

Mesh LettuceLeaf(float radius) {
    // A flat disc of radius 1, so the distance from its middle runs from 0 to 1 and can mix the
    // colours directly. That is why painting comes before the warp, which sets the real size.
    const Mesh leaf =
        Lathe({{1, 0}, {0.55f, 0}, {0, 0}}, 28)
            .PaintedBy([](const Vertex& v) { return glm::mix(Hex(0xcfe67e), Hex(0x5aa82c), glm::length(v.position)); })
            .Warped(
                [&](vec3 p) {
                    // Seven waves that grow with the square of the distance, so the middle stays
                    // calm. At the rim the height swings between 0 and 0.2 of the radius and never
                    // drops below 0. The disc's 28 sides give each wave four points.
                    const float frill = std::cos(7 * std::atan2(p.z, p.x)) * glm::dot(p, p);
                    return radius * (p * (1 + 0.09f * frill) + vec3(0, 0.1f * frill + 0.1f, 0));
                },
                80);
    // The flipped copy just below gives the leaf an underside, which shows where it is tilted.
    return leaf + leaf.Flipped().Moved({0, -0.0005f, 0});
}

Mesh Herbs(int count, float radius, float height) {
    return Scattered(count, radius, height, [](int) { return Leaf(0.013f, 0.008f).Painted(0x3f8a2c); });
}

Mesh PlatedMeat(Meat meat) {
    if (meat == Meat::kebab) {
        const Mesh kebab = Kebab().Scaled(0.84f).Rotated({0, 90, 0});
        return kebab.Moved({0, 0.026f, -0.002f}) + kebab.Scaled(0.94f).Posed(At({0.004f, 0.026f, 0.05f}, {0, 180, 0}));
    }
    if (meat == Meat::chop) return Chop().Scaled(1.12f).Posed(At({0.012f, 0.008f, 0.022f}, {0, -4, 4}));
    const vec3 places[] = {{-0.056f, 0.026f, 0.014f}, {0, 0.026f, -0.004f},   {0.056f, 0.026f, 0.014f},
                           {-0.028f, 0.026f, 0.06f},  {0.03f, 0.026f, 0.06f}, {0, 0.06f, 0.03f}};
    Mesh pieces;
    int seed = 0;
    // Five pieces lie on the plate and the sixth on top of them. Seeds 1 to 6 vary the shapes as
    // well as the turns, from 53 to 318 degrees.
    for (const vec3 place : places) {
        ++seed;
        pieces += TikkaPiece(seed).Scaled(0.88f).Posed(At(place, {0, seed * 53, 0}));
    }
    return pieces;
}

Mesh Garnish(Meat meat) {
    const auto fan = [](const Mesh& slice, float x) {
        return slice.Rotated({28, 0, 14}).Repeated(2, {0.02f, 0.002f, 0.004f}).Moved({x, 0.026f, -0.066f});
    };
    const Mesh lemon = CitrusSlice(0.028f, 0xf7cf1e, 0xf9e05a);
    const Mesh bed = LettuceLeaf(0.058f).Moved({0.042f, 0.003f, -0.03f}).MirroredX();
    if (meat == Meat::kebab) return bed + fan(TomatoSlice(), -0.048f) + fan(OnionRing(), 0.024f);
    if (meat == Meat::tikka) return bed + fan(OnionRing(), -0.048f) + fan(lemon, 0.024f);
    return bed + fan(lemon, -0.048f) + fan(TomatoSlice(), 0.024f);
}

}  // namespace

Mesh TomatoSlice() {
    return Slice(0.028f, 0xcf2318, 0xee5238) + Segments(5, 0.02f, 0xc22a16);
}

Mesh CucumberSlice() {
    return Slice(0.024f, 0x2c6b26, 0xd9ecaa) + Segments(6, 0.012f, 0xa9cf76);
}

Mesh OnionRing() {
    // The profile starts at the inner radius instead of 0 and ends on the point where it began,
    // which leaves the hole and closes the ring.
    return Banded({{{0.019f, 0}, kChina},
                   {{0.026f, 0}, 0x9a3570},
                   {{0.026f, kSlice}, 0xa8447e},
                   {{0.023f, kSlice}, 0xf3dcea},
                   {{0.019f, kSlice}, 0xf3dcea},
                   {{0.019f, 0}}},
                  12);
}

Node Serving(Meat meat, Doneness doneness) {
    const vec3 floor(0, kPlateFloor, 0);
    Node serving{.name = NameOf(doneness)};
    serving.Draw(PlatedMeat(meat).Moved(floor), MeatLook(meat, doneness));
    serving.Add("garnish", Garnish(meat).Moved(floor), PropMaterial());
    return serving;
}

Mesh Salad() {
    const Mesh pieces[] = {TomatoSlice(), CucumberSlice(), OnionRing(), CucumberSlice(), TomatoSlice()};
    const Mesh leaves = LettuceLeaf(0.046f).Posed(At({0, 0.07f, 0.066f}, {-28, 0, 0})).Around(7);
    const Mesh heap = Ellipsoid({0.085f, 0.034f, 0.085f}, 8).Painted(0x6fb234).Moved({0, 0.064f, 0});
    // The 15 pieces go round the list of five three times, giving six tomato slices, six of
    // cucumber and three onion rings.
    return leaves + heap + Scattered(15, 0.07f, 0.026f, [&](int i) { return pieces[i % 5]; }).Moved({0, 0.083f, 0}) +
           Herbs(7, 0.05f, 0.015f).Moved({0, 0.108f, 0});
}

Mesh Flatbread() {
    constexpr int kRings = 14;
    constexpr float kRadius = 0.092f;
    // Leaves height out, so the scorch marks and the bumps, which both use it, fall in the same
    // places before and after the warp.
    const auto blister = [](vec3 p) { return Noise(vec3(p.x, 0, p.z) * 58.f); };
    Outline profile = {{0, 0}, {kRadius * 0.94f, 0}, {kRadius, 0.009f}};
    for (int ring = kRings - 1; ring >= 0; --ring) {
        // Rings sit half a step outward except the last, which must be at exactly 0 to close the
        // top on the axis: ring 13 is at 0.964 and ring 1 at 0.107. They also give the noise
        // enough points to show.
        const float outward = (ring + (ring ? 0.5f : 0)) / kRings;
        // The top is 0.018 high and swells to 0.024 at 0.83 of the radius, which makes the puffed
        // rim.
        profile.push_back({kRadius * outward, 0.018f + 0.006f * Ramp(0.2f, 0, std::abs(outward - 0.83f))});
    }
    const Mesh bread = Lathe(profile, 44, 90)
                           .PaintedBy([&](const Vertex& v) {
                               const Color crust = glm::mix(Hex(0xf2cf8a), Hex(0xdb9a48),
                                                            Ramp(0.05f, 0.08f, std::hypot(v.position.x, v.position.z)));
                               return glm::mix(crust, Hex(0x94501e), Ramp(0.12f, 0.5f, blister(v.position)));
                           })
                           .Warped([&](vec3 p) { return p * vec3(1, 1 + 0.25f * blister(p), 1); }, 85);
    return bread + Herbs(9, 0.06f, 0).Scaled(0.9f).Moved({0, 0.024f, 0});
}

Mesh Flatbreads() {
    return Flatbread().Scaled(0.94f).Moved({0, 0.024f, 0.004f}) +
           Flatbread().Rotated({0, 70, 0}).Posed(At({0, 0.056f, -0.018f}, {13, 0, 0}));
}

Mesh DoughBall() {
    const Mesh ball =
        Lathe({{0, 0}, {0.056f, 0}, {0.07f, 0.014f}, {0.067f, 0.036f}, {0.05f, 0.056f}, {0.025f, 0.066f}, {0, 0.068f}},
              16, 90);
    // Painted last, so that the shading follows the final, lumpy shape.
    return ball.Displaced(0.005f, 18).Smoothed(85).PaintedBy([](const Vertex& v) {
        return glm::mix(Hex(0xe8cc98), Hex(0xfcf3de), Ramp(0.02f, 0.07f, v.position.y));
    });
}

Mesh Juice() {
    constexpr float kLevel = 0.136f;
    // A hair wider than the glass, whose tint would dull it.
    const Mesh drink = Banded({{{0, 0}, kJuice},
                               {{0.0432f, 0}, 0xff9610},
                               {{0.0513f, kLevel - 0.01f}, 0xffc860},
                               {{0.052f, kLevel}, 0xffb838},
                               {{0, kLevel}}},
                              18);
    Mesh straw;
    // Six pieces end to end, alternately red and white, make a straw 0.096 long. It is placed with
    // its foot only 0.01 below the surface of the juice.
    for (int i = 0; i < 6; ++i)
        straw += Cylinder(0.005f, 0.016f, 6).Painted(i % 2 ? kChina : kRed).Moved({0, 0.016f * i, 0});
    const Mesh slice = Forward(CitrusSlice(0.034f, 0xf57f10, 0xffab2e)).Moved({0.05f, 0.156f, 0});
    return drink + straw.Posed(At({-0.02f, kLevel - 0.01f, -0.01f}, {0, 0, 18})) + slice;
}

Mesh Coffee() {
    constexpr float kLevel = 0.08f;
    const Mesh drink =
        Banded({{{0.043f, 0}, kCoffee}, {{0.0492f, kLevel}, kCoffee}, {{0.042f, kLevel}, 0x9c5e2c}, {{0, kLevel}}}, 24);
    // Half a heart. Both ends lie on x = 0, so that the mirrored half meets it without a gap.
    const Outline half = Spline2({{0, -0.026f}, {0.02f, -0.004f}, {0.025f, 0.012f}, {0.013f, 0.022f}, {0, 0.012f}}, 4);
    return drink + LaidFlat(Polygon(half).MirroredX()).Painted(kCream).Moved({0, kLevel + kPrintGap, 0});
}

}  // namespace art
