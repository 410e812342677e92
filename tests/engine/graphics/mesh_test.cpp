/*
 * Builds a flat strip mesh with deliberately awkward numbering and checks what Clusters() does to
 * it. Asking for clusters renumbers the vertices in the order the clusters use them, which shows
 * through Indices() and Positions() even on a const mesh. Once TakeVertices() has handed the
 * vertices over, the numbers must stay as they were, so the order of these two calls is what
 * separates the tests.
 */
#include "engine/graphics/mesh.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace ember {
namespace {

constexpr int kQuads = 100;  // Enough triangles for a few clusters.

/// A strip of quads along X, its vertices numbered from the far end and one of them used by no triangle.
Mesh MakeStrip() {
    std::vector<Vertex> vertices(2 * kQuads + 3);
    // Column 0 gets numbers 200 and 201, column 100 gets 0 and 1, so the triangles start with the
    // highest numbers and a renumbering is sure to show. Number 202 is left over for the unused
    // vertex.
    const auto number = [](int column, int row) { return static_cast<std::uint32_t>(2 * (kQuads - column) + row); };
    for (int column = 0; column <= kQuads; ++column) {
        for (int row = 0; row < 2; ++row) {
            Vertex& vertex = vertices[number(column, row)];
            vertex.position = {column, 0, -row};
            vertex.uv = {column, row};
        }
    }
    vertices.back().position = {0, 5, 0};
    std::vector<std::uint32_t> indices;
    for (int column = 0; column < kQuads; ++column) {
        for (const auto& [c, r] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            indices.push_back(number(column + c, r));
        }
    }
    return {std::move(vertices), std::move(indices)};
}

// Resolves indices to positions, so two results compare equal whatever numbers the vertices carry.
std::vector<Mesh::Triangle> TrianglesOf(const Mesh& mesh) {
    std::vector<Mesh::Triangle> triangles;
    const auto indices = mesh.Indices();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        triangles.push_back({mesh.Positions()[indices[first]], mesh.Positions()[indices[first + 1]],
                             mesh.Positions()[indices[first + 2]]});
    }
    return triangles;
}

TEST(MeshTest, NumbersItsVerticesInClusterOrderWithoutChangingATriangle) {
    const Mesh mesh = MakeStrip();
    // Must be copied before Clusters() is called, since that call changes the numbers.
    const std::vector<Mesh::Triangle> before = TrianglesOf(mesh);
    const auto clusters = mesh.Clusters();
    ASSERT_GT(clusters.size(), 1u);

    EXPECT_EQ(TrianglesOf(mesh), before);
    std::uint32_t next = 0;
    std::set<std::uint32_t> clustered;
    for (const Mesh::Cluster& cluster : clusters) {
        for (const std::uint32_t index : cluster.indices) {
            // With vertices 0 to 4 seen, next is 5: an index of 5 introduces a vertex, and 6 would
            // have skipped one.
            ASSERT_LE(index, next) << "each vertex is numbered where its cluster first uses it";
            next = std::max(next, index + 1);
            clustered.insert(index);
        }
    }
    EXPECT_EQ(clustered.size(), mesh.Positions().size()) << "the unused vertex is left out";
    EXPECT_EQ(mesh.Positions().size(), 2u * kQuads + 2);

    const std::vector<Vertex> vertices = mesh.TakeVertices();
    ASSERT_EQ(vertices.size(), mesh.Positions().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_EQ(vertices[i].position, mesh.Positions()[i]);
        // MakeStrip gives a vertex the position (column, 0, -row) and the uv (column, row), so a
        // uv that moved to another vertex is noticed here.
        EXPECT_EQ(vertices[i].uv, glm::vec2(vertices[i].position.x, -vertices[i].position.z)) << "vertex " << i;
    }
}

TEST(MeshTest, KeepsTheNumbersOfVerticesTheDeviceHasTaken) {
    const Mesh mesh = MakeStrip();
    const std::vector<std::uint32_t> indices(mesh.Indices().begin(), mesh.Indices().end());
    (void)mesh.TakeVertices();
    const auto clusters = mesh.Clusters();

    EXPECT_THAT(mesh.Indices(), testing::ElementsAreArray(indices));
    std::multiset<std::uint32_t> clustered;
    for (const Mesh::Cluster& cluster : clusters) clustered.insert(cluster.indices.begin(), cluster.indices.end());
    // Clusters may reorder the triangles, so the indices are compared by how often they occur.
    EXPECT_EQ(clustered, std::multiset(indices.begin(), indices.end()));
}

}  // namespace
}  // namespace ember
