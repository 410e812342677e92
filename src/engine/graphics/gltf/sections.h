#pragma once

#include "engine/graphics/gltf/buffers.h"
#include "engine/graphics/model_data.h"

/// One reader for each section of a glTF file, in the order in which they need each other.
namespace ember::gltf {

std::vector<MaterialPtr> ReadMaterials(const tinygltf::Model& file);

using Meshes = std::vector<std::vector<MeshPart>>;
Meshes ReadMeshes(const tinygltf::Model& file, const std::vector<MaterialPtr>& materials);

std::vector<ModelNode> ReadNodes(const tinygltf::Model& file, const Meshes& meshes);

std::vector<ClipPtr> ReadClips(const tinygltf::Model& file, const std::vector<ModelNode>& nodes);

}  // namespace ember::gltf
