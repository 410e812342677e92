#include "engine/graphics/mesh.h"

namespace ember {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    for (const Vertex& vertex : vertices_) bounds_.Include(vertex.position);
}

}  // namespace ember
