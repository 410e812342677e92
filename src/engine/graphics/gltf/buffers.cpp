/*
 * Turns the raw bytes of a parsed glTF file into floats, with bounds checked first. ViewBytes cuts
 * a buffer view out of its buffer, the Accessor constructor proves that its elements fit into that
 * view, and Number then decodes single components by their stored type. An Accessor copies no
 * data: it points into the model's buffer, so the model must outlive it unchanged.
 */
#include "engine/graphics/gltf/buffers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace ember::gltf {
namespace {

template <class T>
float Read(const std::uint8_t* bytes, bool normalized) {
    // The bytes may lie at any address, so they are copied out; a cast pointer could be misaligned
    // for T.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

}  // namespace

std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int bufferView) {
    const tinygltf::BufferView& view = At(file.bufferViews, bufferView);
    const std::span<const std::uint8_t> buffer = At(file.buffers, view.buffer).data;
    // The length is compared with what remains after the offset, because a sum of two huge values
    // could wrap around. The first test keeps the subtraction from going below zero.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a buffer view overruns its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

Accessor::Accessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = At(file.accessors, index);
    const std::span<const std::uint8_t> view = ViewBytes(file, accessor.bufferView);
    // ViewBytes has already checked this index, so plain indexing is enough here.
    const int stride = accessor.ByteStride(file.bufferViews[accessor.bufferView]);
    Require(stride > 0 && !accessor.sparse.isSparse, "an accessor's layout is not supported");
    count_ = accessor.count;
    components_ = tinygltf::GetNumComponentsInType(accessor.type);
    componentSize_ = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    stride_ = stride;
    componentType_ = accessor.componentType;
    normalized_ = accessor.normalized;
    // The last element needs only its own components, not a full stride: 3 elements of 12 bytes at
    // stride 16 take 2 * 16 + 12 = 44 bytes.
    Require(count_ > 0 && count_ <= view.size() && accessor.byteOffset <= view.size() &&
                accessor.byteOffset + (count_ - 1) * stride_ + components_ * componentSize_ <= view.size(),
            "an accessor overruns its buffer view");
    bytes_ = view.data() + accessor.byteOffset;
}

float Accessor::Number(std::size_t element, std::size_t component) const {
    Require(element < count_ && component < components_, "an accessor is too short");
    const std::uint8_t* bytes = bytes_ + element * stride_ + component * componentSize_;
    switch (componentType_) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<std::int8_t>(bytes, normalized_);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(bytes, normalized_);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<std::int16_t>(bytes, normalized_);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(bytes, normalized_);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(bytes, normalized_);
        default: break;
    }
    const float number = Read<float>(bytes, false);
    // Component types without a case above end here and throw, as do NaN and infinity.
    Require(componentType_ == TINYGLTF_COMPONENT_TYPE_FLOAT && std::isfinite(number), "a number is not valid");
    return number;
}

glm::vec4 Accessor::Vector(std::size_t element) const {
    glm::vec4 vector(0, 0, 0, 1);
    // Types with more than four components, such as matrices, are cut to their first four.
    const int components = static_cast<int>(std::min<std::size_t>(components_, 4));
    for (int i = 0; i < components; ++i) vector[i] = Number(element, i);
    return vector;
}

}  // namespace ember::gltf
