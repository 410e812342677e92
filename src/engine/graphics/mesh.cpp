#include "engine/graphics/mesh.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <utility>

namespace ember {
namespace {

/// Smaller clusters cull more tightly, but each costs a test every frame.
constexpr std::size_t kClusterTriangles = 64;
/// Square metres. Smaller triangles hide too little to repay the time.
constexpr float kLargeArea = 0.15f;

struct PlacedTriangle {
    std::size_t firstIndex;
    Bounds bounds;
};

/// Halves the triangles across their widest spread, until each part is small enough for a cluster.
void Split(std::span<PlacedTriangle> triangles, std::span<const std::uint32_t> indices,
           std::vector<Mesh::Cluster>& clusters) {
    if (triangles.size() > kClusterTriangles) {
        Bounds spread;
        for (const PlacedTriangle& triangle : triangles) spread.Include(triangle.bounds.Center());
        const glm::vec3 size = spread.Size();
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
        const std::size_t half = triangles.size() / 2;
        std::ranges::nth_element(triangles, triangles.begin() + half, {},
                                 [axis](const PlacedTriangle& triangle) { return triangle.bounds.Center()[axis]; });
        Split(triangles.first(half), indices, clusters);
        return Split(triangles.subspan(half), indices, clusters);
    }
    // In their first order, neighbours share vertices that the GPU still has at hand.
    std::ranges::sort(triangles, {}, &PlacedTriangle::firstIndex);
    Mesh::Cluster& cluster = clusters.emplace_back();
    for (const PlacedTriangle& triangle : triangles) {
        const std::span corners = indices.subspan(triangle.firstIndex, 3);
        cluster.indices.insert(cluster.indices.end(), corners.begin(), corners.end());
        cluster.bounds.Include(triangle.bounds);
    }
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    positions_.reserve(vertices_.size());
    for (const Vertex& vertex : vertices_) {
        positions_.push_back(vertex.position);
        bounds_.Include(vertex.position);
    }
    for (std::size_t first = 0; first < indices_.size(); first += 3) {
        const auto [a, b, c] = TriangleAt(first);
        if (glm::length(glm::cross(b - a, c - a)) / 2 >= kLargeArea) largeTriangles_.push_back({a, b, c});
    }
}

std::vector<Vertex> Mesh::TakeVertices() const {
    if (vertices_.size() < positions_.size()) throw std::logic_error("a mesh's vertices have been taken already");
    return std::exchange(vertices_, {});
}

std::span<const Mesh::Cluster> Mesh::Clusters() const {
    if (!clusters_.empty()) return clusters_;
    std::vector<PlacedTriangle> triangles;
    for (std::size_t first = 0; first < indices_.size(); first += 3) {
        PlacedTriangle& triangle = triangles.emplace_back(PlacedTriangle{first});
        for (const glm::vec3& corner : TriangleAt(first)) triangle.bounds.Include(corner);
    }
    Split(triangles, indices_, clusters_);
    if (vertices_.size() == positions_.size()) NumberInClusterOrder();
    return clusters_;
}

/// A few clusters in sight are drawn out of a mesh that may span a street. When each one's vertices lie side by
/// side, a software driver's small vertex cache finds them again instead of shading them once for each corner.
void Mesh::NumberInClusterOrder() const {
    constexpr std::uint32_t kUnnumbered = ~0u;
    std::vector<std::uint32_t> numbers(vertices_.size(), kUnnumbered);
    std::vector<Vertex> vertices;
    std::vector<glm::vec3> positions;
    vertices.reserve(vertices_.size());
    positions.reserve(positions_.size());
    for (Cluster& cluster : clusters_) {
        for (std::uint32_t& index : cluster.indices) {
            if (numbers[index] == kUnnumbered) {
                numbers[index] = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back(vertices_[index]);
                positions.push_back(positions_[index]);
            }
            index = numbers[index];
        }
    }
    // Vertices that no triangle uses are left out.
    for (std::uint32_t& index : indices_) index = numbers[index];
    vertices_ = std::move(vertices);
    positions_ = std::move(positions);
}

Mesh::Triangle Mesh::TriangleAt(std::size_t firstIndex) const {
    const auto corner = [&](std::size_t offset) { return positions_[indices_[firstIndex + offset]]; };
    return {corner(0), corner(1), corner(2)};
}

}  // namespace ember
