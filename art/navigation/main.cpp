// Makes the navigation mesh from the town's fixed colliders.

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <stdexcept>

#include "kit/glb.h"
#include "kit/image.h"
#include "kit/shapes.h"

namespace art {
namespace {

constexpr float kAgentRadius = 0.3f;
constexpr float kAgentHeight = 1.8f;
/// Metres. Enough for a kerb; more would lead people over crates.
constexpr float kAgentClimb = 0.25f;
constexpr float kSteepestDegrees = 40;
/// Metres. Coarser cells close narrow doorways.
constexpr float kCellSize = 0.075f;
constexpr float kCellHeight = 0.025f;
/// Metres. Worktops, roofs and whatever else is higher are not ground.
constexpr float kHighestGround = 0.4f;
// An isolated patch below this is dropped: 400 cells of 0.075 by 0.075 metres are 2.25 square
// metres.
constexpr int kSmallestRegionCells = 400;
// Regions below this, about 14 square metres, are merged into a neighbour where possible.
constexpr int kMergedRegionCells = 2500;
constexpr float kOutlineErrorCells = 1.2f;
// At 0.075 metres a cell, outline edges longer than 6 metres are split.
constexpr int kLongestEdgeCells = 80;
// Detour accepts no more than six corners, so this can go down but not up.
constexpr int kCornersPerPolygon = 6;
constexpr float kDetailSpacing = 0.5f;

// Rounds to the nearest cell: 1.8 metres at 0.025 make 72, and 0.25 make 10. Without the half, a
// quotient that floating point leaves just under a whole number would lose a cell. Meant for
// positive lengths only.
constexpr int Cells(float metres, float cell) {
    return static_cast<int>(metres / cell + 0.5f);
}
constexpr int kHeightCells = Cells(kAgentHeight, kCellHeight);
constexpr int kClimbCells = Cells(kAgentClimb, kCellHeight);
/// The floor's outline runs along the outer edges of the cells kept, half a cell past their middles: one cell more
/// than a body's radius keeps that outline a body's radius from everything, not half a cell into it.
constexpr int kErodedCells = Cells(kAgentRadius, kCellSize) + 1;

// Recast and Detour objects come from their own allocators and must go back through the matching
// free function, which is handed over together with the pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Turns the libraries' false results into an exception. The step completes the sentence "cannot
// ...".
void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("Navigation mesh: cannot ") + step);
}

std::vector<Mesh> FixedColliders(const Model& town) {
    std::vector<Mesh> colliders;
    town.Walk([&](const Node& node, const mat4& matrix) {
        // A moving node takes its whole branch with it, since its children move too. A trigger
        // blocks nobody and is passed over, but its children may still be solid. The order
        // matters: a trigger that moves is left out with its branch.
        if (node.extras.moves) return false;
        if (node.extras.trigger) return true;
        if (const auto& box = node.extras.box)
            colliders.push_back(Box(box->size).Moved(box->center).Transformed(matrix));
        // Not an alternative to the box: a node that has both adds both.
        if (node.extras.meshCollider) {
            for (const Primitive& primitive : node.primitives) colliders.push_back(primitive.mesh.Transformed(matrix));
        }
        return true;
    });
    return colliders;
}

void Rasterize(rcContext& context, const Mesh& collider, rcHeightfield& field) {
    for (std::size_t triangle = 0; triangle < collider.TriangleCount(); ++triangle) {
        // Points at x and relies on y and z following it in memory, which is the layout that
        // Recast reads; index 1 is therefore the height.
        const auto corner = [&](int i) { return &collider.vertices[collider.indices[triangle * 3 + i]].position.x; };
        // The cosine of 40 degrees is about 0.77, so a floor with its normal straight up passes,
        // while walls, near 0, and undersides, below 0, do not.
        const bool level = Direction(AreaNormal(collider, triangle)).y > std::cos(glm::radians(kSteepestDegrees));
        const bool ground = level && corner(0)[1] < kHighestGround;
        // Surfaces that are not ground are still drawn into the field, as they take up room and
        // limit the headroom below them. Where two surfaces end within the climb height of each
        // other in one cell, the walkable mark wins.
        rcRasterizeTriangle(&context, corner(0), corner(1), corner(2), ground ? RC_WALKABLE_AREA : RC_NULL_AREA, field,
                            kClimbCells);
    }
}

/// The floor that a person fits on, split into regions.
Owned<rcCompactHeightfield> FindFloor(rcContext& context, const std::vector<Mesh>& colliders) {
    Bounds bounds;
    for (const Mesh& collider : colliders) {
        for (const Vertex& vertex : collider.vertices) bounds.Include(vertex.position);
    }
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, kCellSize, &width, &depth);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x, kCellSize, kCellHeight),
            "make the grid");
    for (const Mesh& collider : colliders) Rasterize(context, collider, *field);
    // Unmarks ground with less than a person's height free above it, such as the floor under a
    // table. It must run before the compact field is built from these marks.
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *field);

    Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Each step works on what the one before left in the floor, and the chain stops at the first
    // failure. The edges are eroded before distances are measured, so that the regions cover only
    // ground where a whole body fits.
    Require(rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *field, *floor) &&
                rcErodeWalkableArea(&context, kErodedCells, *floor) && rcBuildDistanceField(&context, *floor) &&
                rcBuildRegions(&context, *floor, 0, kSmallestRegionCells, kMergedRegionCells),
            "find the floor");
    return floor;
}

void WriteTile(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const std::filesystem::path& file) {
    // Detour's filters pass over a polygon that has no flag set, so each gets one.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    // The struct only borrows these arrays, so the meshes must live until the tile is packed. The
    // corners are stored in whole cells from the lower bound, which is why the cell sizes must be
    // those that the field was built with.
    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = flags.data(),
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .detailMeshes = detail.meshes,
                               .detailVerts = detail.verts,
                               .detailVertsCount = detail.nverts,
                               .detailTris = detail.tris,
                               .detailTriCount = detail.ntris,
                               .walkableHeight = kAgentHeight,
                               .walkableRadius = kAgentRadius,
                               .walkableClimb = kAgentClimb,
                               .cs = kCellSize,
                               .ch = kCellHeight,
                               .buildBvTree = false};
    std::ranges::copy(polygons.bmin, tile.bmin);
    std::ranges::copy(polygons.bmax, tile.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size), "pack the tile");
    // Detour allocated the block, so dtFree must release it, also when writing the file throws.
    const Owned<void> owner(data, dtFree);
    WriteFile(file, {data, static_cast<std::size_t>(size)});
}

void MakeNavigationMesh(const std::filesystem::path& assets) {
    // With false the context keeps no log and no timings, so a failed step shows only in its
    // result, which Require checks.
    rcContext context(false);
    const auto floor = FindFloor(context, FixedColliders(ReadGlb(assets / "models/town.glb")));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Contours come from the floor's regions and polygons from the contours. The detail step reads
    // the floor again to follow its real heights, to within one cell height, so the floor has to
    // outlive the whole chain.
    Require(rcBuildContours(&context, *floor, kOutlineErrorCells, kLongestEdgeCells, *contours) &&
                rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons) &&
                rcBuildPolyMeshDetail(&context, *polygons, *floor, kDetailSpacing, kCellHeight, *detail),
            "trace the floor's polygons");
    WriteTile(*polygons, *detail, assets / "navigation/town.navmesh");
}

}  // namespace
}  // namespace art

int main(int, char** argv) {
    art::MakeNavigationMesh(argv[1]);
}
