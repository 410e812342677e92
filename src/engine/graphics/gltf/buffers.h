#pragma once

#include <tiny_gltf.h>

#include <cstdint>
#include <glm/vec4.hpp>
#include <span>
#include <stdexcept>
#include <vector>

/// Checked access to a parsed glTF file, which may be damaged in any way. All failures are std::runtime_error.
namespace ember::gltf {

inline void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

template <class T>
const T& At(const std::vector<T>& items, int index) {
    Require(index >= 0 && static_cast<std::size_t>(index) < items.size(), "an index is out of range");
    return items[index];
}

std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int bufferView);

/// The elements of an accessor as numbers, whichever way they are stored.
class Accessor {
public:
    Accessor(const tinygltf::Model& file, int index);

    std::size_t Count() const { return count_; }
    float Number(std::size_t element, std::size_t component) const;
    /// Components that the accessor lacks are those of (0, 0, 0, 1).
    glm::vec4 Vector(std::size_t element) const;

private:
    const std::uint8_t* bytes_;
    std::size_t count_;
    std::size_t components_;
    std::size_t componentSize_;
    std::size_t stride_;
    int componentType_;
    bool normalized_;
};

}  // namespace ember::gltf
