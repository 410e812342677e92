#pragma once

#include <cstdint>

namespace ember {

/// The layers that objects are sorted into for ray casts and collisions.
namespace Layer {
constexpr int world = 0;
constexpr int player = 1;
constexpr int items = 2;
constexpr int spots = 3;
constexpr int people = 4;
constexpr int triggers = 5;
}  // namespace Layer

using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

}  // namespace ember
