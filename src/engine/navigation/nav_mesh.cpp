/*
 * Checks and loads one Detour tile, then answers nearest-point and path queries on it. Positions
 * first go through Locate, which snaps them to a polygon; FindPath then searches from polygon to
 * polygon and pulls the result tight into corners. A miss gives an empty result, whereas a bad
 * tile throws from the constructor.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/content_error.h"
#include "engine/navigation/tile_check.h"

namespace ember {
namespace {

/// Metres each way. Taller, and a point on the floor could find a roof; narrower, and one on a counter finds nothing.
constexpr Vec3 kSearchReach{3, 2, 3};
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathLength = 512;

// Detour's default filter takes polygons with at least one flag set; one whose flags are 0 is
// passed over.
const dtQueryFilter kAnyPolygon;

}  // namespace

NavMesh::NavMesh(std::string_view source, std::string_view tile)
    : tile_(tile.begin(), tile.end()),
      mesh_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()) {
    // The check comes first, as init trusts the bytes. With flags of 0 the mesh uses tile_ in
    // place and does not free it, so tile_ is declared before mesh_ and dies after it.
    if (!IsSoundTile(tile_) || dtStatusFailed(mesh_->init(tile_.data(), static_cast<int>(tile_.size()), 0)) ||
        dtStatusFailed(query_->init(mesh_.get(), kMaxSearchNodes))) {
        throw ContentError("The navigation mesh " + std::string(source) + " is damaged");
    }
}

NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::Locate(Vec3 position) const {
    Place place;
    query_->findNearestPoly(glm::value_ptr(position), glm::value_ptr(kSearchReach), &kAnyPolygon, &place.polygon,
                            glm::value_ptr(place.point));
    if (place.polygon == 0) return std::nullopt;
    return place;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 position) const {
    if (const auto place = Locate(position)) return place->point;
    return std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Locate(from);
    const auto end = Locate(to);
    if (!start || !end) return {};

    std::array<dtPolyRef, kMaxPathLength> polygons{};
    int polygonCount = 0;
    query_->findPath(start->polygon, end->polygon, glm::value_ptr(start->point), glm::value_ptr(end->point),
                     &kAnyPolygon, polygons.data(), &polygonCount, kMaxPathLength);
    // findPath also succeeds with a partial way, to the nearest polygon it reached or cut off at
    // kMaxPathLength. Both count as no way here.
    if (polygonCount == 0 || polygons[polygonCount - 1] != end->polygon) return {};

    std::vector<Vec3> corners(kMaxPathLength);
    int cornerCount = 0;
    query_->findStraightPath(glm::value_ptr(start->point), glm::value_ptr(end->point), polygons.data(), polygonCount,
                             glm::value_ptr(corners.front()), nullptr, nullptr, &cornerCount, kMaxPathLength);
    corners.resize(cornerCount);
    return corners;
}

}  // namespace ember
