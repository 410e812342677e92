/*
 * Paints two pictures pixel by pixel from formulas and hangs them as textured quads on framed
 * boards at the west and east edges of the square. Each painter maps a uv point, whose y grows
 * downwards, to a colour; later tests cover earlier ones, so the shapes are listed from back to
 * front. Poster runs a painter over an image, letters the result and mounts it at the site it is
 * given.
 */
#include "kit/image.h"
#include "town/places.h"

namespace art::town {
namespace {

using glm::mix;

// Both sizes have the ratio 1.4 (448 / 320), so the picture is not stretched on its quad.
constexpr glm::ivec2 kPixels(320, 448);
constexpr vec2 kSize(1, 1.4f);

float Ridge(float x, float seed) {
    return Fractal({x * 3, seed, 0.5f}, 3);
}

/// A tower on a crag against the sunset.
Color Torvessa(vec2 uv) {
    Color color = mix(Hex(0x52306e), Hex(0xffa04a), glm::smoothstep(0.1f, 0.7f, uv.y));
    // Scaling by kSize keeps the disc round on the tall sheet.
    if (glm::distance(uv * kSize, vec2(0.5f, 0.66f)) < 0.3f) color = Hex(0xffe08a);
    if (uv.y > 0.64f + 0.09f * Ridge(uv.x, 1.5f)) color = Hex(0xa8486a);
    const float across = std::abs(uv.x - 0.5f);
    // Above 0.4 this is a roof, widening from a point at 0.26 to 0.098 either side at 0.4, where
    // the narrower shaft takes over.
    const bool tower = uv.y > 0.4f ? across < 0.06f : across < (uv.y - 0.26f) * 0.7f;
    const bool turrets = std::abs(across - 0.12f) < std::min(0.035f, (uv.y - 0.48f) * 0.5f);
    if (tower || turrets || uv.y > 0.62f + 0.5f * across + 0.05f * Ridge(uv.x, 7.5f)) color = Hex(0x2a1838);
    if (across < 0.015f && std::abs(uv.y - 0.46f) < 0.02f) color = Hex(0xffe08a);
    return color;
}

/// A glowing moth in a night wood.
Color Lumbrae(vec2 uv) {
    // The absolute x mirrors whatever is drawn from `at`, so one pair of formulas gives both
    // wings.
    const vec2 at(std::abs(uv.x - 0.5f), (uv.y - 0.52f) * kSize.y);
    Color color = mix(Hex(0x2a9a94), Hex(0x0c1c3a), glm::smoothstep(0.f, 0.55f, glm::length(at)));
    if (at.x > 0.3f && Noise({uv.x * 16, uv.y * 1.5f, 0.5f}) > 0.05f) color *= 0.3f;
    const float upper = glm::length((at - vec2(0.15f, -0.06f - 0.4f * (at.x - 0.15f))) / vec2(0.15f, 0.1f));
    const float lower = glm::length((at - vec2(0.09f, 0.1f + 0.5f * (at.x - 0.09f))) / vec2(0.085f, 0.09f));
    if (const float wing = std::min(upper, lower); wing < 1)
        color = Hex(wing < 0.3f ? kEmber : wing < 0.85f ? 0xfff2b0 : kYellow);
    if (glm::length(at / vec2(0.022f, 0.13f)) < 1) color = Hex(kWhite);
    const Cell spark = TilingCells(uv, {9, 13});
    return spark.edge > 0.42f && glm::length(at) > 0.3f ? Hex(0xc8ffd8) : color;
}

void Poster(const Site& site, const std::string& name, const char* title, const char* slogan, Color (*paint)(vec2)) {
    Image picture = Image::Painted(kPixels.x, kPixels.y, paint);
    DrawText(picture, title, {kPixels.x / 2, 56}, 34, Hex(kWhite), Font::serif);
    DrawText(picture, slogan, {kPixels.x / 2, 382}, 14, Hex(kWhite), Font::serifItalic);
    DrawText(picture, "PLAY NOW", {kPixels.x / 2, 416}, 17, Hex(kYellow));
    site.Draw(Ledge({-kSize / 2.f - 0.07f, 0}, {kSize / 2.f + 0.07f, 0.05f}, kPine, 0.015f));
    // At 0.058 the picture clears the front of the board at 0.05, so the two do not flicker
    // through each other.
    site.Add(name)
        .Draw(Quad(kSize).Moved({0, 0, 0.058f}), {.name = name, .texture = MakeTexture(std::move(picture))})
        .Collider(vec3(0), {kSize, 0.16f});
}

}  // namespace

void HangPosters(const Site& town) {
    Poster(town.At({kSquareWest, 1.65f, 6}, 90), "poster_torvessa", "TORVESSA", "Hold the last tower", Torvessa);
    Poster(town.At({kSquareEast, 1.65f, -6}, -90), "poster_lumbrae", "LUMBRAE", "Follow the light", Lumbrae);
}

}  // namespace art::town
