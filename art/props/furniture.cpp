/*
 * Fits out the kitchen: counters, cupboards, tiles, shelves, the plate rack, the grill with its
 * hood, and ornaments. Everything goes through one Fitter, which takes meshes in a station's space
 * and poses them in the room. There x runs along the wall, z comes out of it, and y = 0 is the top
 * of the worktop, so the floor is at -kWorktopHeight. Drawing and collision are separate: a piece
 * blocks nothing unless Solid is called for it too.
 */
#include "props/furniture.h"

#include <string>

#include "kit/image.h"
#include "props/kitchen_plan.h"
#include "props/ornaments.h"
#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

using namespace paint;
using namespace plan;

constexpr float kSlabThickness = 0.05f;
constexpr float kTileHeight = 1.1f;
// Six tiles fill the height exactly, each about 0.183. The texture holds four by four of them, so
// it has to repeat every 0.733.
constexpr float kTilesPerRepeat = 4, kTileSize = kTileHeight / 6;

// `fromCentre` runs from 0 to 0.5 on both axes. At (0.45, 0.4) the sum 0.85 is past 0.81, so the
// point is in a teal corner; four such corners form a diamond where tiles meet. Grout is mixed in
// last so that it cuts through the corners.
Color GlazedTile(vec2 uv) {
    const vec2 tile = uv * kTilesPerRepeat, fromCentre = glm::abs(glm::fract(tile) - 0.5f);
    const Color glaze = Hex(0xf3ead6) * (0.92f + 0.08f * CellValue(tile.x, tile.y));
    const Color corner = glm::mix(glaze, Hex(0x5aa7a2), Ramp(0.79f, 0.81f, fromCentre.x + fromCentre.y));
    return glm::mix(corner, Hex(0xcdbfa5), Ramp(0.475f, 0.49f, std::max(fromCentre.x, fromCentre.y)));
}

// Twelve staves, each shifted by its own amount and cut into two lengths. The result is a pale
// grey, because the wood's hue comes from the colour painted on the mesh.
Color Staves(vec2 uv) {
    const int stave = uv.y * 12;
    const int length = glm::fract(uv.x + CellValue(stave, 1)) * 2;
    const float grain = TilingNoise(uv, {4, 90}, 2, stave);
    return Color(0.86f + 0.1f * CellValue(stave, length) + 0.07f * grain);
}

Color Bricks(vec2 uv) {
    const int course = uv.y * 8;
    // Odd courses shift by 0.125 of the texture, which is half a brick at four to a row. The
    // number of courses is even, so the bond carries on across the repeat.
    const vec2 brick(glm::fract(uv.x + course % 2 * 0.125f) * 4, uv.y * 8), inside = glm::fract(brick);
    const Color clay = glm::mix(Hex(0xa9492c), Hex(0xcf7448), CellValue(brick.x, course));
    return (inside.x < 0.06f || inside.y < 0.13f ? Hex(0xd9c9ae) : clay) * (1 + 0.1f * TilingNoise(uv, {24, 24}));
}

Material Textured(std::string name, Color (*pattern)(vec2), float roughness) {
    return {.name = std::move(name), .texture = MakeTexture(Image::Painted(512, 512, pattern)), .roughness = roughness};
}

/// A door and the drawer above it, on the plane z = 0, hanging down from the worktop.
Mesh CupboardFront(float width) {
    // Leaves 0.02 free at each side, so that 0.04 of the carcass shows between neighbouring doors.
    const float inner = width - 0.04f;
    const Mesh door = Box({inner, 0.52f, 0.02f}, 0.006f).Painted(kTeal) +
                      Box({inner - 0.13f, 0.39f, 0.036f}, 0.008f).Painted(0x39a09c);
    const Mesh knob = Sphere(0.017f, 6).Painted(kBrass);
    return door.Moved({0, -0.515f, 0}) + knob.Moved({inner / 2 - 0.035f, -0.33f, 0.024f}) +
           Box({inner, 0.15f, 0.02f}, 0.006f).Painted(kTeal).Moved({0, -0.155f, 0}) +
           Box({0.13f, 0.02f, 0.024f}).Painted(kBrass).Moved({0, -0.155f, 0.022f});
}

/// Leaves out the faces that lie against the wall, which would only cost lightmap.
Mesh AgainstWall(const Mesh& mesh) {
    // Tests for the wall at z = 0, so it works only on a mesh still in station space. A face that
    // looks backwards but stands more than 0.001 out is kept.
    return mesh.Filtered([](vec3 center, vec3 normal) { return center.z > 0.001f || normal.z > -0.9f; });
}

/// Builds in a station's own space.
class Fitter {
public:
    explicit Fitter(Node& kitchen) : kitchen_(kitchen) {}

    void Paint(const Station& at, const Mesh& mesh) { Draw(at, mesh, painted_); }
    void Timber(const Station& at, const Mesh& mesh) { Draw(at, mesh.BoxMapped(1), timber_); }
    void Brick(const Station& at, const Mesh& mesh) { Draw(at, mesh.BoxMapped(0.72f), brick_); }

    // Adds an invisible box around the posed shape. It is aligned with the room's axes, so it fits
    // closely only at stations turned by quarter turns. The counter keeps the node names unique.
    void Solid(const Station& at, const Mesh& shape) {
        const Bounds bounds = shape.Posed(at.Place()).GetBounds();
        kitchen_.Add("kitchen_solid_" + std::to_string(solids_++)).Collider(bounds.Center(), bounds.Size());
    }

    void Worktop(const Station& at, float left, float right) {
        const Mesh slab = BoxBetween({left, -kSlabThickness, 0}, {right, 0, kWorktopDepth}, 0.006f);
        Timber(at, slab.Painted(0x96643f));
        // Reaches down to the floor, so it stands in for the cupboards below, which add no
        // collider.
        Solid(at, BoxBetween({left, -kWorktopHeight, 0}, {right, 0, kWorktopDepth}));
    }

    void Cupboards(const Station& at, float left, float right) {
        const float front = kWorktopDepth - 0.04f, plinth = 0.1f - kWorktopHeight;
        Paint(at, BoxBetween({left, plinth, 0}, {right, -kSlabThickness, front}).Painted(0x237472) +
                      BoxBetween({left, -kWorktopHeight, 0}, {right, plinth, front + 0.005f}).Painted(0x1d4746));
        // Fits whole doors of about 0.58 and stretches them to fill the run: 1.5 gives 2.59, so 3
        // doors of 0.5. A very short run still gets one.
        const int doors = std::max(1L, std::lround((right - left) / 0.58f));
        const float width = (right - left) / doors;
        Paint(at, CupboardFront(width).Repeated(doors, {width, 0, 0}).Moved({left + width / 2, 0, front + 0.004f}));
    }

    void Tiles(const Station& at, float left, float right) {
        const Mesh sheet = BoxBetween({left, 0, 0}, {right, kTileHeight, 0.008f});
        Draw(at, sheet.BoxMapped(kTileSize * kTilesPerRepeat), tiles_);
        Paint(at, BoxBetween({left, kTileHeight, 0}, {right, kTileHeight + 0.04f, 0.02f}).Painted(kTeal));
    }

    /// `top` is the middle of its upper back edge.
    void Shelf(const Station& at, vec2 top, float width, float depth) {
        const Mesh plank = Box({width, 0.03f, depth}, 0.005f).Moved({top.x, top.y - 0.015f, depth / 2});
        const Mesh bracket =
            Extrude({{0, 0}, {-depth * 0.7f, 0}, {-depth * 0.25f, -0.04f}, {0, -0.12f}}, 0.02f).Rotated({0, 90, 0});
        Timber(at, plank.Painted(kWood));
        // The bracket is mirrored while the shelf's middle is still at x = 0, and only then moved
        // to its place; the other way round, the pair would straddle the station's middle.
        Paint(at, bracket.Painted(kDarkWood).Moved({width / 2 - 0.06f, -0.03f, 0}).MirroredX().Moved(vec3(top, 0)));
        Solid(at, plank);
    }

    void Rail(const Station& at, vec2 center, float width) {
        Timber(at, Box({width, 0.06f, 0.024f}, 0.005f).Painted(kWood).Moved(vec3(center, 0.012f)));
    }

private:
    void Draw(const Station& at, const Mesh& mesh, const Material& material) {
        // The faces at the wall must go before posing, which turns the wall away from z = 0.
        kitchen_.Draw(AgainstWall(mesh).Posed(at.Place()), material);
    }

    Node& kitchen_;
    int solids_ = 0;
    Material painted_ = PropMaterial();
    // Each texture is painted once here and shared by everything the Fitter draws.
    Material tiles_ = Textured("kitchen_tiles", GlazedTile, 0.3f);
    Material timber_ = Textured("kitchen_timber", Staves, 0.6f);
    Material brick_ = Textured("kitchen_brick", Bricks, 0.9f);
};

// Each wall is measured from its left end, as the cook sees it.
constexpr Station kLeftRun{kLeftWall, -10.1f, 90}, kBackRun{kLeftWall, kBackWall, 0};
constexpr Station kRightRun{kRightWall, kBackWall, -90}, kFrontRun{kRightWall, kFrontWall, 180};
constexpr float kLeftLength = kLeftRun.z - kBackWall, kBackLength = kRightWall - kLeftWall;
constexpr float kRightLength = kFrontWall - kBackWall, kFrontLength = 5.15f;
constexpr float kHearthHalfWidth = 0.7f;

// The back and front runs own the corners, so the side worktops stop a worktop's depth short of
// them. The side cupboards go 0.04 further to meet fronts that are set back by as much. Tiles lie
// on the wall and run its full length.
void AddCounters(Fitter& fit) {
    fit.Worktop(kLeftRun, 0, kLeftLength - kWorktopDepth);
    fit.Cupboards(kLeftRun, 0.02f, kLeftLength - kWorktopDepth + 0.04f);
    fit.Tiles(kLeftRun, 0, kLeftLength);

    fit.Worktop(kBackRun, 0, kBackLength);
    // Ends at the left side of the hearth; taking off kLeftWall turns the grill's place in the
    // room into a distance along this run.
    fit.Cupboards(kBackRun, kWorktopDepth - 0.04f, kGrill.x - kHearthHalfWidth - kLeftWall);
    fit.Tiles(kBackRun, 0, kBackLength);

    fit.Worktop(kRightRun, kWorktopDepth, kRightLength - kWorktopDepth);
    fit.Cupboards(kRightRun, kWorktopDepth - 0.04f, kRightLength - kWorktopDepth + 0.04f);
    fit.Tiles(kRightRun, 0, kRightLength);

    fit.Worktop(kFrontRun, 0, kFrontLength);
    fit.Cupboards(kFrontRun, kWorktopDepth - 0.04f, kFrontLength - 0.02f);
}

void AddShelves(Fitter& fit) {
    fit.Shelf(kBakery, {0.1f, kShelfHeight}, 1.0f, 0.28f);
    fit.Shelf(kButchery, {0.1f, kShelfHeight}, 1.7f, 0.34f);
    fit.Rail(kButchery, {0, kKnifeRailHeight}, 0.46f);
    fit.Shelf(kMarinating, {kSpiceShelfX, kSpiceShelfHeight}, 0.8f, 0.17f);
    // The rail is 0.024 deep and the board behind it 0.016, so the rail stands out in front.
    fit.Rail(kMarinating, {kSkewerRailX, kSkewerRailHeight}, 0.66f);
    // Thin steel would be lost against the tiles.
    fit.Paint(kMarinating,
              Box({0.66f, 0.68f, 0.016f}).Painted(0x1d4746).Moved({kSkewerRailX, kSkewerRailHeight - 0.32f, 0.008f}));
    fit.Shelf(kSalad, {0, kShelfHeight}, 1.0f, 0.27f);
    fit.Rail(kSalad, {0, kKnifeRailHeight}, 0.46f);
    fit.Shelf(kJuicing, {0, kShelfHeight}, 0.66f, 0.18f);
    fit.Shelf(kBrewing, {0, kShelfHeight}, 0.72f, 0.18f);
}

void AddPlateRack(Fitter& fit) {
    constexpr float kHalfWidth = 0.44f, kTop = 1.06f;
    Mesh frame = BoxBetween({kHalfWidth - 0.02f, 0, 0}, {kHalfWidth, kTop, 0.12f}, 0.004f).MirroredX() +
                 BoxBetween({-kHalfWidth - 0.02f, kTop, 0}, {kHalfWidth + 0.02f, kTop + 0.04f, 0.15f}, 0.008f);
    // Each height is the upper face of a board. The boards fit between the sides and stop 0.005
    // short of their front edges.
    for (const float height : kRackHeights) {
        frame += BoxBetween({0.02f - kHalfWidth, height - 0.02f, 0}, {kHalfWidth - 0.02f, height, 0.115f});
    }
    fit.Timber(kPlateRack, frame.Painted(kWood));
    // Between the sides, whose outer faces it would otherwise lie flush with.
    fit.Paint(kPlateRack, BoxBetween({0.01f - kHalfWidth, 0, 0}, {kHalfWidth - 0.01f, kTop, 0.008f}).Painted(0x237472));
}

Mesh FireBox() {
    // `size.y` is the depth from front to back here, while kFireBoxSize.y is the height.
    const vec2 size(kFireBoxSize.x, kFireBoxSize.z);
    const Outline inside = RoundedRectangle(size - 0.05f, 0.015f, 1);
    const Mesh walls = LaidFlat(Extrude(RoundedRectangle(size, 0.03f, 2), kFireBoxSize.y, 0.005f, {inside})).Grounded();
    // The bars run from x = 0.03 to 0.58, so only the right half of the box is covered. Their tops
    // are level with the rim, and they reach 0.01 into the walls at both ends.
    const Mesh bars =
        Box({0.008f, 0.008f, size.y - 0.03f}).Repeated(12, {0.05f, 0, 0}).Moved({0.03f, kFireBoxSize.y - 0.004f, 0});
    const Mesh vents = Quad({0.05f, 0.022f}).Repeated(11, {0.1f, 0, 0}).Moved({-0.5f, 0.05f, size.y / 2 + kPrintGap});
    return (walls.Painted(kIron) + bars.Painted(0x8d9096) + vents.Painted(0x151313)).Moved({0, 0, kFireBoxZ});
}

Mesh Hood() {
    constexpr std::uint32_t kSheet = 0xb9683c, kSeam = 0x8a4826;
    constexpr float kLip = 1.12f, kNeck = 1.62f, kCeiling = 2.1f, kDepth = 0.68f;
    // Draws in whatever is above the lip: the canopy's top corner goes from (0.7, 0.68) to (0.266,
    // 0.374) in x and z, just wide enough to take the flue. The back stays on the wall, as z = 0
    // is unchanged. The seams use the same function for their upper ends, so they follow the
    // slope.
    const auto narrowed = [](vec3 p) { return p.y > kLip ? p * vec3(0.38f, 1, 0.55f) : p; };
    const Mesh canopy =
        BoxBetween({-kHearthHalfWidth, kLip - 0.01f, 0}, {kHearthHalfWidth, kNeck, kDepth}).Warped(narrowed, 20);
    const auto seam = [&](float x) { return Rod({x, kLip, kDepth}, narrowed({x, kNeck, kDepth}), 0.01f, 4); };
    const Mesh seams = (seam(kHearthHalfWidth) + seam(kHearthHalfWidth / 3)).MirroredX();
    const Mesh flue = BoxBetween({-0.25f, kNeck, 0}, {0.25f, kCeiling, 0.36f}, 0.01f);
    const Mesh band = BoxBetween({-kHearthHalfWidth - 0.015f, kLip - 0.1f, 0},
                                 {kHearthHalfWidth + 0.015f, kLip, kDepth + 0.015f}, 0.008f);
    const Mesh rivets = Sphere(0.013f, 5).Repeated(9, {0.16f, 0, 0}).Moved({-0.64f, kLip - 0.048f, kDepth + 0.015f});
    return (canopy + flue).Painted(kSheet) + (band + seams).Painted(kSeam) + rivets.Painted(kBrass);
}

void AddGrill(Fitter& fit) {
    fit.Brick(kGrill, BoxBetween({-kHearthHalfWidth, -kWorktopHeight, 0},
                                 {kHearthHalfWidth + 0.06f, -kSlabThickness, kWorktopDepth - 0.01f}) +
                          BoxBetween({-kHearthHalfWidth, 0, 0}, {kHearthHalfWidth, 1.04f, 0.04f}));
    // Wraps the timber worktop, which runs on through the grill: it stands 0.006 above it, 0.012
    // in front and 0.01 below.
    const Mesh hearth = BoxBetween({-kHearthHalfWidth, -kSlabThickness - 0.01f, 0},
                                   {kHearthHalfWidth - 0.01f, 0.006f, kWorktopDepth + 0.012f}, 0.006f);
    const Mesh ashDoor = Extrude(Arc({0, 0}, 0.26f, -25, 205, 10), 0.03f, 0.008f).Painted(kIron) +
                         Box({0.16f, 0.025f, 0.08f}, 0.008f).Painted(kBrass).Moved({0, 0.04f, 0});
    fit.Paint(kGrill, hearth.Painted(0x8a8078) + FireBox() + Hood() + ashDoor.Moved({0, -0.6f, kWorktopDepth - 0.01f}));
    // Only the fire box needs a collider, as the worktop's already covers the brickwork under it.
    fit.Solid(kGrill, FireBox());
}

void AddOrnaments(Fitter& fit) {
    fit.Rail(kButchery, {0.4f, 1.62f}, 1.7f);
    for (int i = 0; i < 4; ++i) {
        // The pans shrink from 0.15 to 0.09 and hang 0.4 apart, at the height of the rail.
        fit.Paint(kButchery, HangingPan(0.15f - 0.02f * i).Moved({-0.2f + 0.4f * i, 1.62f, 0.03f}));
    }
    fit.Paint(kMarinating, ChilliString().Moved({-0.62f, 1.55f, 0.05f}) + GarlicString().Moved({-0.33f, 1.5f, 0.05f}) +
                               ChilliString().Moved({-0.04f, 1.55f, 0.05f}));
    fit.Paint(kGroceries, GarlicString().Moved({0, 1.5f, 0.05f}));
    fit.Paint(kJuicing, WallClock().Moved({0, 1.5f, 0}));
    fit.Paint(kBackRun, UtensilCrock().Moved({0.26f, 0, 0.26f}) + HerbPot().Moved({kBackLength - 0.3f, 0, 0.3f}));
    fit.Paint(kFrontRun, HerbPot().Moved({0.35f, 0, 0.3f}) + HerbPot().Scaled(0.8f).Moved({1.1f, 0, 0.22f}) +
                             CounterBell().Moved({2.5f, 0, 0.22f}) +
                             FoldedTowels().Posed(At({1.8f, 0, 0.4f}, {0, 12, 0})));
    // Lies on the floor in the middle of the room, measured from the back run's corner.
    fit.Paint(kBackRun, Rug().Moved({kBackLength / 2, -kWorktopHeight, kRightLength / 2}));
}

}  // namespace

// The order of these calls numbers the colliders: worktops take 0 to 3, shelves 4 to 9 and the
// fire box 10, so moving a call renames the nodes.
void AddKitchenFurniture(Node& kitchen) {
    Fitter fit(kitchen);
    AddCounters(fit);
    AddShelves(fit);
    AddPlateRack(fit);
    AddGrill(fit);
    AddOrnaments(fit);
}

}  // namespace art
