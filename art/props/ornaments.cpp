/*
 * Builds the decorations from lathed profiles, flat polygons and simple solids. Hanging things
 * have their origin at the hook and reach down from it, the clock faces +Z, and the rest stand or
 * lie on their origin. The two strings share Strung, which expects a thing whose tied end is at
 * the origin.
 */
#include "props/ornaments.h"

#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

using namespace paint;

/// Copies of a thing tied in a spiral down a string.
Mesh Strung(const Mesh& thing, int count, float spacing) {
    // The string runs one spacing beyond the last thing: 16 chillies at 0.022 end at -0.43 on a
    // string that reaches -0.452.
    Mesh mesh =
        Rod({0, 0, 0}, {0, -0.1f - spacing * count, 0}, 0.004f, 4).Painted(kKraft) + Sphere(0.014f, 5).Painted(kIron);
    // A turn of 137 degrees, close to the golden angle, keeps neighbours from lining up: the first
    // yaws are 0, 137, 274 and 411, which is 51.
    for (int i = 0; i < count; ++i) mesh += thing.Posed(At({0, -0.1f - spacing * i, 0}, {0, 137 * i, 0}));
    return mesh;
}

}  // namespace

Mesh HangingPan(float radius) {
    const Mesh pan = Banded(
        {{{radius, 0}, 0xb4623a}, {{radius, 0.012f}, kCopper}, {{radius * 0.85f, 0.05f}, 0xe08f5a}, {{0, 0.05f}}});
    // The handle spans 0.02 to -0.18 and the pan's upper edge is at -0.16 for any radius, so they
    // overlap by 2 cm.
    return Forward(pan).Moved({0, -0.16f - radius, 0}) +
           Box({0.028f, 0.2f, 0.012f}, 0.004f).Painted(kIron).Moved({0, -0.08f, 0.008f});
}

Mesh ChilliString() {
    const Mesh chilli = Lathe({{0, -0.1f}, {0.012f, -0.045f}, {0.013f, -0.012f}, {0, 0}}, 4, 100).Painted(kRed);
    // The tilt makes the chillies stand out from the string; Strung then spreads them round it.
    return Strung(chilli.Rotated({0, 0, 28}), 16, 0.022f);
}

Mesh GarlicString() {
    const Mesh bulb =
        Lathe({{0, -0.07f}, {0.028f, -0.06f}, {0.032f, -0.038f}, {0.008f, -0.014f}, {0, 0}}, 6, 100).Painted(0xf2e8dc);
    return Strung(bulb.Rotated({0, 0, 32}), 7, 0.042f);
}

Mesh WallClock() {
    const Mesh dial = Banded(
        {{{0.19f, 0}, kRed}, {{0.18f, 0.04f}, kRed}, {{0.16f, 0.04f}, kRed}, {{0.155f, 0.025f}, kCream}, {{0, 0.025f}}},
        20);
    const auto hand = [](float length, float degrees) {
        // A hand points to -Z, which becomes up once the dial is turned to face forward. Positive
        // degrees go anticlockwise, so 55 and -60 show ten past ten.
        return Box({0.012f, 0.004f, length}).Moved({0, 0, -length / 2}).Rotated({0, degrees, 0});
    };
    const Mesh hours = LaidFlat(Quad({0.01f, 0.024f})).Moved({0, 0, 0.132f}).Around(12);
    // The marks and hands lie 4 mm in front of the dial's face at 0.025.
    return Forward(dial + (hours + hand(0.08f, 55) + hand(0.115f, -60)).Painted(kCharcoal).Moved({0, 0.029f, 0}));
}

Mesh UtensilCrock() {
    const Mesh crock = Banded({{{0.07f, 0}, kCream},
                               {{0.09f, 0.06f}, kBlue},
                               {{0.09f, 0.11f}, kCream},
                               {{0.075f, 0.19f}, kCream},
                               {{0.065f, 0.19f}, kCharcoal},
                               {{0, 0.12f}}},
                              12);
    const Mesh spoon = Cylinder(0.008f, 0.32f, 5) + Ellipsoid({0.03f, 0.045f, 0.01f}, 6).Moved({0, 0.34f, 0});
    // Leaning comes before the copying, so the four spoons fan outwards. At the rim, 0.19 up, each
    // handle is about 0.044 from the middle, within the opening of 0.065.
    return crock + spoon.Painted(kPaleWood).Rotated({13, 0, 0}).Around(4);
}

Mesh HerbPot() {
    const Mesh pot = Banded({{{0.065f, 0}, kTerracotta},
                             {{0.088f, 0.11f}, kTerracotta},
                             {{0.098f, 0.11f}, 0xd4764c},
                             {{0.098f, 0.145f}, 0xd4764c},
                             {{0.085f, 0.145f}, kCoffee},
                             {{0, 0.13f}}},
                            12);
    // The three tiers of leaves spring from one height, between the soil's middle at 0.13 and its
    // edge at 0.145.
    return pot + Rosette(7, 0.17f, 0.085f, 24).Painted(0x3d7f2c).Moved({0, 0.14f, 0}) +
           Rosette(6, 0.19f, 0.08f, 48).Painted(kLeaf).Moved({0, 0.14f, 0}) +
           Rosette(4, 0.21f, 0.07f, 72).Painted(kLettuce).Moved({0, 0.14f, 0});
}

Mesh CounterBell() {
    return Banded({{{0.06f, 0}, kCharcoal},
                   {{0.056f, 0.016f}, kBrass},
                   {{0.048f, 0.042f}, kBrass},
                   {{0.028f, 0.06f}, kBrass},
                   {{0.005f, 0.066f}, kSteel},
                   {{0.012f, 0.085f}, kSteel},
                   {{0, 0.087f}}},
                  12);
}

Mesh FoldedTowels() {
    const auto towel = [](std::uint32_t stripe) {
        return Block({0.3f, 0.03f, 0.22f}, 0.012f).Painted(kCream) +
               Block({0.025f, 0.032f, 0.223f}, 0.012f).Painted(stripe).Moved({0.09f, 0, 0}).MirroredX();
    };
    return towel(kBlue) + towel(kRed).Posed(At({0.01f, 0.03f, 0}, {0, -14, 0}));
}

Mesh Rug() {
    // Insets apply to both sides: 0.09 turns 3.2 by 1.4 into 3.02 by 1.22.
    const auto field = [](float inset) { return RoundedRectangle(vec2(3.2f, 1.4f) - 2 * inset, 0.02f, 1); };
    const auto diamond = [](float size) { return Outline{{size, 0}, {0, size * 1.3f}, {-size, 0}, {0, -size * 1.3f}}; };
    // Each ring's hole is the outline of the next piece, so the colours share a plane without
    // overlapping.
    const Mesh borders = Polygon(field(0), {field(0.09f)}).Painted(0x8f3526) +
                         Polygon(field(0.09f), {field(0.14f)}).Painted(kCream) +
                         Polygon(field(0.14f)).Painted(0xb5502f);
    const Mesh motif = Polygon(diamond(0.33f), {diamond(0.26f)}).Painted(kCream) +
                       Polygon(diamond(0.26f), {diamond(0.12f)}).Painted(kTeal) +
                       Polygon(diamond(0.12f)).Painted(kSaffron);
    // Four diamonds 0.7 apart are centred by the shift of -1.05. They are 0.66 wide, which leaves
    // 4 cm between them, and they lie 2 mm above the field so that the two surfaces don't flicker.
    return LaidFlat(borders + motif.Repeated(4, {0.7f, 0, 0}).Moved({-1.05f, 0, 0.002f})).Moved({0, 0.006f, 0});
}

}  // namespace art
