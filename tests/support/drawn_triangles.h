#pragma once

#include <vector>

#include "engine/graphics/bounds.h"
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

/// Those of every renderer on the object.
inline std::vector<Mesh::Triangle> DrawnTriangles(const SceneObject& object) {
    std::vector<Mesh::Triangle> triangles;
    for (const MeshRenderer* renderer : object.GetAll<MeshRenderer>()) {
        const std::vector<Mesh::Triangle> drawn = DrawnTriangles(*renderer);
        triangles.insert(triangles.end(), drawn.begin(), drawn.end());
    }
    return triangles;
}

/// Whether two boxes share a point, their faces included.
inline bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace ember
