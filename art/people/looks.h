#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

enum class Hair { crop, quiff, bob, bun, ponytail, curls, balding, scarf };
enum class Hat { none, cap, straw, paper, beanie };
enum class Whiskers { none, moustache, beard };
enum class Bottom { trousers, shorts, skirt };

/// What sets one person apart. Colours are sRGB codes; an optional garment is left off where its colour is 0.
struct Look {
    std::string name;
    float build = 1;  ///< Breadth, from about 0.9 (slight) to 1.25 (stout).
    std::uint32_t skin;
    Hair hair;
    std::uint32_t hairColor;
    Whiskers whiskers = Whiskers::none;
    Hat hat = Hat::none;
    std::uint32_t hatColor = 0;
    std::uint32_t glasses = 0;
    bool earrings = false;
    std::uint32_t shirt;
    std::uint32_t stripes = 0;
    bool longSleeves = false;
    std::uint32_t jacket = 0;
    std::uint32_t neckerchief = 0;
    std::uint32_t apron = 0;
    Bottom bottom = Bottom::trousers;
    std::uint32_t bottomColor;
    std::uint32_t shoes;
};

/// The townspeople and the three shopkeepers.
std::vector<Look> Looks();

}  // namespace art
