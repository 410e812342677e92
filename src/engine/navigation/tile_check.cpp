/*
 * Decides whether a tile's bytes are consistent before Detour loads them. Sections cuts them into
 * typed views by the header's counts, and together these must cover the tile exactly. Only then
 * are the polygons, detail meshes, coordinates and tree nodes checked, as their indices are
 * compared with those same counts.
 */
#include "engine/navigation/tile_check.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace ember {
namespace {

using Vertex = std::array<float, 3>;
using DetailTriangle = std::array<unsigned char, 4>;  ///< Three vertex indices and the edge flags.

/// Cuts a tile into the arrays that it holds one after another.
class Sections {
public:
    explicit Sections(std::span<const unsigned char> bytes) : rest_(bytes) {}

    template <class T>
    std::span<const T> Next(int count) {
        // Dividing avoids a product that could overflow: with 100 bytes left, at most 8 vertices
        // of 12 bytes fit. A failure sticks in overrun_, so the caller can ask once at the end.
        if (count < 0 || static_cast<std::size_t>(count) > rest_.size() / sizeof(T)) {
            overrun_ = true;
            return {};
        }
        const std::span section(reinterpret_cast<const T*>(rest_.data()), static_cast<std::size_t>(count));
        rest_ = rest_.subspan(section.size_bytes());
        return section;
    }

    bool FillTheTile() const { return !overrun_ && rest_.empty(); }

private:
    std::span<const unsigned char> rest_;
    bool overrun_ = false;
};

bool IsFinite(const Vertex& vertex) {
    // A NaN or an infinity survives the sum, so one test covers three numbers. Finite values near
    // the float limit can fail too, as their sum overflows.
    return std::isfinite(vertex[0] + vertex[1] + vertex[2]);
}

bool IsSoundPolygon(const dtPoly& polygon, const dtMeshHeader& header) {
    if (polygon.getType() != DT_POLYTYPE_GROUND) return false;
    if (polygon.vertCount < 3 || polygon.vertCount > DT_VERTS_PER_POLYGON) return false;
    for (int edge = 0; edge < polygon.vertCount; ++edge) {
        // Neighbours count from 1, with 0 for none: among 10 polygons, 10 is valid and 11 is not,
        // unless the flag marks a link to another tile.
        const int neighbour = polygon.neis[edge];
        if (polygon.verts[edge] >= header.vertCount) return false;
        if (neighbour > header.polyCount && !(neighbour & DT_EXT_LINK)) return false;
    }
    return true;
}

bool IsSoundDetail(const dtPolyDetail& detail, const dtPoly& polygon, std::size_t vertexCount,
                   std::span<const DetailTriangle> triangles) {
    // Widened first, as a 32-bit sum could wrap: 4294967295 + 1 would give 0 and pass.
    if (std::size_t{detail.vertBase} + detail.vertCount > vertexCount) return false;
    if (detail.triCount == 0 || std::size_t{detail.triBase} + detail.triCount > triangles.size()) return false;
    return std::ranges::all_of(triangles.subspan(detail.triBase, detail.triCount), [&](const DetailTriangle& triangle) {
        // Indices run through the polygon's corners, then its detail vertices: with 4 and 2 of
        // them, 5 is the last one allowed.
        return std::max({triangle[0], triangle[1], triangle[2]}) < polygon.vertCount + detail.vertCount;
    });
}

}  // namespace

bool IsSoundTile(std::span<const unsigned char> tile) {
    Sections sections(tile);
    const auto headers = sections.Next<dtMeshHeader>(1);
    if (headers.empty()) return false;
    const dtMeshHeader& header = headers.front();
    const auto vertices = sections.Next<Vertex>(header.vertCount);
    const auto polygons = sections.Next<dtPoly>(header.polyCount);
    const auto links = sections.Next<dtLink>(header.maxLinkCount);
    const auto details = sections.Next<dtPolyDetail>(header.detailMeshCount);
    const auto detailVertices = sections.Next<Vertex>(header.detailVertCount);
    const auto triangles = sections.Next<DetailTriangle>(header.detailTriCount);
    const auto tree = sections.Next<dtBVNode>(header.bvNodeCount);
    if (!sections.FillTheTile() || header.offMeshConCount != 0) return false;
    // Detour writes to the last link when it sets up its free list, so there must be one. Details
    // are looked up by polygon index, hence the equal sizes.
    if (polygons.empty() || links.empty() || details.size() != polygons.size()) return false;

    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (!IsSoundPolygon(polygons[i], header)) return false;
        if (!IsSoundDetail(details[i], polygons[i], detailVertices.size(), triangles)) return false;
    }
    // A leaf holds a polygon's index; a branch holds, negated, how many nodes to skip.
    const auto isSoundNode = [&](const dtBVNode& node) {
        // With 7 nodes, -7 is the lowest value taken: from the root it skips the whole tree.
        return node.i < header.polyCount && node.i >= -header.bvNodeCount;
    };
    return std::ranges::all_of(vertices, IsFinite) && std::ranges::all_of(detailVertices, IsFinite) &&
           std::ranges::all_of(tree, isSoundNode);
}

}  // namespace ember
