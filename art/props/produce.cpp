/*
 * Makes the whole vegetables and fruit from turned profiles or an ellipsoid, coloured per vertex
 * from the height and, for some, the angle around the Y axis. Painting that uses the angle happens
 * while the shape is still upright around that axis, before it is tipped over. Stalks and leaves
 * are added afterwards with colours of their own.
 */
#include "props/goods.h"
#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

/// Rises and falls between 1 and -1, `count` times around the Y axis.
float Ribs(vec3 point, int count) {
    return std::cos(count * std::atan2(point.x, point.z));
}

}  // namespace

Mesh Onion() {
    const Outline profile = {{0, 0},          {0.026f, 0.003f}, {0.048f, 0.02f},  {0.057f, 0.046f}, {0.05f, 0.072f},
                             {0.03f, 0.092f}, {0.011f, 0.105f}, {0.007f, 0.118f}, {0, 0.12f}};
    const Mesh bulb = Lathe(profile, 20, 90).PaintedBy([](const Vertex& v) {
        // Halving and shifting turns the ribs' range of -1 to 1 into a mixing weight of 0 to 1.
        const Color skin = glm::mix(Hex(0x7c2456), Hex(0xb04c80), 0.5f + 0.5f * Ribs(v.position, 10));
        return glm::mix(skin, Hex(0xd9ac86), Ramp(0.09f, 0.125f, v.position.y));
    });
    return bulb + Rosette(3, 0.03f, 0.01f, 68).Painted(0xd9ac86).Moved({0, 0.112f, 0});
}

Mesh Cucumber() {
    const Outline profile = {{0, -0.125f},    {0.016f, -0.119f}, {0.027f, -0.1f},  {0.031f, -0.05f}, {0.031f, 0},
                             {0.031f, 0.05f}, {0.027f, 0.1f},    {0.015f, 0.119f}, {0, 0.125f}};
    const Mesh body = Lathe(profile, 14, 90).PaintedBy([](const Vertex& v) {
        const Color skin = glm::mix(Hex(0x245c24), Hex(0x56993a), 0.5f + 0.5f * Ribs(v.position, 7));
        // The ramp runs downwards, so the end at -0.125 turns about 84% pale while the skin above
        // -0.095 stays green.
        return glm::mix(skin, Hex(0xb5cf62), Ramp(-0.095f, -0.135f, v.position.y));
    });
    const Mesh stalk = Cone(0.007f, 0.005f, 0.016f, 6).Painted(0x7d8f3a).Moved({0, 0.12f, 0});
    // Tipping sends +Y to +X. The bend then moves the middle 10 mm towards +Z and the ends, at x =
    // 0.125, about 13 mm the other way. Grounding comes last, because the tipped body is centred
    // on the floor.
    return (body + stalk)
        .Rotated({0, 0, -90})
        .Warped([](vec3 p) { return p - vec3(0, 0, 1.5f * p.x * p.x - 0.01f); }, 80)
        .Grounded();
}

Mesh Tomato() {
    const Outline profile = {{0, 0.002f},     {0.024f, 0},      {0.047f, 0.014f}, {0.058f, 0.042f},
                             {0.053f, 0.07f}, {0.036f, 0.088f}, {0.017f, 0.091f}, {0, 0.084f}};
    const Mesh fruit =
        Lathe(profile, 20, 90)
            .Warped(
                [](vec3 p) {
                    // The lobes grow with height: the base stays round, while at 0.07 the radius
                    // swings by about 5%.
                    const float lobe = 1 + 0.7f * p.y * Ribs(p, 5);
                    return p * vec3(lobe, 1, lobe);
                },
                80)
            .PaintedBy([](const Vertex& v) { return glm::mix(Hex(0xd2231a), Hex(0xf04526), v.position.y / 0.09f); });
    const Mesh calyx = Rosette(5, 0.036f, 0.014f, 10) + Rod({0, -0.004f, 0}, {0.005f, 0.022f, 0}, 0.004f, 5);
    return fruit + calyx.Painted(0x3f8a2c).Moved({0, 0.09f, 0});
}

Mesh Orange() {
    // Grounding first makes y run from 0 to 0.114, twice the 0.057 radius, which is the range that
    // the colour mix divides by.
    const Mesh fruit = Ellipsoid({0.06f, 0.057f, 0.06f}, 18).Grounded().PaintedBy([](const Vertex& v) {
        return glm::mix(Hex(0xee640a), Hex(0xff8c14), v.position.y / 0.114f);
    });
    const Mesh sprig =
        Cylinder(0.004f, 0.012f, 5).Painted(paint::kDarkWood) +
        Leaf(0.062f, 0.032f).Rotated({-10, 70, 0}).Rotated({35, 0, 0}).Painted(paint::kLeaf).Moved({0, 0.006f, 0});
    // The sprig is added after the mottling, which leaves its colours even, and starts 3 mm below
    // the top so that the stem is rooted in the fruit.
    return fruit.Mottled(0.06f, 70) + sprig.Moved({0, 0.111f, 0});
}

}  // namespace art
