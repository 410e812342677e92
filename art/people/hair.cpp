/*
 * Builds hair and headgear as one mesh bound to the head. Hair is made of shells, puffs and swept
 * locks placed by angles around and above the eye line, and a hairline tells where a shell ends in
 * each direction. The hat is modelled on the origin, then tilted back and set on the head. Hair is
 * built the same way whether or not there is a hat.
 */
#include "kit/shapes.h"
#include "people/figure.h"

namespace art {
namespace {

/// Where hair ends, in degrees above the line of the eyes.
struct Hairline {
    // Heights in front, at the sides and at the back; `At` blends from one to the next.
    float brow, temple, nape;

    float At(float around) const {
        const float turn = std::abs(around);
        const float front =
            glm::mix(brow + 5 * std::sin(glm::radians(around * 2)), temple, glm::smoothstep(42.f, 72.f, turn));
        return glm::mix(front, nape, glm::smoothstep(92.f, 130.f, turn));
    }
};

constexpr Hairline kShort{38, 6, -36};
constexpr Hairline kLong{32, -44, -46};

/// A shell over the crown, tucked in along the hairline. `fall` lets its lower part hang instead of hugging the head.
Mesh Shell(Hairline line, float swell, float fall = 0) {
    constexpr int kRows = 7;
    return Surface(20, kRows, [&](float u, float v) {
        const float around = glm::mix(180.f, -180.f, u);
        // Rows 0 and 1 both lie on the hairline, and the remaining six steps climb to the crown at
        // 90. Row 0 is then pulled 2 degrees down and under the skin, which closes the shell's
        // edge.
        const float up = glm::mix(line.At(around), 90.f, std::max(v * kRows - 1, 0.f) / (kRows - 1));
        // Above the eye line this is 1. With a `fall` of 0.2 it reaches 1.2 at 45 degrees below,
        // so the bob stands clear of the neck.
        const float flare = 1 + fall * std::max(-up, 0.f) / 45;
        return v == 0 ? OnHead({around, up - 2}, 0.96f) : OnHead({around, up}, swell * flare);
    });
}

Mesh Puff(vec2 place, float swell, vec3 radii) {
    return Icosphere(1, 1).Scaled(radii).Moved(OnHead(place, swell));
}

Mesh Curls() {
    // These two sit on the middle line and are added once; the others come in pairs.
    Mesh curls = Puff({0, 90}, 0.9f, vec3(0.12f)) + Puff({180, -15}, 0.8f, vec3(0.11f));
    for (const vec2 place : {vec2(28, 54), vec2(80, 30), vec2(135, 42), vec2(122, -4)}) {
        curls += Puff(place, 0.98f, vec3(0.092f)).MirroredX();
    }
    return curls;
}

Mesh Ponytail() {
    const vec3 tie = OnHead({180, 16}, 1.02f);
    const Path path =
        Spline({tie, tie + vec3(0, 0.02f, 0.08f), tie + vec3(0, -0.1f, 0.13f), tie + vec3(0, -0.3f, 0.09f)}, 2);
    // Thin at the tie, fullest a little before halfway, and almost a point at the end.
    return Sweep(Circle(0.055f, 8), path, [](float t) { return 0.45f + 2.6f * t - 3 * t * t; });
}

Mesh Fringe() {
    // Both ends lie on the skin itself, so the lock seems to grow out of it and return. It is not
    // mirrored and sweeps to one side.
    const Path path{OnHead({-26, 50}), OnHead({-5, 46}, 1.04f), OnHead({25, 41}, 1.04f), OnHead({52, 29}, 1.04f),
                    OnHead({72, 10})};
    return Sweep(Circle(0.036f, 6), path, [](float t) { return 0.5f + 2.3f * t - 2.6f * t * t; });
}

Mesh Tonsure() {
    return Surface(14, 4, [](float u, float v) {
        // 1 in the middle of the patch and 0 along its edges, where the swell of 0.97 sinks the
        // hair under the skin. The middle stands at 1.14.
        const float bulk = std::sqrt(16 * u * (1 - u) * v * (1 - v));
        // `At` expects an angle from the front of up to 180, but the patch runs from 305 round the
        // back to 55. This folds it: 55 at both ends and 180 in the middle.
        const float bottom = kShort.At(180 - std::abs(u - 0.5f) * 250);
        return OnHead({glm::mix(305.f, 55.f, u), glm::mix(bottom - 6, 32.f, v)}, 0.97f + 0.17f * std::sqrt(bulk));
    });
}

Mesh Hairdo(Hair hair) {
    switch (hair) {
        case Hair::crop: return Shell(kShort, 1.06f);
        case Hair::quiff: return Shell(kShort, 1.08f) + Puff({8, 52}, 1.02f, {0.1f, 0.05f, 0.075f}) + Fringe();
        case Hair::bob: return Shell(kLong, 1.1f, 0.2f);
        case Hair::bun: return Shell(kShort, 1.1f) + Fringe() + Puff({180, 58}, 1.3f, vec3(0.075f));
        case Hair::ponytail: return Shell(kShort, 1.09f) + Fringe() + Ponytail();
        case Hair::curls: return Shell(kShort, 1.08f) + Curls();
        case Hair::balding: return Tonsure();
        case Hair::scarf: return Shell({36, -72, -72}, 1.2f);
    }
    return {};
}

/// Modelled standing on the origin, which goes on the brow.
Mesh HatShape(Hat hat, Color color) {
    // The colour goes to the whole crown of a cap or beanie, but just to the band of a straw or
    // paper hat.
    const auto crown = [](float height) {
        return Lathe(Arc({0, 0}, 1, 0, 90, 4), 16).Scaled({0.166f, height, 0.166f});
    };
    const Mesh band = Lathe({{0.15f, -0.005f}, {0.176f, -0.005f}, {0.172f, 0.04f}, {0.15f, 0.045f}}, 16);
    switch (hat) {
        case Hat::none: return {};
        case Hat::cap:
            return crown(0.125f).Painted(color) +
                   Ellipsoid({0.125f, 0.012f, 0.13f}, 10).Moved({0, 0.008f, -0.15f}).Painted(0xf6efe0);
        case Hat::straw:
            return Lathe({{0, 0},
                          {0.29f, -0.02f},
                          {0.29f, -0.008f},
                          {0.165f, 0.015f},
                          {0.145f, 0.11f},
                          {0.1f, 0.135f},
                          {0, 0.14f}},
                         16, 60)
                       .Painted(0xe8c878) +
                   band.Moved({0, 0.012f, 0}).Painted(color);
        case Hat::paper:
            return Lathe({{0.165f, 0}, {0.17f, 0.1f}, {0.19f, 0.13f}, {0.16f, 0.17f}, {0, 0.18f}}, 16, 70)
                       .Painted(0xfffdf6) +
                   band.Painted(color);
        case Hat::beanie:
            // The bobble spans 0.144 to 0.216, so its lower part is sunk in the crown, which ends
            // at 0.16.
            return (crown(0.16f) + Icosphere(0.036f, 1).Moved({0, 0.18f, 0})).Painted(color) +
                   band.Painted(color * 0.7f);
    }
    return {};
}

}  // namespace

Mesh HairAndHat(const Look& look) {
    const Mesh hair = Hairdo(look.hair).Painted(look.hairColor).Mottled(0.25f, 14);
    const Mesh hat =
        HatShape(look.hat, Hex(look.hatColor)).Posed(At(kHeadCenter + vec3(0, 0.085f, 0.012f), {10, 0, 0}));
    return Bound(hair + hat, head);
}

}  // namespace art
