/*
 * Models the raw meats as single meshes with their colours painted on the vertices. The steak is a
 * round slab warped into an uneven oval, with fat veins and a bone laid on its top face. The small
 * cuts lie in pairs on a printed card, whose height is the floor that they are posed on.
 */
#include "props/goods.h"
#include "props/grill_meats.h"
#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

constexpr std::uint32_t kFat = 0xf7e3cf;
constexpr float kWrapperHeight = 0.008f;

/// The card that the butcher lays small cuts on.
Mesh Wrapper(std::uint32_t edge) {
    const auto sheet = [](vec2 size) { return RoundedRectangle(size, 0.02f, 2); };
    // The card is thinner by kPrintGap, so that the dark print can lie at exactly kWrapperHeight
    // without sharing a plane with the card's top.
    return LaidFlat(Extrude(sheet({0.26f, 0.19f}), kWrapperHeight - kPrintGap)).Grounded().Painted(edge) +
           LaidFlat(Polygon(sheet({0.24f, 0.17f}))).Painted(0x33403e).Moved({0, kWrapperHeight, 0});
}

/// Lies along +X, with its bone at that end.
Mesh Drumstick() {
    const Outline profile = {{0, 0},           {0.02f, 0.005f},  {0.034f, 0.024f}, {0.036f, 0.048f},
                             {0.027f, 0.078f}, {0.014f, 0.106f}, {0.011f, 0.125f}, {0, 0.126f}};
    const Mesh flesh = Lathe(profile, 10, 90).Displaced(0.003f, 30).PaintedBy([](const Vertex& v) {
        return glm::mix(Hex(0xee9f80), Hex(0xf7c690), Ramp(0.01f, 0.1f, v.position.y));
    });
    // Only the sphere is mirrored, which makes the two knobs at the bone's end. The quarter turn
    // below sets them side by side once the drumstick lies down.
    const Mesh bone = Cylinder(0.008f, 0.03f, 6) + Sphere(0.012f, 6).Moved({0.008f, 0.032f, 0}).MirroredX();
    return (flesh + bone.Rotated({0, 90, 0}).Painted(paint::kCream).Moved({0, 0.12f, 0}))
        .Moved({0, -0.08f, 0})
        .Rotated({0, 0, -94})
        .Grounded();
}

}  // namespace

Mesh Steak() {
    constexpr float kThick = 0.05f;
    constexpr std::uint32_t kLean = 0xbf2c33;
    const Mesh round = Banded({{{0, 0}, kLean},
                               {{0.94f, 0}, 0xa3262c},
                               {{1, 0.012f}, 0xeec7b4},
                               {{1, 0.04f}, kFat},
                               {{0.95f, kThick}, kFat},
                               {{0.87f, kThick}, 0xcf4045},
                               {{0.6f, kThick}, kLean},
                               {{0, kThick}}},
                              22);
    Mesh steak = round
                     .Warped(
                         [](vec3 p) {
                             const float angle = std::atan2(p.z, p.x);
                             // Swells and pinches the outline between 0.83 and 1.17 of its size.
                             // At angle 0 it is 1 + 0.043 + 0.06 = 1.103, so the edge lies at x =
                             // 0.127. Height is left alone, so the top stays at kThick for the
                             // veins and the bone.
                             const float reach = 1 + 0.11f * std::sin(3 * angle + 0.4f) + 0.06f * std::cos(2 * angle);
                             return vec3(p.x * 0.115f * reach, p.y, p.z * 0.082f * reach);
                         },
                         70)
                     .Mottled(0.14f, 35);

    const Path veins[] = {{{0.03f, 0, 0}, {0, 0, -0.012f}, {-0.04f, 0, -0.004f}, {-0.085f, 0, -0.024f}},
                          {{0.04f, 0, 0}, {0.03f, 0, -0.03f}, {0.012f, 0, -0.06f}},
                          {{0.04f, 0, 0.006f}, {0.012f, 0, 0.03f}, {-0.025f, 0, 0.034f}, {-0.06f, 0, 0.046f}},
                          {{0.04f, 0, 0}, {0.066f, 0, 0.02f}, {0.094f, 0, 0.026f}}};
    for (const Path& vein : veins) {
        // Each vein starts under the bone and tapers from a radius of 0.005 to 0.001. It must be
        // flattened before it is raised, or its height would shrink too and bury it.
        const Mesh streak = Sweep(Circle(0.005f, 4), Spline(vein, 2), [](float t) { return 1 - 0.8f * t; });
        steak += streak.Scaled({1, 0.3f, 1}).Painted(0xf3c9bd).Moved({0, kThick, 0});
    }
    const Mesh bone =
        Banded({{{0.022f, 0}, kFat}, {{0.019f, 0.004f}, kFat}, {{0.011f, 0.004f}, 0xd9978a}, {{0, 0.003f}}}, 10);
    return steak + bone.Moved({0.04f, kThick, 0});
}

Mesh ChickenPieces() {
    // The second piece is the first turned half round the card's middle, so the two lie head to
    // tail.
    return Wrapper(paint::kSaffron) + Drumstick().Posed(At({-0.015f, kWrapperHeight, 0.04f}, {0, 10, 0})) +
           Drumstick().Posed(At({0.015f, kWrapperHeight, -0.04f}, {0, 190, 0}));
}

Mesh MuttonChops() {
    // The raw look goes on the vertices because a good is a bare mesh and brings no material of
    // its own, as served meat does.
    const Mesh chop = Chop().Scaled(1.1f).PaintedBy([](const Vertex& v) { return ChopLook(Doneness::raw, v.uv); });
    return Wrapper(paint::kTeal) + chop.Posed(At({-0.028f, kWrapperHeight, 0.04f}, {0, -12, 0})) +
           chop.Posed(At({0.028f, kWrapperHeight, -0.04f}, {0, 168, 0}));
}

}  // namespace art
