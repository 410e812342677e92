#include "unwrap/unwrap.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>

namespace art {
namespace {

/// The cosine of how far a chart may bend from its first triangle. Under 45 degrees, so that a bevel gets its own
/// texels and catches the light.
constexpr float kChartBend = 0.78f;
/// The cosine of the sharpest crease that a chart may cross; light would smear over a sharper one.
constexpr float kChartCrease = 0.97f;
constexpr float kMostDensityScale = 1.5f;
constexpr float kLeastDensityScale = 0.05f;

/// Triangles of one mesh that lie flat in one rectangle of the atlas.
struct Chart {
    Mesh* mesh;
    std::vector<std::uint32_t> triangles;
    std::vector<vec2> corners;  ///< Three a triangle, in the unit square.
    vec2 texels;                ///< Its extent at the density asked for, the longer side first.
    glm::ivec2 size;
    glm::ivec2 place;
};

/// For each triangle, those that it joins without a crease.
std::vector<std::vector<std::uint32_t>> Neighbours(const Mesh& mesh) {
    const std::vector<std::uint32_t> shared = SharedPositions(mesh);
    const auto from = [&](std::uint32_t edge) { return mesh.indices[edge]; };
    const auto to = [&](std::uint32_t edge) { return mesh.indices[edge / 3 * 3 + (edge + 1) % 3]; };
    const auto smooth = [&](std::uint32_t a, std::uint32_t b) {
        return glm::dot(mesh.vertices[a].normal, mesh.vertices[b].normal) > kChartCrease;
    };
    std::vector<std::vector<std::uint32_t>> neighbours(mesh.TriangleCount());
    std::multimap<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> edges;
    for (std::uint32_t edge = 0; edge < mesh.indices.size(); ++edge) {
        const auto [first, last] = edges.equal_range({shared[to(edge)], shared[from(edge)]});
        for (auto twin = first; twin != last; ++twin) {
            if (!smooth(from(edge), to(twin->second)) || !smooth(to(edge), from(twin->second))) continue;
            neighbours[edge / 3].push_back(twin->second / 3);
            neighbours[twin->second / 3].push_back(edge / 3);
        }
        edges.insert({{shared[from(edge)], shared[to(edge)]}, edge});
    }
    return neighbours;
}

/// Projects a chart onto its first triangle's plane, along whichever of that triangle's edges wastes least.
void Flatten(Chart& chart, const Mesh& world, float density) {
    const auto point = [&](std::uint32_t triangle, int i) {
        return world.vertices[world.indices[triangle * 3 + i % 3]].position;
    };
    const std::uint32_t seed = chart.triangles.front();
    float leastArea = 1e30f;
    for (int edge = 0; edge < 3; ++edge) {
        const vec3 across = Direction(point(seed, edge + 1) - point(seed, edge));
        const vec3 up = glm::cross(Direction(AreaNormal(world, seed)), across);
        std::vector<vec2> corners;
        Bounds bounds;
        for (const std::uint32_t triangle : chart.triangles) {
            for (int i = 0; i < 3; ++i) {
                const vec3 offset = point(triangle, i) - point(seed, 0);
                bounds.Include({corners.emplace_back(glm::dot(offset, across), glm::dot(offset, up)), 0});
            }
        }
        const vec2 extent = glm::max(vec2(bounds.Size()), 1e-6f);
        if (extent.x * extent.y >= leastArea) continue;
        leastArea = extent.x * extent.y;
        const auto lying = [&](vec2 v) { return extent.x >= extent.y ? v : vec2(v.y, v.x); };
        for (vec2& corner : corners) corner = lying((corner - vec2(bounds.min)) / extent);
        chart.corners = corners;
        chart.texels = lying(extent) * density;
    }
}

/// Grows charts outwards from the largest triangles.
void AddCharts(Mesh& mesh, const mat4& matrix, float density, std::vector<Chart>& charts) {
    const Mesh world = mesh.Edited([&](Vertex& vertex) { vertex.position = matrix * vec4(vertex.position, 1); });
    const auto neighbours = Neighbours(world);
    std::vector<std::uint32_t> seeds(mesh.TriangleCount());
    std::iota(seeds.begin(), seeds.end(), 0);
    std::ranges::stable_sort(seeds, std::greater(), [&](std::uint32_t i) { return glm::length(AreaNormal(world, i)); });
    std::vector<bool> taken(seeds.size());
    for (const std::uint32_t seed : seeds) {
        if (taken[seed]) continue;
        taken[seed] = true;
        Chart chart{&mesh, {seed}};
        const vec3 normal = Direction(AreaNormal(world, seed));
        for (std::size_t next = 0; next < chart.triangles.size(); ++next) {
            for (const std::uint32_t other : neighbours[chart.triangles[next]]) {
                if (taken[other] || glm::dot(Direction(AreaNormal(world, other)), normal) < kChartBend) continue;
                taken[other] = true;
                chart.triangles.push_back(other);
            }
        }
        Flatten(chart, world, density);
        charts.push_back(std::move(chart));
    }
}

/// Lays the charts on shelves, tallest first, and says whether they all fit.
bool Pack(std::vector<Chart>& charts, float scale) {
    std::vector<Chart*> order;
    for (Chart& chart : charts) {
        chart.size = glm::clamp(glm::ivec2(glm::round(chart.texels * scale)) + 1, 2, kLightmapSize);
        order.push_back(&chart);
    }
    std::ranges::stable_sort(order, std::greater(),
                             [](Chart* chart) { return std::pair(chart->size.y, chart->size.x); });
    struct Gap {
        glm::ivec2 place, size;
    };
    // What each placed chart leaves beside it and below it is offered to the later ones, the newest gap first.
    std::vector<Gap> gaps{{{0, 0}, glm::ivec2(kLightmapSize)}};
    for (Chart* chart : order) {
        const glm::ivec2 size = chart->size;
        const auto fits = [&](const Gap& gap) { return gap.size.x >= size.x && gap.size.y >= size.y; };
        const auto found = std::find_if(gaps.rbegin(), gaps.rend(), fits);
        if (found == gaps.rend()) return false;
        const Gap gap = *found;
        gaps.erase(std::next(found).base());
        chart->place = gap.place;
        for (const Gap rest : {Gap{gap.place + glm::ivec2(0, size.y), {gap.size.x, gap.size.y - size.y}},
                               Gap{gap.place + glm::ivec2(size.x, 0), {gap.size.x - size.x, size.y}}}) {
            if (rest.size.x >= 2 && rest.size.y >= 2) gaps.push_back(rest);
        }
    }
    return true;
}

void CollectCharts(Node& node, const mat4& parent, std::vector<Chart>& charts) {
    const mat4 matrix = parent * node.pose.Matrix();
    if (node.extras.lightmap) {
        node.extras.lightmap = 0;
        for (Primitive& primitive : node.primitives) AddCharts(primitive.mesh, matrix, node.lightmapDensity, charts);
    }
    for (Node& child : node.children) CollectCharts(child, matrix, charts);
}

}  // namespace

void UnwrapLightmaps(Model& model) {
    std::vector<Chart> charts;
    CollectCharts(model, mat4(1), charts);
    for (float scale = kMostDensityScale; !Pack(charts, scale); scale *= 0.94f) {
        if (scale < kLeastDensityScale) throw std::runtime_error("Too many faces for one lightmap");
    }
    std::map<Mesh*, Mesh> unwrapped;
    for (const Chart& chart : charts) {
        Mesh& out = unwrapped[chart.mesh];
        for (std::size_t corner = 0; corner < chart.corners.size(); ++corner) {
            Vertex vertex = chart.mesh->vertices[chart.mesh->indices[chart.triangles[corner / 3] * 3 + corner % 3]];
            const vec2 texel = vec2(chart.place) + 0.5f + chart.corners[corner] * vec2(chart.size - 1);
            vertex.lightmapUv = texel / float(kLightmapSize);
            out.indices.push_back(out.vertices.size());
            out.vertices.push_back(vertex);
        }
    }
    for (const auto& [mesh, replacement] : unwrapped) *mesh = replacement.Welded();
}

}  // namespace art
