/*
 * Builds gable roofs, pyramid roofs and chimneys from generated meshes. A gable slope is modelled
 * flat with its ridge at the origin, then tilted, raised and copied round to the other side. The
 * tiled slopes go to an area named "roofs", while the timber, gables and other parts stay in the
 * caller's area.
 */
#include "town/roofs.h"

namespace art::town {
namespace {

constexpr float kEaves = 0.5f;
constexpr float kVerge = 0.3f;
constexpr float kDeckThickness = 0.12f;
constexpr float kMetresPerRepeat = kRoofTileWidth * kRoofTilesPerRepeat;

/// Corrugated tiles that run from the ridge at the origin down along +Z.
Mesh TiledSlope(float length, float run) {
    // Tiles are stretched or squeezed so that a whole number fits the length. Two segments per
    // tile put a vertex in each valley and on each crest, so every hump is a triangle, which
    // `tileEnd` closes at the eaves.
    const int tiles = static_cast<int>(std::round(length / kRoofTileWidth));
    const Mesh sheet = Surface(2 * tiles, 1, [&](float u, float v) {
        return vec3((u - 0.5f) * length, 0.09f * std::abs(std::sin(u * tiles * kPi)), (1 - v) * run);
    });
    Mesh slope = sheet.Edited(
        [&](Vertex& vertex) { vertex.uv *= vec2(float(tiles) / kRoofTilesPerRepeat, run / kMetresPerRepeat); });
    const float half = length / tiles / 2;
    const Mesh tileEnd = Polygon({{0, 0}, {2 * half, 0}, {half, 0.09f}}).Moved({-length / 2, 0, run});
    return slope + tileEnd.Repeated(tiles, {2 * half, 0, 0});
}

}  // namespace

void GableRoof(const Site& site, const Roof& roof) {
    const float pitch = std::atan2(roof.rise, roof.span / 2);
    // The run is measured along the slope: a span of 6 and a rise of 3 give 45 degrees and 3.5 /
    // 0.707 = 4.95.
    const float run = (roof.span / 2 + kEaves) / std::cos(pitch), half = roof.length / 2 + kVerge;
    const auto pitched = [&](const Mesh& flat) {
        return flat.Rotated({glm::degrees(pitch), 0, 0}).Moved({0, roof.rise + kDeckThickness, 0}).Around(2);
    };
    site.In("roofs").Draw(pitched(TiledSlope(2 * half, run + 0.05f).Painted(roof.tiles)), Finish::roof);

    // This counts the gaps, so there is one rafter more. A length of 8 gives 11 gaps of 0.709 and
    // 12 rafters, the outer ones 0.1 inside the walls' ends. The length must be at least 0.7 for
    // there to be a gap to divide by.
    const int rafters = static_cast<int>(roof.length / 0.7f);
    const Mesh deck = Block({-half, -kDeckThickness, 0}, {half, 0, run}, kWalnut);
    const Mesh rafter = Ledge({-0.05f, -0.23f, run - 0.7f}, {0.05f, -kDeckThickness, run - 0.08f}, kWalnut);
    const Mesh timber =
        deck +
        rafter.Moved({0.1f - roof.length / 2, 0, 0}).Repeated(rafters + 1, {(roof.length - 0.2f) / rafters, 0, 0});
    // Drops the upper faces, which the tiles or the deck hide. This has to come before the tilt,
    // while they still point straight up.
    site.Draw(pitched(timber.Filtered([](vec3, vec3 normal) { return normal.y < 0.9f; })));
    const float ridge = roof.rise + kDeckThickness + 0.04f;
    site.Draw(Rod({-half, ridge, 0}, {half, ridge, 0}, 0.13f, 6).Painted(roof.tiles));

    const Mesh gable = Polygon({{-roof.span / 2, 0}, {roof.span / 2, 0}, {0, roof.rise}}).Painted(roof.wall);
    site.Draw(gable.Moved({0, 0, roof.length / 2}).Rotated({0, 90, 0}).Around(2), Finish::plaster);
}

void PyramidRoof(const Site& site, float width, float rise) {
    const float half = width / 2;
    Mesh slope;
    slope.AddFace({{-half, 0, half}, {half, 0, half}, {0, rise, 0}});
    site.In("roofs").Draw(slope.BoxMapped(kMetresPerRepeat).Painted(kClay).Around(4), Finish::roof);
    site.Draw(Block({-half, -0.14f, -half}, {half, 0, half}, kCream));
}

void Chimney(const Site& site, float height) {
    site.Draw(Block({-0.35f, 0, -0.28f}, {0.35f, height, 0.28f}, kApricot), Finish::masonry);
    site.Draw(Block({-0.43f, height, -0.36f}, {0.43f, height + 0.12f, 0.36f}, kStone) +
              Cone(0.12f, 0.09f, 0.35f, 6).Painted(kClay).Moved({0.17f, height + 0.12f, 0}).MirroredX());
}

}  // namespace art::town
