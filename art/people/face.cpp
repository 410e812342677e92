/*
 * Builds the head with its features, whiskers, glasses and earrings. Features are placed by angles
 * on the head, in degrees around from the front and up from the eye line, with a swell that lifts
 * them off the skin above 1 and sinks them below it. Skull, whiskers and ornaments are bound
 * rigidly to the head. Eyes, brows and mouth get joints of their own, which the posture code
 * scales and turns.
 */
#include "kit/shapes.h"
#include "people/figure.h"

namespace art {
namespace {

constexpr std::uint32_t kWhite = 0xfffdf6;
constexpr std::uint32_t kGold = 0xf2c14a;
constexpr Color kBlush(1.02f, 0.68f, 0.64f);

/// Lays a feature, modelled facing +Z, on the skin.
Mesh Placed(const Mesh& feature, vec2 place, float swell = 1) {
    // At {0, 0} the half turn brings +Z round to the front, -Z. At {90, 0} the feature faces +X.
    return feature.Rotated({-place.y, 180 - place.x, 0}).Moved(OnHead(place, swell));
}

/// Half an ellipsoid that bulges towards +Z.
Mesh Dome(vec3 radii, int sides) {
    // The arc starts at -10 degrees, so the rim reaches a little behind the origin and into the
    // skin. Scaling comes after the turn, so `radii.z` is the height of the bulge.
    return Lathe(Arc({0, 0}, 1, -10, 90, 2), sides, 90).Rotated({90, 0, 0}).Scaled(radii);
}

Mesh Skull(Color skin) {
    const Mesh skull = Ellipsoid(kHeadRadii, 20).Moved(kHeadCenter).PaintedBy([&](const Vertex& vertex) {
        // Folding X lets one cheek's distance serve for both. The blush is full at the cheek's
        // centre and gone 0.06 away.
        const vec3 mirrored(std::abs(vertex.position.x), vertex.position.y, vertex.position.z);
        return skin *
               glm::mix(kBlush, Color(1), glm::smoothstep(0.f, 0.06f, glm::distance(mirrored, OnHead({38, -18}))));
    });
    const Mesh ear = Ellipsoid({0.02f, 0.034f, 0.025f}, 7).Moved(OnHead({90, -6}, 1.03f));
    const Mesh nose = Placed(Dome({0.024f, 0.021f, 0.03f}, 10), {0, -9}, 0.99f);
    return skull + (ear.MirroredX() + nose).Painted(skin * glm::mix(kBlush, Color(1), 0.6f));
}

Mesh Eye(float side) {
    const Mesh white = Dome({0.026f, 0.029f, 0.009f}, 12).Painted(kWhite);
    // Its front reaches 0.013, just behind the glint at 0.0135. `Placed` turns the model round, so
    // this shift moves the pupil towards the nose. The glint's extra 0.005 has no `side`, so both
    // eyes catch the light alike.
    const Mesh pupil = Dome({0.02f, 0.025f, 0.008f}, 10).Painted(0x2b1c18).Moved({0.003f * side, 0, 0.005f});
    const Mesh glint = Polygon(Circle(0.0055f, 6)).Painted(kWhite).Moved({0.003f * side + 0.005f, 0.008f, 0.0135f});
    return Placed(white + pupil + glint, kEyePlace * vec2(side, 1), 0.99f);
}

/// A smile. Turned upside down by its joint it is a frown.
Mesh Mouth(float swell) {
    const auto crescent = [](float width, float top, float bottom, float lift) {
        return Surface(8, 1, [=](float u, float v) {
            // `bow` is 0 at the corners and 1 in the middle, so both edges meet at the corners, at
            // a height of 0.02. The `x * x` term curves the mouth back with the head, and the
            // larger lift puts the teeth before the lips.
            const float x = (2 * u - 1) * width, bow = 4 * u * (1 - u);
            return vec3(x, 0.02f - glm::mix(bottom * std::pow(bow, 0.8f), top * bow, v), lift - 2.4f * x * x);
        });
    };
    const Mesh lips = crescent(0.05f, 0.015f, 0.042f, 0.003f), teeth = crescent(0.044f, 0.017f, 0.024f, 0.0045f);
    return Placed(lips.Painted(0x7c2a26) + teeth.Painted(kWhite), kMouthPlace, swell);
}

Mesh Moustache() {
    const Path curl{OnHead({1, -18}, 1.07f), OnHead({12, -19}, 1.07f), OnHead({23, -21}, 1.06f),
                    OnHead({31, -16}, 1.05f)};
    // The thickness peaks about a third of the way along and falls to a tenth at the tip.
    return Sweep(Circle(0.017f, 6), curl, [](float t) { return 0.7f + 1.6f * t - 2.2f * t * t; }).MirroredX();
}

Mesh Beard() {
    return Surface(14, 5, [](float u, float v) {
        const float around = glm::mix(88.f, -88.f, u);
        const float top = glm::mix(-21.f, 4.f, glm::smoothstep(30.f, 85.f, std::abs(around)));
        const float chin = std::sin(v * kPi) * std::sin(u * kPi);
        // The top and side edges are tucked under the skin, so no gap shows there.
        const float swell = v == 1 || u == 0 || u == 1 ? 0.97f : 1.05f;
        return OnHead({around, glm::mix(-75.f, top, std::sqrt(v))}, swell) - vec3(0, 0.03f * chin * (1 - v), 0);
    });
}

Mesh Glasses() {
    const Mesh rim =
        Torus(0.043f, 0.005f, 12, 4).Rotated({90, -12, 0}).Moved(OnHead(kEyePlace, 1.1f) - vec3(0.007f, 0, 0));
    const Mesh arm = Tube({OnHead({36, 3}, 1.17f), OnHead({60, 4}, 1.07f), OnHead({88, 4}, 1.02f)}, 0.004f, 4);
    // The bridge crosses the middle, so it is added after the mirroring.
    return (rim + arm).MirroredX() + Rod(OnHead({-6, 3}, 1.08f), OnHead({6, 3}, 1.08f), 0.004f, 4);
}

}  // namespace

Mesh Face(const Look& look) {
    const bool bearded = look.whiskers == Whiskers::beard;
    Mesh fixed = Skull(Hex(look.skin));
    if (look.whiskers != Whiskers::none) fixed += (bearded ? Beard() : Moustache()).Painted(look.hairColor);
    if (look.glasses) fixed += Glasses().Painted(look.glasses);
    if (look.earrings) fixed += Icosphere(0.014f, 0).Moved(OnHead({88, -20}, 1.1f)).MirroredX().Painted(kGold);

    const Path arch{OnHead(kBrowPlace + vec2(-10, 1.5f)), OnHead(kBrowPlace + vec2(0, 3), 1.01f),
                    OnHead(kBrowPlace + vec2(11, -1))};
    // With a scarf, `hairColor` dyes the scarf, so the brows take a fixed dark colour.
    const Color browColor = look.hair == Hair::scarf ? Hex(0x33211c) : Hex(look.hairColor) * 0.6f;
    const Mesh eyebrow = Tube(arch, look.whiskers == Whiskers::none ? 0.0065f : 0.009f, 5).Painted(browColor);
    // A beard swells to 1.05, so the mouth is raised to 1.075 to stay in front of it.
    return Bound(fixed, head) + Bound(Eye(1) + Eye(-1), eyes) + BothSides(Bound(eyebrow, brow)) +
           Bound(Mouth(bearded ? 1.075f : 1), mouth);
}

}  // namespace art
