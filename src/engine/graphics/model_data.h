#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/graphics/mesh_renderer.h"

namespace ember {

/// What a node's extras ask of the game.
struct NodeExtras {
    std::optional<Bounds> box;
    bool meshCollider = false;
    bool trigger = false;
    bool hidden = false;
    bool moves = false;  ///< The game turns or slides it.
    std::optional<std::size_t> lightmap;
    std::optional<float> contactShadow;
};

struct ModelJoint {
    std::size_t node = 0;
    glm::mat4 inverseBind{1};
};

struct ModelNode {
    std::string name;
    NodePose pose;
    std::optional<std::size_t> parent;
    std::vector<std::size_t> children;
    std::vector<MeshPart> parts;
    std::vector<ModelJoint> joints;
    NodeExtras extras;
};

/// A checked model: every index is in range, and the nodes form trees.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<MaterialPtr> materials;
    std::vector<ClipPtr> clips;
};

/// The model in the bytes of a binary glTF file; throws std::runtime_error if they are damaged.
ModelData DecodeGltf(std::span<const std::uint8_t> bytes);

}  // namespace ember
