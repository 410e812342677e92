/*
 * Paints the surface patterns as textures and pairs them with the size they have in the world. The
 * painters take a point of the texture and return a mostly pale tint, which leaves the hue to the
 * vertex colours. LookOf holds the one table of looks and fills it on first use. MaterialOf hands
 * out the material from an entry and Patterned lays out a mesh's texture coordinates by the size
 * in the same entry, so a textured surface needs both.
 */
#include "town/finishes.h"

#include <map>

#include "kit/image.h"
#include "kit/noise.h"
#include "town/joinery.h"

namespace art::town {
namespace {

using glm::mix;
using glm::smoothstep;

/// Rows of blocks, each row shifted against the last. The edge distance is in row heights.
Cell Bond(vec2 uv, glm::ivec2 blocks, float shift) {
    const int row = static_cast<int>(uv.y * blocks.y);
    // With `shift` 0 the rows line up, as Tiles needs. Otherwise odd rows move by a whole `shift`,
    // and a row gets a further offset from its own cell value.
    const vec2 at(uv.x * blocks.x + shift * (row % 2 + 0.5f * CellValue(row, 7)), uv.y * blocks.y);
    // 0 at a block's edge. The factor turns block widths into row heights: with {4, 8} blocks, the
    // middle of a block is 0.5 * 8 / 4 = 1 from its sides and 0.5 from its top, so joints come out
    // equally wide both ways.
    const vec2 inside = (0.5f - glm::abs(glm::fract(at) - 0.5f)) * vec2(float(blocks.y) / blocks.x, 1);
    // Wrapped, so that a block cut by the texture's edge has one value on both sides of the seam:
    // column 4 of 4 is column 0 again.
    return {std::min(inside.x, inside.y), CellValue(static_cast<int>(at.x) % blocks.x, row)};
}

Color Plaster(vec2 uv) {
    const float trowel = smoothstep(0.1f, 0.2f, TilingNoise(uv, {7, 9}, 4, 5));
    return Color(0.9f + 0.08f * TilingNoise(uv, {3, 3}) + 0.04f * TilingNoise(uv, {64, 64}, 2) - 0.04f * trowel);
}

Color Masonry(vec2 uv) {
    const Cell block = Bond(uv, {4, 8}, 0.45f);
    const Color stone = mix(Color(0.76f, 0.74f, 0.73f), Color(1, 0.97f, 0.9f), block.value);
    const float joint = smoothstep(0.015f, 0.07f, block.edge + 0.025f * TilingNoise(uv, {24, 24}, 2));
    return mix(Color(0.48f), stone, joint) * (0.95f + 0.09f * TilingNoise(uv, {16, 16}));
}

Color Cobbles(vec2 uv) {
    const Cell stone = TilingCells(uv, {14, 14}, 0.55f);
    const Color tint = mix(Color(0.7f, 0.72f, 0.76f), Color(1, 0.9f, 0.78f), stone.value);
    const Color domed = tint * (0.74f + 0.26f * smoothstep(0.f, 0.3f, stone.edge));
    return mix(Color(0.42f, 0.38f, 0.32f), domed, smoothstep(0.025f, 0.07f, stone.edge)) *
           (0.95f + 0.08f * TilingNoise(uv, {40, 40}, 2));
}

Color Planks(vec2 uv) {
    constexpr int kPlanks = 8;
    const float across = glm::fract(uv.x * kPlanks);
    const int plank = static_cast<int>(uv.x * kPlanks);
    const float gap = smoothstep(0.f, 0.06f, std::min(across, 1 - across));
    const float grain = 0.11f * TilingNoise(uv, {64, 3}, 3, plank);
    return Color((0.76f + 0.18f * CellValue(plank, 3) + grain) * mix(0.5f, 1.f, gap));
}

Color Tiles(vec2 uv) {
    const Cell tile = Bond(uv, {6, 6}, 0);
    return Color(mix(0.6f, 0.86f + 0.14f * tile.value, smoothstep(0.015f, 0.045f, tile.edge)));
}

Color Checker(vec2 uv) {
    // Six squares match the grid of Tiles, and an even number lets dark still meet light where the
    // texture repeats.
    const bool dark = (static_cast<int>(uv.x * 6) + static_cast<int>(uv.y * 6)) % 2 == 1;
    return Tiles(uv) * (dark ? Color(0.36f, 0.13f, 0.11f) : Color(1));
}

Color RoofTiles(vec2 uv) {
    const vec2 at = uv * float(kRoofTilesPerRepeat);
    const float round = std::sin(glm::fract(at.x) * kPi);
    // The middle of a tile reaches 0.14 of a row further than its sides, which curves its edge.
    // The 1 keeps the value positive for the cast below: at the start of the texture 0 - 0.14 + 1
    // = 0.86 is row 0, and one repeat on, 8.86 is row 8 % 8 = 0 too.
    const float down = at.y - 0.14f * round + 1;
    const float value = CellValue(static_cast<int>(at.x), static_cast<int>(down) % kRoofTilesPerRepeat);
    const float overlap = mix(0.5f, 1.f, smoothstep(0.f, 0.25f, glm::fract(down)));
    return mix(Color(0.72f, 0.66f, 0.66f), Color(1, 1, 0.92f), value) * overlap * (0.62f + 0.38f * round);
}

struct Look {
    Material material;
    float metresPerRepeat = 0;  ///< 0 where meshes bring their own texture coordinates.
};

Look Textured(const char* name, int pixels, Color (*paint)(vec2), float metresPerRepeat, float roughness = 0.9f) {
    return {{.name = name, .texture = MakeTexture(Image::Painted(pixels, pixels, paint)), .roughness = roughness},
            metresPerRepeat};
}

const Look& LookOf(Finish finish) {
    // Built once, on the first call, with all its textures, and kept from then on, so references
    // into it stay valid. A finish without a row here makes `at` throw.
    static const std::map<Finish, Look> looks = {
        {Finish::paint, {{.name = "paint"}}},
        {Finish::plaster, Textured("plaster", 256, Plaster, 3)},
        {Finish::masonry, Textured("masonry", 512, Masonry, 2.8f)},
        {Finish::cobbles, Textured("cobbles", 512, Cobbles, 3.2f)},
        {Finish::planks, Textured("planks", 256, Planks, 1.3f)},
        {Finish::tiles, Textured("tiles", 256, Tiles, 1.2f)},
        {Finish::checker, Textured("checker", 256, Checker, 2.4f)},
        {Finish::roof, Textured("roof", 256, RoofTiles, 0)},
        {Finish::joinery, {JoineryMaterial()}},
        {Finish::streetLamp, {{.name = "lamp_glow", .color = Hex(0xf0d898), .emission = {1, 0.55f, 0.14f}}}},
        {Finish::roomLamp, {{.name = "room_lamp", .color = Color(0.2f), .emission = {1, 0.86f, 0.6f}}}},
    };
    return looks.at(finish);
}

}  // namespace

const Material& MaterialOf(Finish finish) {
    return LookOf(finish).material;
}

Mesh Patterned(const Mesh& mesh, Finish finish) {
    const float metres = LookOf(finish).metresPerRepeat;
    // At size 0 the mesh keeps the mapping it came with, as for roof and joinery.
    return metres > 0 ? mesh.BoxMapped(metres) : mesh;
}

}  // namespace art::town
