#include "engine/graphics/gltf/sections.h"

namespace ember {
namespace {

/// tinygltf would decode an image without checking that its bytes lie inside the file, so ReadMaterials does it.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

}  // namespace

ModelData DecodeGltf(std::span<const std::uint8_t> bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(SkipImage, nullptr);
    tinygltf::Model file;
    std::string errors;
    std::string warnings;
    if (!parser.LoadBinaryFromMemory(&file, &errors, &warnings, bytes.data(), bytes.size())) {
        throw std::runtime_error("the model is damaged: " + errors.substr(0, errors.find('\n')));
    }
    ModelData model{.materials = gltf::ReadMaterials(file)};
    model.nodes = gltf::ReadNodes(file, gltf::ReadMeshes(file, model.materials));
    model.clips = gltf::ReadClips(file, model.nodes);
    return model;
}

}  // namespace ember
