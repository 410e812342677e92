/*
 * Builds the kitchen's machines and boards, mostly from lathed profiles with a colour for each
 * band, joined to boxes, tubes and printed labels. Each builder returns a complete mesh and keeps
 * no state. Parts that meet loose props are placed from the points in the header, while other
 * offsets are tuned to the neighbouring part's size, so resizing one part usually means moving
 * those that touch it.
 */
#include "props/machines.h"

#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

using namespace paint;

/// Facing +Z.
Mesh Button(float radius, std::uint32_t srgb) {
    // Each entry is a radius and a height, with the colour of the band that starts there; the last
    // one starts no band and has none. Radii scale with the button but depths are fixed: a radius
    // of 0.016 gets a rim of 0.0208, still 6 mm deep.
    return Forward(Banded({{{radius * 1.3f, 0}, kSteel},
                           {{radius * 1.2f, 0.006f}, kSteel},
                           {{radius, 0.006f}, srgb},
                           {{radius * 0.8f, 0.014f}, srgb},
                           {{0, 0.016f}}},
                          10));
}

Mesh Gauge() {
    const Mesh dial =
        Banded({{{0.036f, 0}, kBrass}, {{0.034f, 0.01f}, kBrass}, {{0.028f, 0.01f}, kChina}, {{0, 0.01f}}}, 12);
    // The needle is shifted before it is turned, so it swings about a point near its tail,
    // reaching 0.023 out on a face of radius 0.028. It floats 2 mm in front of the face.
    return Forward(dial) + Quad({0.005f, 0.028f}).Moved({0, 0.009f, 0.012f}).Rotated({0, 0, -40}).Painted(kRed);
}

/// Under a spout.
Mesh DripTray(vec3 spout, float width) {
    // Seven slots 0.02 apart, starting at -0.06, end at +0.06 and so are centred under the spout.
    // The spout's height is ignored, as the tray stands on the worktop.
    const Mesh slots =
        LaidFlat(Quad({0.008f, 0.12f})).Repeated(7, {0.02f, 0, 0}).Moved({-0.06f, kStandHeight + kPrintGap, 0});
    return (Block({width, kStandHeight, 0.19f}, 0.01f).Painted(kSteel) + slots.Painted(kIron))
        .Moved({spout.x, 0, spout.z});
}

}  // namespace

Mesh Mincer() {
    const Mesh foot = Block({0.3f, 0.03f, 0.24f}, 0.012f).Painted(kCharcoal);
    const Mesh body = RoundedBox({0.25f, 0.27f, 0.19f}, 0.05f).Painted(kRed).Moved({-0.02f, 0.155f, 0});
    // Modelled upwards, then turned so that its height runs along +X. The pose subtracts 0.142,
    // which puts the outer edge of the brass ring at the nozzle point and sinks the barrel's base
    // 7 mm into the body, whose side is at x = 0.105.
    const Mesh barrel = Banded({{{0.062f, 0}, kSteel},
                                {{0.052f, 0.02f}, kSteel},
                                {{0.052f, 0.11f}, kBrass},
                                {{0.066f, 0.112f}, kBrass},
                                {{0.066f, 0.142f}, kBrass},
                                {{0.05f, 0.144f}, kSteel},
                                {{0, 0.14f}}},
                               14) +
                        Disc(0.008f, 6).Moved({0.03f, 0.145f, 0}).Around(7).Painted(kCharcoal);
    // Height 0 is the basin's floor, which therefore lies at kMincerPan. The neck goes down 0.1
    // from there to 0.285, just inside the body's top at 0.29.
    const Mesh pan = Banded({{{0.05f, -0.1f}, kSteel},
                             {{0.045f, -0.04f}, kSteel},
                             {{0.13f, -0.006f}, kSteel},
                             {{0.148f, 0.022f}, kSteel},
                             {{0.14f, 0.022f}, 0x7d858e},
                             {{0.124f, 0}, 0x5c636b},
                             {{0.04f, -0.003f}, kCharcoal},
                             {{0, -0.02f}}},
                            18);
    return foot + body + barrel.Posed(At(kMincerNozzle - vec3(0.142f, 0, 0), {0, 0, -90})) + pan.Moved(kMincerPan) +
           Label("MINCER", {0.14f, 0.042f}, kCream, kRed).Moved({-0.02f, 0.088f, 0.095f});
}

Mesh MincerCrank() {
    // The spokes start at the centre, and the wheel is modelled round the Y axis. Forward turns
    // that axis to Z, and the final shift runs along it, so the crank can spin about Z without
    // wobbling.
    const Mesh spokes =
        Box({0.012f, 0.01f, 0.07f}).Moved({0, 0, 0.035f}).Around(5) + Torus(0.072f, 0.009f, 16, 5) + Sphere(0.02f, 8);
    const Mesh handle = Capsule(0.015f, 0.075f, 8).Painted(kPaleWood).Moved({0.072f, 0, 0});
    return Forward(spokes.Painted(kBrass) + handle).Moved({0, 0, 0.012f});
}

Mesh Juicer() {
    const Mesh body = Banded({{{0.125f, 0}, kCharcoal},
                              {{0.125f, 0.02f}, kEmber},
                              {{0.122f, 0.05f}, kEmber},
                              {{0.1f, 0.2f}, kCream},
                              {{0.102f, 0.222f}, kSteel},
                              {{0.128f, 0.26f}, kSteel},
                              {{0.136f, 0.31f}, kSteel},
                              {{0.126f, 0.31f}, kSteel},
                              {{0.115f, 0.285f}, kJuice},
                              {{0, 0.285f}}},
                             20);
    // Sixteen sides give each of the eight ribs one ridge and one groove. With eight sides all
    // corners would get the same factor and the ribs would vanish. Height is left alone, so the
    // tip stays at 0.085.
    const Mesh reamer = Lathe({{0.062f, 0}, {0.05f, 0.04f}, {0.025f, 0.072f}, {0, 0.085f}}, 16)
                            .Warped(
                                [](vec3 p) {
                                    const float rib = 1 + 0.14f * std::cos(8 * std::atan2(p.x, p.z));
                                    return p * vec3(rib, 1, rib);
                                },
                                30);
    // The last two points lie almost above each other, which bends the end of the tube downwards.
    // The first lies inside the bowl's wall, so the joint is hidden.
    const Path spout =
        Spline({{0, 0.265f, 0.1f}, {0, 0.265f, 0.165f}, kJuicerSpout + vec3(0, 0.018f, -0.005f), kJuicerSpout}, 2);
    const Mesh name = Wrapped(Print("JUICE", 0.036f, 0.14f, kCream), 0.11f).Edited([](Vertex& v) {
        // Leans the wrapped name back to match the body, whose radius shrinks by 0.022 over a
        // height of 0.15, or 0.147 per unit. Letters 0.02 above the middle move back about 3 mm.
        v.position.z -= 0.147f * v.position.y;
    });
    // Tilted to the same slope at the front of the body, then swung 48 degrees round its axis to
    // sit beside the name.
    const Mesh button = Button(0.016f, kLeaf).Posed(At({0, 0.075f, 0.117f}, {-8, 0, 0})).Rotated({0, 48, 0});
    return body + reamer.Painted(kSaffron).Moved({0, 0.285f, 0}) + Tube(spout, 0.016f).Painted(kSteel) +
           name.Moved({0, 0.14f, 0}) + button + DripTray(kJuicerSpout, 0.18f);
}

Mesh CoffeeMachine() {
    const Mesh body = RoundedBox({0.32f, 0.36f, 0.24f}, 0.035f).Painted(kCream).Moved({0, 0.18f, -0.02f}) +
                      Box({0.24f, 0.18f, 0.01f}).Painted(kIron).Moved({0, 0.13f, 0.1f});
    const Mesh head = RoundedBox({0.34f, 0.13f, 0.38f}, 0.03f).Painted(kBlue).Moved({0, 0.315f, 0.04f});
    const Mesh controls = Gauge().Moved({-0.1f, 0, 0}) + Print("COFFEE", 0.03f, 0.125f, kCream).Moved({0.01f, 0, 0}) +
                          Button(0.016f, kRed).Moved({0.108f, 0, 0});
    // Its origin is the spout's mouth, where the coffee comes out. The top ends at 0.175 + 0.08 =
    // 0.255, 5 mm inside the head, whose underside is at 0.25.
    const Mesh group = Banded({{{0, 0}, kSteel},
                               {{0.01f, 0}, kSteel},
                               {{0.014f, 0.02f}, kSteel},
                               {{0.038f, 0.032f}, kSteel},
                               {{0.04f, 0.055f}, kBrass},
                               {{0.046f, 0.08f}}},
                              12) +
                       Rod({0.03f, 0.044f, 0.015f}, {0.14f, 0.036f, 0.07f}, 0.012f).Painted(kDarkWood);
    const Mesh wand = Tube(Spline({{0.16f, 0.28f, 0.12f}, {0.2f, 0.26f, 0.14f}, {0.205f, 0.11f, 0.19f}}, 3), 0.007f, 6)
                          .Painted(kSteel);
    const Mesh dome = Banded({{{0.085f, 0}, kBrass},
                              {{0.075f, 0.03f}, kCopper},
                              {{0.045f, 0.06f}, kCopper},
                              {{0.01f, 0.072f}, kBrass},
                              {{0.018f, 0.09f}, kBrass},
                              {{0, 0.104f}}},
                             14);
    // The beans' surface is at 0.25, the height of kCoffeeHopper. The grinder takes just x and z
    // from that point, so a change to its y needs the same change in this profile.
    const Mesh grinder = Banded({{{0.075f, 0}, kCharcoal},
                                 {{0.072f, 0.02f}, kBlue},
                                 {{0.058f, 0.16f}, kBrass},
                                 {{0.045f, 0.19f}, kCopper},
                                 {{0.098f, 0.27f}, kCopper},
                                 {{0.092f, 0.272f}, kCopper},
                                 {{0.08f, 0.25f}, kCoffee},
                                 {{0, 0.25f}}},
                                14);
    return body + head + controls.Moved({0, 0.315f, 0.23f}) + group.Moved(kCoffeeSpout) + wand +
           dome.Moved({0, 0.38f, 0.08f}) + grinder.Moved({kCoffeeHopper.x, 0, kCoffeeHopper.z}) +
           DripTray(kCoffeeSpout, 0.3f);
}

Mesh BreadOven() {
    const Mesh dome = Banded({{{0.235f, 0}, kTeal},
                              {{0.24f, 0.075f}, kCream},
                              {{0.24f, 0.095f}, kTerracotta},
                              {{0.232f, 0.18f}, kTerracotta},
                              {{0.2f, 0.27f}, kTerracotta},
                              {{0.145f, 0.34f}, kTerracotta},
                              {{0.07f, 0.38f}, kTerracotta},
                              {{0, 0.39f}}},
                             20);
    // Measured down from the rim, which is the point kOvenChimney. The pipe's foot at 0.37 is
    // below the dome's surface there, so no gap shows.
    const Mesh chimney = Banded({{{0.046f, -0.12f}, kIron},
                                 {{0.042f, -0.025f}, kBrass},
                                 {{0.056f, -0.02f}, kBrass},
                                 {{0.056f, 0}, kBrass},
                                 {{0.04f, 0}, kCharcoal},
                                 {{0, -0.03f}}},
                                12);
    constexpr int kStones = 7;
    Mesh arch = Extrude(Arc({0, 0.03f}, 0.125f, -14, 194, 10), 0.12f).Painted(0x1c1210).Moved({0, 0, -0.07f});
    for (int i = 0; i < kStones; ++i) {
        const Mesh stone =
            Box({0.07f, 0.05f, 0.17f}, 0.008f).Painted(i % 2 ? kCream : 0xe3c598).Moved({0, 0.135f, -0.06f});
        // Dividing by one less than the count puts the first and last stones level with the pivot:
        // the angles run from -90, on the right, in steps of 30 to 90, on the left. It needs at
        // least two stones.
        arch += stone.Posed(At({0, 0.025f, 0}, {0, 0, -90 + 180.f * i / (kStones - 1)}));
    }
    const Mesh hearth = Block({0.36f, kStandHeight, 0.32f}, 0.012f).Painted(0x8a8078).Moved({0, 0, 0.29f});
    // The mottling is applied before the parts are joined, so it affects the dome alone.
    return dome.Mottled(0.1f, 12) + chimney.Moved(kOvenChimney) + arch.Moved(kOvenMouth) + hearth +
           Label("BREAD", {0.15f, 0.046f}, kTeal, kCream).Posed(At({0, 0.27f, 0.215f}, {-25, 0, 0}));
}

Mesh CuttingBoard(vec2 size, std::uint32_t wood, std::uint32_t trim, std::string_view label) {
    constexpr int kStrips = 7;
    // Leaves a border of 2 cm on each side, so both dimensions must be larger than 0.04.
    const vec2 inner = size - 0.04f;
    const float strip = inner.x / kStrips;
    Mesh face = Print(label, 0.042f, inner.x * 0.7f, kDarkWood).Moved({0, 0.05f - inner.y / 2, 0});
    for (int i = 0; i < kStrips; ++i) {
        // Centres the strips on the board: an inner width of 0.42 gives strips of 0.06 with
        // centres from -0.18 to 0.18. Odd strips are darkened to show the joints.
        face += Quad({strip, inner.y})
                    .Painted(wood)
                    .Tinted(Color(i % 2 ? 0.84f : 1))
                    .Moved({strip * (i + 0.5f) - inner.x / 2, 0, 0});
    }
    // The board is made thinner by the print gap so that the face, not the wood under it, lies
    // exactly at kStandHeight.
    return LaidFlat(Extrude(RoundedRectangle(size, 0.03f), kStandHeight - kPrintGap, 0.006f)).Grounded().Painted(trim) +
           LaidFlat(face).Moved({0, kStandHeight, 0});
}

}  // namespace art
