#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace ember {

/// The triangles that a renderer draws, where they stand in the world now, those without an area included.
inline std::vector<Mesh::Triangle> DrawnTriangles(const MeshRenderer& renderer) {
    std::vector<Mesh::Triangle> triangles;
    const Mat4& pose = renderer.Object().WorldMatrix();
    for (const MeshPart& part : renderer.Parts()) {
        const auto positions = part.mesh->Positions();
        const auto indices = part.mesh->Indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Mesh::Triangle& triangle = triangles.emplace_back();
            for (int k = 0; k < 3; ++k) triangle[k] = Vec3(pose * glm::vec4(positions[indices[i + k]], 1));
        }
    }
    return triangles;
}

}  // namespace ember
