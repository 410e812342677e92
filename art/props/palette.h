#pragma once

#include <cstdint>

#include "kit/model.h"

namespace art {

/// The sRGB colours that the props share, so that the kitchen looks like one set.
namespace paint {
constexpr std::uint32_t kCream = 0xf6ecd6;
constexpr std::uint32_t kChina = 0xfaf6ee;
constexpr std::uint32_t kCharcoal = 0x2f2b2a;
constexpr std::uint32_t kIron = 0x47474c;
constexpr std::uint32_t kSteel = 0xc4cad0;
constexpr std::uint32_t kBrass = 0xdcae4c;
constexpr std::uint32_t kCopper = 0xcf7a48;
constexpr std::uint32_t kEmber = 0xee7326;
constexpr std::uint32_t kRed = 0xcf352b;
constexpr std::uint32_t kTeal = 0x2b8c8a;
constexpr std::uint32_t kBlue = 0x3669b3;
constexpr std::uint32_t kSaffron = 0xf2b529;
constexpr std::uint32_t kTerracotta = 0xc2603a;
constexpr std::uint32_t kLeaf = 0x4f9a35;
constexpr std::uint32_t kLettuce = 0x8cc63f;
constexpr std::uint32_t kPaleWood = 0xe0b87e;
constexpr std::uint32_t kWood = 0xb27a45;
constexpr std::uint32_t kDarkWood = 0x6b4128;
constexpr std::uint32_t kKraft = 0xc79a62;
constexpr std::uint32_t kJuice = 0xffa41c;
constexpr std::uint32_t kCoffee = 0x4a2814;
}  // namespace paint

/// For every mesh that carries its colours in its vertices.
inline Material PropMaterial() {
    return {.name = "prop", .roughness = 0.5f};
}

}  // namespace art
