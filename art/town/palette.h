#pragma once

#include <cstdint>

// The town's colours, as sRGB codes. Everything picks from these, which is what makes the street look like one place.
namespace art::town {

using Paint = std::uint32_t;

constexpr Paint kOchre = 0xeab65c, kTerracotta = 0xd9805a, kTeal = 0x72b3a8, kCream = 0xf3e4c4, kRose = 0xe6a495;
constexpr Paint kSage = 0xb4c08c, kSky = 0x9cbdd0, kApricot = 0xf0b888;

constexpr Paint kRed = 0xbf3b32, kWine = 0x8a2c2c, kEmber = 0xe8692a, kYellow = 0xf4c443, kGreen = 0x3f8a4f;
constexpr Paint kPine = 0x2f6553, kPetrol = 0x27757c, kBlue = 0x3f6f9f, kNavy = 0x2f4668, kPlum = 0x6a3d6e;
constexpr Paint kWhite = 0xf7f2e6, kPink = 0xf07f9c, kCharcoal = 0x332f2e;

constexpr Paint kStone = 0xe8dabc, kDarkStone = 0xc0b098, kClay = 0xc4693f, kSoil = 0x4a3628;
constexpr Paint kOak = 0xc1935c, kWalnut = 0x84583a, kIron = 0x3a4042, kBrass = 0xd9ab4a, kSteel = 0xb9c0c4;
constexpr Paint kLeaf = 0x5f9c3e, kDarkLeaf = 0x3c7a40, kLightLeaf = 0xa2c450;

}  // namespace art::town
