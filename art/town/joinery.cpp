/*
 * Paints eight pictures side by side in one texture, six window looks, louvres and a door, and
 * maps meshes onto them. AtlasTexel finds a pixel's picture from its x and leaves the rest to that
 * picture's painter, for which y runs from 0 at the top to 1 at the bottom. The order of the
 * Joinery values is the order of the pictures, so painting and Showing both depend on it.
 */
#include "town/joinery.h"

#include "kit/image.h"
#include "town/palette.h"

namespace art::town {
namespace {

using glm::mix;
using glm::smoothstep;

constexpr int kPictures = 8;
constexpr int kPictureWidth = 128;
constexpr int kPictureHeight = 256;

struct Texel {
    Color color;
    Color glow{0};
};

// Height counts 1.6 times, so a border of 0.07 takes 7% of the width but only 4.4% of the height.
float FromBorder(vec2 uv) {
    return std::min(0.5f - std::abs(uv.x - 0.5f), (0.5f - std::abs(uv.y - 0.5f)) * 1.6f);
}

bool BehindDrapes(Joinery look, vec2 uv) {
    if (look == Joinery::unlit) return false;
    if (look == Joinery::blind) return uv.y < 0.42f;
    if (look == Joinery::lace) return uv.y > 0.58f + 0.02f * std::abs(std::sin(uv.x * 22));
    // All three curtain looks end here. Half the gap is 0.04 at the top and 0.31 from y = 0.75
    // down.
    return std::abs(uv.x - 0.5f) > 0.04f + 0.27f * smoothstep(0.f, 0.75f, uv.y);
}

Texel Window(Joinery look, vec2 uv) {
    const float fromBar = std::min(
        {FromBorder(uv) - 0.05f, std::abs(uv.x - 0.5f) - 0.015f, std::abs(std::abs(uv.y - 0.5f) - 0.16f) * 1.6f});
    if (fromBar < 0.02f) return {Hex(kWhite)};
    const float streak = smoothstep(0.55f, 0.65f, std::sin((uv.x * 0.8f + uv.y) * 9));
    Texel pane{mix(Hex(0x7fb0cf), Hex(0x2c4660), std::sqrt(uv.y)) + 0.05f * streak,
               mix(Hex(0xffcc60), Hex(0xf88c28), uv.y)};
    if (BehindDrapes(look, uv)) {
        const float folds = 0.82f + 0.18f * std::sin(look == Joinery::blind ? uv.y * 130 : uv.x * 75);
        const Color cloth = Hex(look == Joinery::redCurtains ? kTerracotta : kCream) * folds;
        pane = {mix(cloth, pane.color, 0.3f), pane.glow * cloth * 0.62f};
    }
    // Needs the unlit looks to stay last among the windows in the enum.
    if (look >= Joinery::unlitCurtains) pane.glow = Color(0);
    pane.color *= mix(0.6f, 1.f, smoothstep(0.02f, 0.05f, fromBar));
    return pane;
}

float Louvres(vec2 uv) {
    if (FromBorder({uv.x, 0.5f}) < 0.16f || std::abs(uv.y - 0.5f) > 0.45f || std::abs(uv.y - 0.55f) < 0.03f) return 1;
    return mix(0.3f, 1.f, smoothstep(0.f, 0.6f, glm::fract(uv.y * 16)));
}

float DoorPanels(vec2 uv) {
    // The upper panels span y 0.10 to 0.56 and the lower ones 0.64 to 0.92; taking the distance
    // from the middle twice below gives two columns.
    const float down = uv.y < 0.6f ? 0.23f - std::abs(uv.y - 0.33f) : 0.14f - std::abs(uv.y - 0.78f);
    const float inside = std::min(0.15f - std::abs(std::abs(uv.x - 0.5f) - 0.24f), down * 2);
    if (std::abs(uv.x - 0.5f) < 0.008f) return 0.3f;
    if (inside < 0) return 0.9f;
    return inside < 0.025f ? 0.45f : inside < 0.04f ? 1 : 0.78f;
}

Texel AtlasTexel(vec2 uv) {
    // For example, x = 0.95 gives 7.6: picture 7, the door, at 0.6 of its width.
    const auto picture = static_cast<Joinery>(uv.x * kPictures);
    uv.x = glm::fract(uv.x * kPictures);
    if (picture == Joinery::louvres) return {Color(Louvres(uv))};
    if (picture == Joinery::door) return {Color(DoorPanels(uv))};
    return Window(picture, uv);
}

Texture Atlas(Color Texel::*channel) {
    return MakeTexture(
        Image::Painted(kPictures * kPictureWidth, kPictureHeight, [=](vec2 uv) { return AtlasTexel(uv).*channel; }));
}

}  // namespace

Material JoineryMaterial() {
    return {.name = "window_glow",
            .texture = Atlas(&Texel::color),
            .emission = Color(1),
            .emissionTexture = Atlas(&Texel::glow)};
}

Mesh Showing(const Mesh& mesh, Joinery picture) {
    constexpr float kInset = 0.02f;  // Keeps the neighbouring picture from bleeding in.
    const Bounds bounds = mesh.GetBounds();
    return mesh.Edited([&](Vertex& vertex) {
        // Divides by the mesh's width and height, so neither may be zero; depth is ignored.
        const vec2 at = mix(vec2(kInset), vec2(1 - kInset), vec2(vertex.position - bounds.min) / vec2(bounds.Size()));
        vertex.uv = {(static_cast<int>(picture) + at.x) / kPictures, 1 - at.y};
    });
}

}  // namespace art::town
