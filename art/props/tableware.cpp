/*
 * Shapes the dishes, mostly from turned profiles that climb the outside, cross the rim and come
 * down the inside, which gives the walls real thickness. `ColorOf` ties a meat to one colour,
 * which the plates, bowls and marinade pan reuse. The inner floors of the plate and the pan are
 * built at `kPlateFloor` and `kPanFloor`, so food placed at those heights touches the surface.
 */
#include "props/tableware.h"

#include "props/palette.h"
#include "props/parts.h"

namespace art {

using namespace paint;

std::uint32_t ColorOf(Meat meat) {
    constexpr std::uint32_t kColors[] = {kTeal, kSaffron, kRed};
    // The meat's numeric value picks the entry, so the table has to follow the order of the enum
    // and grow along with it.
    return kColors[static_cast<int>(meat)];
}

Mesh Tray() {
    const auto outline = [](float inset) {
        // An inset comes off both sides, hence twice, and once off the corner radius. At 0.018 the
        // corner shrinks from 0.05 to 0.032, which keeps the rim equally wide around the bends.
        // Insets have to stay below 0.05.
        return RoundedRectangle(vec2(kTraySize.x, kTraySize.z) - 2 * inset, 0.05f - inset, 3);
    };
    const auto ring = [&](float inset, float width, float height, float bevel) {
        // The smaller outline is cut out as a hole. The ring is pulled out along Z, so laying it
        // flat turns that length into the rim's height.
        return LaidFlat(Extrude(outline(inset), height, bevel, {outline(inset + width)})).Grounded();
    };
    Mesh tray = ring(0, 0.018f, 0.048f, 0.004f).Painted(kEmber);
    constexpr int kSlats = 6;
    // Six slats share 0.52 of the 0.55 depth. They are centred from -2.5 to 2.5 slat widths, so
    // the outer edges reach 0.26 and tuck 3 mm under the rim, whose inner side is at 0.257.
    const float slat = (kTraySize.z - 0.03f) / kSlats;
    for (int i = 0; i < kSlats; ++i) {
        tray += Block({kTraySize.x - 0.036f, kTraySize.y, slat}, 0.002f)
                    .Painted(kPaleWood)
                    .Tinted(Color(0.85f + 0.3f * CellValue(i, 2)))
                    .Moved({0, 0, slat * (i + 0.5f - kSlats / 2.f)});
    }
    // Drawn along Z at the origin, then moved over the rim. Its feet land at 0.045, 3 mm below the
    // rim's top, so they are sunk into the wood.
    const Mesh handle =
        Tube(Spline({{0, 0, -0.08f}, {0.004f, 0.026f, -0.06f}, {0.004f, 0.026f, 0.06f}, {0, 0, 0.08f}}, 2), 0.007f, 6);
    return tray + handle.Painted(kBrass).Moved({kTraySize.x / 2 - 0.011f, 0.045f, 0}).MirroredX();
}

Mesh GrillPlate(Meat meat) {
    const std::uint32_t rim = ColorOf(meat);
    const Mesh plate = Banded({{{0, 0}, kChina},
                               {{0.085f, 0}, kChina},
                               {{0.123f, 0.021f}, rim},
                               {{0.121f, 0.026f}, rim},
                               {{0.104f, 0.02f}, kChina},
                               {{0.088f, kPlateFloor}, kChina},
                               {{0, kPlateFloor}}},
                              28);
    Mesh petal;
    // The corners run so that the petal faces up. Eight copies stand 45 degrees apart, one print
    // gap above the floor.
    petal.AddFace({{0, 0, 0.012f}, {-0.009f, 0, 0.032f}, {0, 0, 0.05f}, {0.009f, 0, 0.032f}});
    return plate + petal.Around(8).Painted(rim).Moved({0, kPlateFloor + kPrintGap, 0});
}

Mesh SaladBowl() {
    // The outside rises to 0.071 and the inside falls to a floor at 0.015, with leaf green bands
    // low on the outer wall.
    return Banded({{{0, 0}, kLeaf},
                   {{0.055f, 0}, kLeaf},
                   {{0.056f, 0.01f}, kChina},
                   {{0.092f, 0.034f}, kLeaf},
                   {{0.105f, 0.056f}, kChina},
                   {{0.11f, 0.07f}, kChina},
                   {{0.104f, 0.071f}, kChina},
                   {{0.085f, 0.036f}, kChina},
                   {{0.05f, 0.017f}, kChina},
                   {{0, 0.015f}}},
                  24);
}

Mesh BreadBasket() {
    constexpr int kSides = 20;
    const Outline profile = {{0, 0},           {0.085f, 0},    {0.096f, 0.014f}, {0.102f, 0.028f},
                             {0.108f, 0.042f}, {0.1f, 0.042f}, {0.083f, 0.012f}};
    const Mesh weave = Lathe(profile, kSides).PaintedBy([&](const Vertex& v) {
        // Column plus row, odd or even, makes the checks: column 3 in row 2 gives 5, the lighter
        // straw. The outer profile's heights are multiples of 0.014, so its rings land on whole
        // rows, and an even `kSides` lets the pattern meet itself at the seam.
        const long stitch = std::lround(v.uv.x * kSides) + std::lround(v.position.y / 0.014f);
        return Hex(stitch % 2 ? 0xb07a3e : 0x7a4c22);  // Darker than the bread and the tray, so that both stand out.
    });
    // The woven profile stops at the inner wall and has no floor inside. The red disc supplies it,
    // and at 0.086 it is slightly wider than the opening, so its edge is buried in the wall.
    return weave + Torus(0.107f, 0.008f, kSides, 5).Painted(kBlue).Moved({0, 0.046f, 0}) +
           Disc(0.086f, kSides).Painted(kRed).Moved({0, 0.013f, 0});
}

Mesh Tumbler() {
    return Lathe(
               {{0, 0}, {0.04f, 0}, {0.042f, 0.014f}, {0.052f, 0.17f}, {0.048f, 0.17f}, {0.038f, 0.016f}, {0, 0.016f}},
               18)
        .Painted(0x8fd0e8);
}

Mesh TumblerTrim() {
    // These sizes follow `Tumbler`: the ring sits on the middle of its lip, between 0.048 and
    // 0.052, and the foot is 1.5 mm wider than the glass. Change the two together.
    return (Torus(0.05f, 0.0035f, 18, 4).Moved({0, 0.17f, 0}) + Cone(0.0415f, 0.0435f, 0.015f, 18)).Painted(0x6fbfdc);
}

Material GlassMaterial() {
    return {.name = "glass", .roughness = 0.1f, .opacity = 0.36f};
}

Mesh Mug() {
    const Mesh cup = Banded({{{0, 0}, kTeal},
                             {{0.04f, 0}, kTeal},
                             {{0.052f, 0.014f}, kTeal},
                             {{0.056f, 0.07f}, kCream},
                             {{0.0565f, 0.08f}, kTeal},
                             {{0.057f, 0.102f}, kChina},
                             {{0.054f, 0.107f}, kChina},
                             {{0.05f, 0.102f}, kChina},
                             {{0.044f, 0.014f}, kChina},
                             {{0, 0.012f}}},
                            24);
    // Both ends lie within the thickness of the wall, so they show neither outside nor inside the
    // cup.
    const Path handle = Spline({{0.052f, 0.085f, 0}, {0.08f, 0.084f, 0}, {0.086f, 0.052f, 0}, {0.05f, 0.026f, 0}}, 3);
    return cup + Tube(handle, 0.008f, 6).Painted(kTeal);
}

Mesh MixingBowl(Meat meat) {
    // Taken from the cream band, which runs from 0.142 at height 0.064 to 0.1575 at 0.112. Its
    // middle is at 0.088 with a radius of about 0.15, and the flare is 0.0155 / 0.048, or about
    // 0.32. A new profile needs new values here.
    constexpr float kBandHeight = 0.088f, kBandRadius = 0.15f, kBandFlare = 0.32f;
    const std::uint32_t glaze = ColorOf(meat);
    const Mesh bowl = Banded({{{0, 0}, glaze},
                              {{0.08f, 0}, glaze},
                              {{0.082f, 0.012f}, glaze},
                              {{0.124f, 0.038f}, glaze},
                              {{0.142f, 0.064f}, kCream},
                              {{0.1575f, 0.112f}, glaze},
                              {{0.163f, 0.122f}, glaze},
                              {{0.151f, 0.124f}, kCream},
                              {{0.138f, 0.078f}, kCream},
                              {{0.116f, 0.046f}, kCream},
                              {{0.07f, 0.022f}, kCream},
                              {{0, 0.02f}}},
                             28);
    // The letters lean out before they are bent, because `Wrapped` turns z into distance from the
    // axis. A point 0.017 above the middle moves out about 5 mm, along with the sloping wall.
    const Mesh name = Print(meat == Meat::kebab ? "KEBAB" : "TIKKA", 0.034f, 1, kCharcoal).Edited([](Vertex& v) {
        v.position.z += kBandFlare * v.position.y;
    });
    return bowl + Wrapped(name, kBandRadius).Moved({0, kBandHeight, 0});
}

Mesh MarinadePan() {
    constexpr std::uint32_t kEnamel = 0xb9d2d6;
    const std::uint32_t rim = ColorOf(Meat::chop);
    // The ring from 0.18 to 0.172 is part of the floor itself, at the same height, so it needs no
    // print gap.
    const Mesh pan = Banded({{{0, 0}, rim},
                             {{0.21f, 0}, rim},
                             {{0.229f, 0.05f}, rim},
                             {{0.236f, 0.058f}, rim},
                             {{0.222f, 0.06f}, kChina},
                             {{0.21f, kPanFloor}, kEnamel},
                             {{0.18f, kPanFloor}, rim},
                             {{0.172f, kPanFloor}, kEnamel},
                             {{0, kPanFloor}}},
                            32);
    // Keeping the faces with a positive x leaves half of the ring, which sticks outward once it is
    // moved to the pan's edge.
    const Mesh handle =
        Torus(0.045f, 0.008f, 10, 5).Filtered([](vec3 center, vec3) { return center.x > 0; }).Painted(kBrass);
    return pan + handle.Moved({0.225f, 0.052f, 0}).Around(2) +
           LaidFlat(Print("CHOPS", 0.05f, 1, rim)).Moved({0, kPanFloor, 0});
}

}  // namespace art
