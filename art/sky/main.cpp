// Paints the two skies: clouds and the sun, and stars and the moon.

#include "tracer/baked.h"

namespace art {
namespace {

// The picture is half as high as it is wide, since it spans a full turn across and half a turn
// from top to bottom.
constexpr int kWidth = 3072;
constexpr int kClouds = 34;
constexpr int kPuffsPerCloud = 13;
constexpr float kStarCells = 70;
// A straight distance between unit directions, which at this size is practically radians: about
// 2.3 degrees.
constexpr float kDiscRadius = 0.04f;

struct Palette {
    Color zenith, middle, horizon, halo, cloudLit, cloudShade;
    float cloudOpacity;
};

Palette PaletteFor(bool night) {
    if (night) return {Hex(0x0a1233), Hex(0x14235a), Night().haze, Hex(0x46598f), Hex(0x4d5c96), Hex(0x202c60), 0.8f};
    return {Hex(0x3f8ade), Hex(0x7dbdf0), Afternoon().haze, Hex(0xd9b878), Hex(0xfffaf0), Hex(0xc3cde8), 1};
}

/// A heap of round puffs on a flat base, measured in radians around and above the horizon.
struct Cloud {
    // Angle around the horizon, then height above it, both in radians.
    vec2 base;
    float size;
    std::vector<vec3> puffs;  ///< Centre and radius, in units of the size.
};

/// They keep clear of the sun or the moon.
std::vector<Cloud> ScatterClouds(vec3 toSun) {
    // A fixed seed repeats the clouds on each run. A cloud is dropped after its numbers are drawn,
    // so dropping one leaves the others as they were.
    Random random(11);
    std::vector<Cloud> clouds;
    for (int i = 0; i < kClouds; ++i) {
        // The power crowds clouds towards the horizon: they start at 0.07 and end near 0.67
        // radians. Multiples of 0.618 of a turn spread them around, and higher ones tend to be
        // larger.
        const float height = 0.07f + 0.62f * std::pow(float(i) / kClouds, 1.35f);
        Cloud cloud{{kTau * glm::fract(i * 0.618f), height}, (0.07f + height * 0.2f) * random.Range(0.65f, 1.25f)};
        for (int puff = 0; puff < kPuffsPerCloud; ++puff) {
            // `along` runs from -1 to 1 over the puffs, and `bulk` falls from 1 in the middle to
            // 0.2 at the ends, which makes a heap.
            const float along = 2.f * puff / (kPuffsPerCloud - 1) - 1, bulk = 1 - along * along * 0.8f;
            cloud.puffs.push_back({along, bulk * random.Range(0.02f, 0.36f), bulk * random.Range(0.14f, 0.3f) + 0.05f});
        }
        const vec3 direction = SkyDirection({cloud.base.x / kTau, 0.5f - height / kPi});
        if (glm::distance(direction, toSun) > 1.5f * cloud.size) clouds.push_back(cloud);
    }
    return clouds;
}

/// How far inside the cloud a point is.
float Depth(const Cloud& cloud, vec2 point) {
    constexpr float kBlend = 22;
    float sum = 0;
    // A soft maximum over the puffs, which melts them together where a plain maximum would leave
    // creases. The tiny constant below keeps the logarithm finite far away, and the minimum cuts
    // the base flat.
    for (const vec3 puff : cloud.puffs) sum += std::exp(kBlend * (puff.z - glm::distance(point, vec2(puff))));
    return std::min(std::log(sum + 1e-20f) / kBlend, point.y * 1.5f + 0.1f);
}

Color OverCloud(Color sky, const Cloud& cloud, vec3 direction, vec2 angles, const Palette& palette) {
    // The remainder takes the shorter way around, so a cloud across the picture's seam stays
    // whole. The cosine makes up for the circles narrowing with height.
    vec2 point = vec2(std::remainder(angles.x - cloud.base.x, kTau) * std::cos(angles.y), angles.y - cloud.base.y);
    point /= cloud.size;
    // Skips the costly noise for points well outside the puffs. Larger puffs would need wider
    // limits here.
    if (std::abs(point.x) > 1.4f || point.y < -0.25f || point.y > 0.95f) return sky;
    // Noise from the direction has no seam, and dividing by the size gives large and small clouds
    // equally ragged edges.
    const vec3 grain = direction * (4.5f / cloud.size);
    point += vec2(0.07f, 0.05f) * vec2(Fractal(grain), Fractal(grain + 9.f));
    const float depth = Depth(cloud, point);
    // Positive where the cloud gets thinner a short step upwards, so upper edges catch more light.
    const float rim = depth - Depth(cloud, point + vec2(-0.06f, 0.12f));
    const float lit = glm::smoothstep(-0.15f, 0.55f, point.y * 1.1f + rim * 2);
    const float cover = glm::smoothstep(0.f, 0.06f, depth) * glm::smoothstep(-0.05f, 0.25f, angles.y);
    return glm::mix(sky, glm::mix(palette.cloudShade, palette.cloudLit, lit), cover * palette.cloudOpacity);
}

Color Stars(vec3 direction) {
    const glm::ivec3 cell(glm::floor(direction * kStarCells));
    // Seeding from the cell lets neighbouring pixels agree on where its star is. The order of the
    // draws below decides the place, brightness and tint.
    Random random(CellValue(cell.x, cell.y, cell.z) * 1e7f);
    const vec3 star = Direction(vec3(cell) + 0.5f + random.Jitter(vec3(0.25f)));
    // The high power leaves few bright stars: a draw of 0.9 gives about 0.1, and 0.5 practically
    // nothing.
    const float brightness = std::pow(random.Next(), 22.f);
    const float distance = glm::distance(star, direction) / (0.0009f + 0.0006f * brightness);
    const Color tint = glm::mix(Hex(0xbcd2ff), Hex(0xffeccf), random.Next());
    return tint * 1.3f * brightness * std::exp(-distance * distance) * glm::smoothstep(0.03f, 0.35f, direction.y);
}

Color Gradient(vec3 direction, const Palette& palette) {
    // Below the horizon the height is held at 0, which gives the pure horizon colour. At 0.1 its
    // share is already down to about 41%.
    const Color low = glm::mix(palette.middle, palette.horizon, std::exp(-9 * std::max(direction.y, 0.f)));
    return glm::mix(low, palette.zenith, glm::smoothstep(0.1f, 0.85f, direction.y));
}

Color OverSun(Color sky, vec3 direction, const Environment& environment, const Palette& palette) {
    const float distance = glm::distance(direction, environment.toSun);
    sky += palette.halo * (std::exp(-distance * 9) + 0.3f * std::exp(-distance * 2.5f));
    const float seas = environment.night ? glm::smoothstep(-0.1f, 0.35f, Fractal(direction * 38.f, 3)) : 0;
    const Color disc = glm::mix(Hex(0xfffbe8), Hex(0xcfd3d8), seas);
    // The moon's edge is blended over 0.038 to 0.04 and looks sharp, while the sun's runs on to
    // 0.08 and melts into its halo.
    return glm::mix(disc, sky,
                    glm::smoothstep(kDiscRadius * 0.95f, kDiscRadius * (environment.night ? 1 : 2), distance));
}

Image PaintSky(bool night) {
    const Palette palette = PaletteFor(night);
    const Environment environment = night ? Night() : Afternoon();
    const std::vector<Cloud> clouds = ScatterClouds(environment.toSun);
    return Image::Painted(kWidth, kWidth / 2, [&](vec2 uv) {
        const vec3 direction = SkyDirection(uv);
        Color sky = Gradient(direction, palette);
        if (night) sky += Stars(direction);
        // Comes after the stars, so that the moon's disc covers them, and before the clouds, which
        // may drift over its glow.
        sky = OverSun(sky, direction, environment, palette);
        if (direction.y < 0) return sky;
        // Has to undo the mapping that `ScatterClouds` uses for its directions, or clouds would
        // miss the places where they were checked against the sun.
        const vec2 angles(uv.x * kTau, (0.5f - uv.y) * kPi);
        for (const Cloud& cloud : clouds) sky = OverCloud(sky, cloud, direction, angles, palette);
        return sky;
    });
}

}  // namespace
}  // namespace art

int main(int, char** argv) {
    for (const bool night : {false, true}) art::PaintSky(night).WritePng(art::LightingFile(argv[1], night, "sky"));
}
