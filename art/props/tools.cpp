/*
 * Models the hand tools, the grocery box and the arrow. Blades are flat outlines pulled out to a
 * small thickness, with the honed edge as a thinner second piece, and round parts are turned from
 * colour bands. Pieces are drawn in whatever plane is easiest and rotated at the end, so the
 * directions of the outlines are not always those of the finished tool.
 */
#include "props/tools.h"

#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

using namespace paint;

constexpr std::uint32_t kHonedSteel = 0xf2f5f8;

/// A riveted grip that runs along +X from a point.
Mesh Grip(vec2 start, float length, std::uint32_t srgb) {
    // A rivet is 0.026 long and starts at -0.013, so it stands 1 mm proud on both sides of the
    // 0.024 thick grip. The three sit at 25%, 50% and 75% of the length.
    const Mesh rivets =
        Forward(Cylinder(0.005f, 0.026f, 6)).Moved({length * 0.25f, 0, -0.013f}).Repeated(3, {length * 0.25f, 0, 0});
    // The box is centred on the origin, and half its length brings its near end to the starting
    // point.
    return (Box({length, 0.036f, 0.024f}, 0.009f).Painted(srgb).Moved({length / 2, 0, 0}) + rivets.Painted(kBrass))
        .Moved(vec3(start, 0));
}

/// What peeps out of the grocery box. It is nothing that the shops sell, so it promises no stock.
Mesh Shopping() {
    const Mesh carton = Extrude({{-0.05f, 0},
                                 {0.05f, 0},
                                 {0.05f, 0.15f},
                                 {0.005f, 0.19f},
                                 {0.005f, 0.21f},
                                 {-0.005f, 0.21f},
                                 {-0.005f, 0.19f},
                                 {-0.05f, 0.15f}},
                                0.11f)
                            .Rotated({0, 90, 0});
    // The carton is 0.1 deep after its quarter turn, so 0.05 is its front.
    const Mesh milk = carton.Painted(kChina) + Label("MILK", {0.1f, 0.05f}, kBlue, kChina).Moved({0, 0.115f, 0.05f});
    const Mesh carrot =
        Lathe({{0, 0}, {0.02f, 0.07f}, {0.026f, 0.14f}, {0.016f, 0.16f}, {0, 0.162f}}, 8, 90).Painted(kEmber) +
        Rosette(4, 0.09f, 0.03f, 66).Painted(kLeaf).Moved({0, 0.158f, 0});
    const Mesh cabbage =
        Sphere(0.075f).Painted(0xb9dc72).Moved({0, 0.07f, 0}) + Rosette(6, 0.15f, 0.14f, 42).Painted(kLettuce);
    // The string is a thin block 3 mm larger than the parcel in height and depth, so that it shows
    // around the outside. Mirroring adds the second one.
    const Mesh parcel = Block({0.2f, 0.11f, 0.13f}, 0.02f).Painted(kCream) +
                        Block({0.006f, 0.113f, 0.133f}, 0.002f).Painted(kDarkWood).Moved({0.04f, 0, 0}).MirroredX();
    // The carrots are tilted before they are copied around, so their tips gather near the middle
    // and their tops spread apart.
    return milk.Posed(At({-0.15f, 0, -0.08f}, {-5, 14, 0})) +
           carrot.Rotated({14, 0, 0}).Moved({0, 0, 0.012f}).Around(3).Moved({0.06f, 0, -0.1f}) +
           cabbage.Moved({0.12f, 0.02f, 0.05f}) + parcel.Posed(At({-0.11f, 0, 0.085f}, {10, 8, 0}));
}

}  // namespace

Mesh SpiceJar(std::string_view label, std::uint32_t spice, std::uint32_t lid) {
    constexpr float kRadius = 0.052f;
    // The spice colour lies below and above the cream label and ends at 0.11, where a pale glass
    // band leads to the lid. The jar therefore looks nearly full without a see-through material.
    const Mesh jar = Banded({{{0, 0}, spice},
                             {{0.046f, 0}, spice},
                             {{kRadius, 0.008f}, spice},
                             {{kRadius, 0.04f}, kCream},
                             {{kRadius, 0.082f}, spice},
                             {{kRadius, 0.11f}, 0xcfdfe0},
                             {{0.042f, 0.126f}, lid},
                             {{0.046f, 0.127f}, lid},
                             {{0.045f, 0.15f}, lid},
                             {{0.034f, kJarHeight}, lid},
                             {{0, kJarHeight}}},
                            14);
    const Mesh holes = Disc(0.005f, 5).Moved({0.018f, kJarHeight + kPrintGap, 0}).Around(6).Painted(kCharcoal);
    // 0.061 is the middle of the cream band from 0.04 to 0.082. Long labels are squeezed to 0.1,
    // about 1.9 radians around the jar.
    return jar + holes + Wrapped(Print(label, 0.026f, 0.1f, kCharcoal), kRadius).Moved({0, 0.061f, 0});
}

Mesh KitchenKnife() {
    const Outline blade = {{0.05f, 0.012f},  {0.05f, 0.066f}, {-0.12f, 0.066f},
                           {-0.19f, 0.056f}, {-0.14f, 0.03f}, {-0.07f, 0.015f}};
    // Repeats the lower points of `blade`, so the two pieces meet without a gap. A change to that
    // shared line has to be made in both outlines.
    const Outline edge = {{0.05f, 0},       {0.05f, 0.012f}, {-0.07f, 0.015f}, {-0.14f, 0.03f},
                          {-0.19f, 0.056f}, {-0.15f, 0.02f}, {-0.075f, 0.003f}};
    const Mesh knife = Extrude(blade, 0.005f).Painted(0xa9b2bb) + Extrude(edge, 0.003f).Painted(kHonedSteel) +
                       Grip({0.05f, 0.049f}, 0.13f, kCharcoal);
    // The outlines point to -X, and this turn brings the tip to -Z.
    return knife.Rotated({0, -90, 0});
}

Mesh Cleaver() {
    const Outline blade = {{0.04f, 0.018f}, {0.04f, 0.125f}, {-0.16f, 0.135f}, {-0.175f, 0.12f}, {-0.17f, 0.022f}};
    const Outline edge = {{0.04f, 0.003f}, {0.04f, 0.018f}, {-0.17f, 0.022f}, {-0.166f, 0.006f}, {-0.06f, 0}};
    // The hole stops at 315 degrees because an outline closes itself; going on to 360 would repeat
    // the first point.
    return Extrude(blade, 0.007f, 0, {Arc({-0.143f, 0.106f}, 0.011f, 0, 315, 7)}).Painted(0xa9b2bb) +
           Extrude(edge, 0.004f).Painted(kHonedSteel) + Grip({0.04f, 0.104f}, 0.14f, 0x9c3a26);
}

Mesh Skewer(std::uint32_t handle) {
    // The point is at +Y in the outline, and laying it flat sends it to -Z.
    const Mesh blade =
        LaidFlat(Extrude({{-0.009f, -0.21f}, {0.009f, -0.21f}, {0.009f, 0.21f}, {0, 0.25f}, {-0.009f, 0.21f}}, 0.007f));
    const Mesh grip = Banded({{{0, 0}, kBrass},
                              {{0.021f, 0.002f}, kBrass},
                              {{0.014f, 0.016f}, handle},
                              {{0.021f, 0.07f}, handle},
                              {{0.016f, 0.112f}, kBrass},
                              {{0, 0.12f}}},
                             8);
    // The grip begins at 0.2 while the blade runs on to 0.21, so the joint is hidden. The ring
    // overlaps the far end of the grip in the same way.
    return blade.Painted(kSteel) + Forward(grip).Moved({0, 0, 0.2f}) +
           Torus(0.016f, 0.004f, 8, 4).Painted(kBrass).Moved({0, 0, 0.334f});
}

Mesh WoodenSpoon() {
    return (Ellipsoid({0.032f, 0.048f, 0.01f}, 8).Grounded() + Capsule(0.009f, 0.24f, 6).Moved({0, 0.06f, 0}))
        .Painted(kPaleWood);
}

Mesh GroceryBox() {
    constexpr vec3 kSize{0.5f, 0.27f, 0.36f};
    const vec2 floor(kSize.x, kSize.z);
    // The hole is 0.02 smaller in both directions, which leaves walls 1 cm thick. They are open at
    // both ends, and the filling closes the box.
    const Mesh walls =
        LaidFlat(Extrude(RoundedRectangle(floor, 0.008f, 1), kSize.y, 0, {RoundedRectangle(floor - 0.02f, 0.004f, 1)}))
            .Grounded();
    // Its top is 8 cm below the walls, and the shopping is raised to the same height. The two
    // offsets have to match, or the goods float or sink.
    const Mesh filling = Block({kSize.x - 0.01f, kSize.y - 0.08f, kSize.z - 0.01f}).Painted(0x8a6238);
    // The flap starts at x = 0, so the 28 degrees turn it about the edge that meets the wall and
    // its outer side rises.
    const Mesh flap = BoxBetween({0, 0, -kSize.z / 2}, {0.09f, 0.007f, kSize.z / 2})
                          .Posed(At({kSize.x / 2 - 0.005f, kSize.y - 0.005f, 0}, {0, 0, 28}));
    const Mesh label = Label("GROCERIES", {0.4f, 0.11f}, kTeal, kCream).Moved({0, 0.14f, kSize.z / 2});
    return (walls + flap.MirroredX()).Painted(0xd9ae74) + filling + label.Around(2) +
           Shopping().Moved({0, kSize.y - 0.08f, 0});
}

Mesh PointerArrow() {
    // The tip is at height zero, so placing the arrow's origin puts the tip on its target. It
    // widens to 0.11, steps back in to the shaft and ends at 0.3.
    return Banded({{{0, 0}, kEmber},
                   {{0.11f, 0.15f}, kSaffron},
                   {{0.045f, 0.15f}, kEmber},
                   {{0.045f, 0.3f}, kSaffron},
                   {{0, 0.3f}}},
                  12, 30);
}

}  // namespace art
