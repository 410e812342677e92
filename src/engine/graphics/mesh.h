#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/graphics/device_resource.h"

namespace ember {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec4 color{1};  ///< Linear; multiplies the material's colour.
    glm::vec2 uv{0};
    glm::vec2 lightmapUv{0};
    glm::u8vec4 joints{0};
    glm::u8vec4 weights{255, 0, 0, 0};
};

/// Triangles, counter-clockwise seen from the front. Never changed once made, but for where its vertices are kept:
/// the render device that first draws it takes them, and keeps the only copy. Their positions stay here. The first
/// call to Clusters() may number the vertices afresh, so spans of Positions() and Indices() kept from before it lapse.
class Mesh : public DeviceResource {
public:
    using Triangle = std::array<glm::vec3, 3>;
    /// Triangles that lie close together.
    struct Cluster {
        std::vector<std::uint32_t> indices;
        Bounds bounds;
    };

    /// Every index must name one of `vertices`.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// For the render device, once in the mesh's life; throws std::logic_error if they have been taken already.
    std::vector<Vertex> TakeVertices() const;
    std::span<const glm::vec3> Positions() const { return positions_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    const Bounds& LocalBounds() const { return bounds_; }
    /// All its triangles, in pieces that can be culled one by one; worked out when first asked for. Unless the
    /// device has taken them already, the vertices are then numbered in cluster order.
    std::span<const Cluster> Clusters() const;
    /// Those big enough to hide other things.
    std::span<const Triangle> LargeTriangles() const { return largeTriangles_; }

private:
    Triangle TriangleAt(std::size_t firstIndex) const;
    void NumberInClusterOrder() const;

    mutable std::vector<Vertex> vertices_;
    mutable std::vector<glm::vec3> positions_;
    mutable std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    mutable std::vector<Cluster> clusters_;
    std::vector<Triangle> largeTriangles_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace ember
