/*
 * Turns a scene's lightmap coordinates into texels that light can be gathered for. The constructor
 * scales each lightmapped corner to pixels, and FindCharts joins triangles that share coordinates.
 * AddChart then searches each chart on its own for the triangle points nearest to its texels, so
 * it needs the corners filled in first. Each texel that it keeps gets an entry in the index image,
 * which is how a pixel leads back to its texel.
 */
#include "baker/atlas.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace art {
namespace {

// The four spots stand in four different columns and four different rows, so an upright or level
// edge that crosses a texel passes them one at a time.
constexpr vec2 kSpotOffsets[kSpotsPerTexel] = {{0.375f, 0.125f}, {0.625f, 0.875f}, {0.875f, 0.375f}, {0.125f, 0.625f}};
/// Texels. A triangle this near to one of a texel's spots may read that texel through bilinear filtering.
constexpr float kReach = 1.3f;
/// Metres that a spot keeps from its triangle's edges, which often lie exactly in another surface.
constexpr float kEdgeClearance = 0.003f;

struct Nearest {
    // The distance is beyond kReach, so AddChart drops a cell that no triangle came near.
    Spot spot{0, vec2(0)};
    float distance = 1e9f;
};

// The sign depends on the order of the arguments, but it cancels out in NearestOn's division, so
// triangles of either winding work.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Nearest NearestOn(std::uint32_t triangle, const std::array<vec2, 3>& corners, vec2 point) {
    const vec2 first = corners[1] - corners[0], second = corners[2] - corners[0], offset = point - corners[0];
    // Solves offset = first * x + second * y. With corners (0,0), (4,0), (0,4) and the point
    // (1,2), this gives (4, 8) / 16 = (0.25, 0.5), which is inside. A triangle without area in the
    // lightmap divides by zero and fails the next test, which leaves it to the edges.
    const vec2 weights = vec2(Cross(offset, second), Cross(first, offset)) / Cross(first, second);
    if (weights.x >= 0 && weights.y >= 0 && weights.x + weights.y <= 1) return {{triangle, weights}, 0};

    constexpr vec2 kCornerWeights[] = {{0, 0}, {1, 0}, {0, 1}};
    Nearest nearest;
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        const vec2 edge = corners[to] - corners[from];
        const float along =
            glm::clamp(glm::dot(point - corners[from], edge) / (glm::dot(edge, edge) + 1e-12f), 0.f, 1.f);
        const float distance = glm::distance(point, corners[from] + edge * along);
        if (distance < nearest.distance) {
            nearest = {{triangle, glm::mix(kCornerWeights[from], kCornerWeights[to], along)}, distance};
        }
    }
    return nearest;
}

// Works on positions in the scene, not in the lightmap. A corner's weight is zero on the opposite
// edge, so holding each weight above a minimum holds the spot off all three edges.
Spot ClearOfEdges(const Mesh& mesh, Spot spot) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[spot.triangle * 3 + i]].position; };
    const vec3 oppositeEdges(glm::distance(corner(1), corner(2)), glm::distance(corner(2), corner(0)),
                             glm::distance(corner(0), corner(1)));
    const vec3 least = oppositeEdges * kEdgeClearance / (glm::length(AreaNormal(mesh, spot.triangle)) + 1e-12f);
    // The cap of 0.2 keeps the three minimums from using up a tiny triangle. A spot on the first
    // corner then becomes (1, 0.2, 0.2), and dividing by 1.4 makes the weights add up to 1 again.
    const vec3 weights = glm::max(vec3(1 - spot.weights.x - spot.weights.y, spot.weights), glm::min(least, 0.2f));
    return {spot.triangle, vec2(weights.y, weights.z) / (weights.x + weights.y + weights.z)};
}

/// The lightmapped triangles, grouped by the lightmap coordinates that they share.
std::map<std::uint32_t, std::vector<std::uint32_t>> FindCharts(const Scene& scene) {
    const Mesh& mesh = scene.Geometry();
    std::vector<std::uint32_t> leaders(mesh.TriangleCount());
    std::iota(leaders.begin(), leaders.end(), 0);
    // Follows leaders up to the one that leads itself, shortening the path on the way so that
    // later searches are quick.
    const auto leaderOf = [&](std::uint32_t triangle) {
        while (leaders[triangle] != triangle) triangle = leaders[triangle] = leaders[leaders[triangle]];
        return triangle;
    };
    std::map<std::pair<float, float>, std::uint32_t> firstUser;
    for (std::uint32_t corner = 0; corner < mesh.indices.size(); ++corner) {
        if (!scene.IsLightmapped(corner / 3)) continue;
        const vec2 uv = mesh.vertices[mesh.indices[corner]].lightmapUv;
        // One shared corner is enough to join two triangles. The coordinates must match exactly;
        // positions play no part.
        const std::uint32_t leader = leaderOf(firstUser.try_emplace({uv.x, uv.y}, corner / 3).first->second);
        leaders[leaderOf(corner / 3)] = leader;
    }
    std::map<std::uint32_t, std::vector<std::uint32_t>> charts;
    for (std::uint32_t triangle = 0; triangle < leaders.size(); ++triangle) {
        if (scene.IsLightmapped(triangle)) charts[leaderOf(triangle)].push_back(triangle);
    }
    return charts;
}

}  // namespace

// Triangles without a lightmap keep corners at -9, so At finds their spots outside the image and
// returns -1.
Atlas::Atlas(const Scene& scene)
    : corners_(scene.Geometry().TriangleCount(), {vec2(-9), vec2(-9), vec2(-9)}),
      indices_(kLightmapSize * kLightmapSize, -1) {
    const Mesh& mesh = scene.Geometry();
    for (std::uint32_t corner = 0; corner < mesh.indices.size(); ++corner) {
        if (!scene.IsLightmapped(corner / 3)) continue;
        corners_[corner / 3][corner % 3] = mesh.vertices[mesh.indices[corner]].lightmapUv * float(kLightmapSize);
    }
    for (const auto& [chart, triangles] : FindCharts(scene)) AddChart(scene, triangles, chart);
}

void Atlas::AddChart(const Scene& scene, const std::vector<std::uint32_t>& triangles, int chart) {
    glm::ivec2 low(kLightmapSize), high(0);
    for (const std::uint32_t triangle : triangles) {
        for (const vec2 corner : corners_[triangle]) {
            // Covers the texels that bilinear filtering blends at the corner: 10.3 gives 9 to 10,
            // and 10.6 gives 10 to 11. Just under a half keeps a corner at the centre, 10.5, to
            // texel 10 alone.
            low = glm::min(low, glm::ivec2(corner - 0.49f));
            high = glm::max(high, glm::ivec2(corner + 0.49f));
        }
    }
    const glm::ivec2 size = high - low + 1;
    std::vector<std::array<Nearest, kSpotsPerTexel>> nearest(size.x * size.y);
    for (const std::uint32_t triangle : triangles) {
        const std::array<vec2, 3>& c = corners_[triangle];
        const glm::ivec2 from = glm::max(low, glm::ivec2(glm::min(c[0], glm::min(c[1], c[2]))) - 1);
        const glm::ivec2 to = glm::min(high, glm::ivec2(glm::max(c[0], glm::max(c[1], c[2]))) + 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                for (int i = 0; i < kSpotsPerTexel; ++i) {
                    Nearest& best = nearest[(y - low.y) * size.x + x - low.x][i];
                    // The spot already lies inside a triangle, so the first one to contain it
                    // keeps it.
                    if (best.distance == 0) continue;
                    const Nearest found = NearestOn(triangle, c, vec2(x, y) + kSpotOffsets[i]);
                    if (found.distance < best.distance) best = found;
                }
            }
        }
    }
    for (int cell = 0; cell < size.x * size.y; ++cell) {
        // One spot within reach keeps the texel. The same triangles were tried for all four, so
        // the others hold real points too, perhaps farther off.
        if (std::ranges::min(nearest[cell], {}, &Nearest::distance).distance > kReach) continue;
        Texel texel{.pixel = low + glm::ivec2(cell % size.x, cell / size.x), .chart = chart, .normal = vec3(0)};
        for (int i = 0; i < kSpotsPerTexel; ++i) {
            texel.spots[i] = ClearOfEdges(scene.Geometry(), nearest[cell][i].spot);
            texel.normal += scene.VertexAt(texel.spots[i]).normal;
        }
        texel.normal = Direction(texel.normal);
        // Must come before the push, while the size is still the new texel's index.
        indices_[texel.pixel.y * kLightmapSize + texel.pixel.x] = texels.size();
        texels.push_back(texel);
        charts_.push_back(chart);
    }
}

}  // namespace art
