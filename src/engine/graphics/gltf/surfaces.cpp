/*
 * Reads what a glTF model's surfaces are made of: images, then materials that refer to them, then
 * meshes whose parts pair a Mesh with a material. The results keep the file's order, because
 * primitives name materials, and nodes name meshes, by index. Vertices and indices are checked
 * against each other here, since Mesh looks up its corners without checks. Faulty data throws,
 * which ends the loading of the whole model.
 */
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/graphics/gltf/sections.h"

namespace ember::gltf {
namespace {

// Numbers that the file lacks keep those of the given colour, so a three-number emissive factor
// gets alpha 1.
glm::vec4 ToColor(const std::vector<double>& numbers, glm::vec4 color) {
    for (std::size_t i = 0; i < numbers.size() && i < 4; ++i) color[static_cast<int>(i)] = numbers[i];
    return color;
}

// A missing attribute leaves the vertices' defaults alone. One with fewer elements than there are
// vertices throws in Number; surplus elements are ignored.
template <class Store>
void ReadAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* name,
                   std::vector<Vertex>& vertices, Store store) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return;
    const Accessor accessor(file, found->second);
    for (std::size_t i = 0; i < vertices.size(); ++i) store(vertices[i], accessor.Vector(i));
}

std::vector<Vertex> ReadVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    // The positions decide how many vertices there are; the other attributes are read to that
    // count.
    std::vector<Vertex> vertices(Accessor(file, primitive.attributes.at("POSITION")).Count());
    const auto read = [&](const char* name, auto store) { ReadAttribute(file, primitive, name, vertices, store); };
    read("POSITION", [](Vertex& vertex, glm::vec4 value) { vertex.position = value; });
    read("NORMAL", [](Vertex& vertex, glm::vec4 value) { vertex.normal = value; });
    // A colour without alpha gets 1, from the last component that Vector fills in.
    read("COLOR_0", [](Vertex& vertex, glm::vec4 value) { vertex.color = value; });
    read("TEXCOORD_0", [](Vertex& vertex, glm::vec4 value) { vertex.uv = value; });
    read("TEXCOORD_1", [](Vertex& vertex, glm::vec4 value) { vertex.lightmapUv = value; });
    read("JOINTS_0", [](Vertex& vertex, glm::vec4 value) {
        // Keeps damaged joint numbers inside the range that MeshRenderer allows, instead of
        // refusing the mesh.
        vertex.joints = glm::clamp(value, 0.0f, MeshRenderer::kMaxJoints - 1.0f);
    });
    // Weights become whole steps from 0 to 255: 0.25 gives 63.75, stored as 64.
    read("WEIGHTS_0",
         [](Vertex& vertex, glm::vec4 value) { vertex.weights = glm::round(glm::clamp(value, 0.0f, 1.0f) * 255.0f); });
    return vertices;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                       std::size_t vertexCount) {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.indices >= 0, "a mesh is not indexed triangles");
    const Accessor accessor(file, primitive.indices);
    // Mesh walks the indices in threes and would read past the end if one or two were left over.
    Require(accessor.Count() % 3 == 0, "a triangle lacks a corner");
    std::vector<std::uint32_t> indices(accessor.Count());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const float index = accessor.Number(i, 0);
        // With 4 vertices, 3 is the last valid index and 4 throws.
        Require(index >= 0 && index < static_cast<float>(vertexCount), "a triangle names a missing vertex");
        indices[i] = static_cast<std::uint32_t>(index);
    }
    return indices;
}

}  // namespace

std::vector<MaterialPtr> ReadMaterials(const tinygltf::Model& file) {
    std::vector<TexturePtr> images;
    for (const tinygltf::Image& image : file.images) {
        // An image has to lie in a buffer view; one that only names an outside file has index -1
        // and throws.
        images.push_back(DecodeTexture(ViewBytes(file, image.bufferView)));
        images.back()->LeaveToDevice();
    }
    // Follows two steps, from the texture entry to its source image. A negative index means no
    // texture, and materials that use the same image share one texture object.
    const auto texture = [&](const tinygltf::TextureInfo& info) {
        return info.index < 0 ? nullptr : At(images, At(file.textures, info.index).source);
    };

    std::vector<MaterialPtr> materials;
    for (const tinygltf::Material& source : file.materials) {
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        materials.push_back(std::make_shared<Material>(Material{
            .name = source.name,
            .color = ToColor(surface.baseColorFactor, glm::vec4(1)),
            .mainTexture = texture(surface.baseColorTexture),
            .emissionColor = ToColor(source.emissiveFactor, {0, 0, 0, 1}),
            .emissionMap = texture(source.emissiveTexture),
            .roughness = static_cast<float>(surface.roughnessFactor),
            .shading = source.extensions.contains("KHR_materials_unlit") ? Shading::unlit : Shading::lit,
            .transparent = source.alphaMode == "BLEND",
            .doubleSided = source.doubleSided,
        }));
    }
    return materials;
}

Meshes ReadMeshes(const tinygltf::Model& file, const std::vector<MaterialPtr>& materials) {
    // All primitives without a material share this one, so a change to it shows on each of them.
    const MaterialPtr plain = std::make_shared<Material>();
    Meshes meshes;
    for (const tinygltf::Mesh& mesh : file.meshes) {
        // Added even if the mesh has no primitives, so that later meshes keep their index.
        std::vector<MeshPart>& parts = meshes.emplace_back();
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            std::vector<Vertex> vertices = ReadVertices(file, primitive);
            // Must come before the vertices are moved into the Mesh, as it needs their count.
            std::vector<std::uint32_t> indices = ReadIndices(file, primitive, vertices.size());
            parts.push_back({std::make_shared<const Mesh>(std::move(vertices), std::move(indices)),
                             primitive.material < 0 ? plain : At(materials, primitive.material)});
        }
    }
    return meshes;
}

}  // namespace ember::gltf
