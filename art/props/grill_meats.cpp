/*
 * Shapes the meats and paints the textures that show how far they are cooked. MeatLook asks Look
 * for the colour at each texture coordinate; Look picks a row of tones by doneness and passes it
 * to Flesh, directly or through ChopLook. The chop's mesh and its painting share ChopReach and the
 * chop constants, so its fat and bone colours follow its outline.
 */
#include "props/grill_meats.h"

#include <map>

#include "kit/image.h"
#include "props/parts.h"

namespace art {
namespace {

constexpr int kLookPixels = 192;

/// The chop's texture lies over this much of the ground, in metres.
constexpr vec2 kChopSpan{0.19f, 0.13f};
// The outline is measured from this point, left of the middle, which leaves room for the bone on
// the +X side.
constexpr vec2 kChopEye{-0.034f, 0};
constexpr vec2 kChopRadii{0.052f, 0.047f};

/// How far the chop reaches from its eye towards a direction, as a factor: it draws out along the bone.
float ChopReach(vec2 direction) {
    // The bulge peaks near -0.2 radians, where the factor is about 1.52; on the opposite side it
    // is about 1. The bulge has faded out and the sine is zero at plus and minus pi, so the
    // outline has no step where the angle wraps.
    const float angle = std::atan2(direction.y, direction.x);
    return 1 + 0.55f * std::exp(-4 * (angle + 0.2f) * (angle + 0.2f)) + 0.05f * std::sin(3 * angle);
}

struct Tones {
    std::uint32_t dark, light, fleck, sear;
    float searing;  ///< How strongly the bars have marked it, from 0 to 1.
};

// Rows follow the order of Doneness, whose value is the index. Raw rows have no searing, so their
// sear colour never shows.
constexpr Tones kKebabTones[] = {{0xc9575a, 0xe88f8a, 0xf7d9cc, 0, 0},
                                 {0x8f4a1e, 0xc9803c, 0x587a26, 0x40190a, 0.85f},
                                 {0x1d1715, 0x3d2c24, 0x6b625c, 0x0c0a0a, 0.9f}};
constexpr Tones kTikkaTones[] = {{0xe88c70, 0xf4b490, 0xde6a46, 0, 0},
                                 {0xd14e16, 0xf59a32, 0x8f2c0e, 0x4a1a0a, 0.85f},
                                 {0x211613, 0x4a2a1a, 0x66574e, 0x0c0a0a, 0.9f}};
constexpr Tones kChopTones[] = {{0xb52f3c, 0xcc4a50, 0xde807c, 0, 0},
                                {0x863c1a, 0xb96a30, 0x5c6b22, 0x33130a, 0.9f},
                                {0x1c1514, 0x38261f, 0x5e5650, 0x0a0808, 0.9f}};
constexpr std::uint32_t kChopFat[] = {0xf2cfb8, 0xc9822f, 0x2b1f1a};
constexpr std::uint32_t kChopBone[] = {0xfaf0de, 0xecd6ab, 0x6e6258};

/// `bars` counts the grill's bars: each whole number is the middle of one.
Color Flesh(const Tones& tones, vec2 uv, float bars) {
    Color color = glm::mix(Hex(tones.dark), Hex(tones.light), Ramp(-0.5f, 0.5f, TilingNoise(uv, {9, 9})));
    color = glm::mix(color, Hex(tones.fleck), Ramp(0.4f, 0.55f, TilingNoise(uv, {22, 26}, 1, 5)));
    // Distance to the nearest bar, at most 0.5 before the noise roughens the edge: 2.95 is 0.05
    // from bar 3 and is seared. The ramp below runs backwards, so small distances give the strong
    // mark.
    const float toBar = std::abs(bars - std::round(bars)) + 0.09f * TilingNoise(uv, {12, 12}, 2, 9);
    return glm::mix(color, Hex(tones.sear), tones.searing * Ramp(0.22f, 0.1f, toBar));
}

Color Look(Meat meat, Doneness doneness, vec2 uv) {
    const int stage = static_cast<int>(doneness);
    // Crossing the texture once in either direction changes the bar count by a whole number, here
    // 6 or 0, so the marks meet at the edges.
    if (meat == Meat::kebab) return Flesh(kKebabTones[stage], uv, uv.y * 6 + 0.3f * std::sin(uv.x * kTau));
    if (meat == Meat::tikka) return Flesh(kTikkaTones[stage], uv, (uv.x + uv.y) * 3);
    return ChopLook(doneness, uv);
}

}  // namespace

std::string NameOf(Meat meat) {
    constexpr const char* kNames[] = {"kebab", "tikka", "chop"};
    return kNames[static_cast<int>(meat)];
}

std::string NameOf(Doneness doneness) {
    constexpr const char* kNames[] = {"raw", "cooked", "burnt"};
    return kNames[static_cast<int>(doneness)];
}

Mesh Kebab() {
    constexpr int kRings = 20;
    constexpr float kLength = 0.22f;
    Outline profile;
    for (int i = 0; i <= kRings; ++i) {
        const float along = float(i) / kRings;
        const float fingerMarks = 0.028f + 0.0028f * std::cos(along * 5 * kTau);
        // The power of 8 keeps the radius nearly full until close to the ends, where it falls to
        // exactly zero and closes the shape. Halfway along, the cosine is -1 and the radius is
        // 0.0252.
        profile.push_back({fingerMarks * std::pow(1 - std::pow(2 * along - 1, 8.f), 0.6f), kLength * (along - 0.5f)});
    }
    return Forward(Lathe(profile, 10, 90)).Scaled({1.1f, 0.88f, 1}).Displaced(0.002f, 45).Smoothed(85);
}

// The seed also sets the tilt: seed 3 gives 111 % 40 - 20 = 11 degrees. Seeds from zero up stay
// between -20 and 19. The mapping comes last, so it fits the displaced and turned shape.
Mesh TikkaPiece(int seed) {
    return RoundedBox({0.06f, 0.05f, 0.052f}, 0.017f, 1)
        .Displaced(0.007f, 24, seed)
        .Smoothed(85)
        .Rotated({0, 0, seed * 37 % 40 - 20})
        .BoxMapped(0.11f);
}

Mesh Chop() {
    // The radius runs to 1 because the warp below reads x and z as a direction from the eye and
    // scales them to metres.
    const Outline profile = {{0, 0},           {0.92f, 0},      {1, 0.012f},    {0.99f, 0.024f}, {0.9f, 0.032f},
                             {0.85f, 0.0335f}, {0.78f, 0.034f}, {0.4f, 0.036f}, {0, 0.036f}};
    const Mesh meat = Lathe(profile, 22, 90)
                          .Warped(
                              [](vec3 p) {
                                  const vec2 direction(p.x, p.z),
                                      place = kChopEye + direction * kChopRadii * ChopReach(direction);
                                  return vec3(place.x, p.y, place.y);
                              },
                              80);
    const Mesh bone = Sweep(Circle(0.008f, 6),
                            Spline({{0.02f, 0.016f, -0.008f}, {0.058f, 0.017f, -0.016f}, {0.09f, 0.019f, -0.012f}}, 2),
                            [](float t) { return 1 + 0.5f * t * t * t; });
    // ChopLook undoes this mapping, so both must use the same span. A rim point at angle 0 lands
    // at x = 0.042, hence u = 0.72.
    return (meat + bone).Edited([](Vertex& v) { v.uv = vec2(v.position.x, v.position.z) / kChopSpan + 0.5f; });
}

Color ChopLook(Doneness doneness, vec2 uv) {
    const int stage = static_cast<int>(doneness);
    // Back from texture to the unit disc that Chop warped: after the division by the reach, 1 is
    // the meat's rim in each direction.
    const vec2 direction = ((uv - 0.5f) * kChopSpan - kChopEye) / kChopRadii;
    const float outward = glm::length(direction) / ChopReach(direction);
    const Color lean = Flesh(kChopTones[stage], uv, uv.x * 6 + uv.y * 3);
    // Two opposed ramps make a band of fat, full from 0.86 to 0.93 and gone by 0.99. Beyond 1.02
    // the bone's colour takes over, which is why the bone's outer end needs no texture of its own.
    const Color meat = glm::mix(lean, Hex(kChopFat[stage]), Ramp(0.8f, 0.86f, outward) * Ramp(0.99f, 0.93f, outward));
    return glm::mix(meat, Hex(kChopBone[stage]), Ramp(1.02f, 1.08f, outward));
}

Material MeatLook(Meat meat, Doneness doneness) {
    static std::map<std::string, Texture> painted;  // One texture a look, so that a file holds it once.
    const std::string name = NameOf(meat) + "_" + NameOf(doneness);
    Texture& texture = painted[name];
    // The lookup has just inserted an empty entry if this look is new. Later calls find it filled
    // and skip the painting.
    if (!texture) {
        texture =
            MakeTexture(Image::Painted(kLookPixels, kLookPixels, [&](vec2 uv) { return Look(meat, doneness, uv); }));
    }
    return {.name = name, .texture = texture, .roughness = doneness == Doneness::burnt ? 0.9f : 0.55f};
}

}  // namespace art
