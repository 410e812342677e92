#pragma once

#include <cstdint>
#include <iterator>

#include "kit/maths.h"

namespace art {

std::uint32_t Hash(std::uint32_t value);
/// A fixed value in [0, 1) for a cell of a grid: one tint a brick.
float CellValue(int x, int y, int z = 0);

/// Smooth noise in about [-1, 1] with features one unit wide.
float Noise(vec3 point);
/// Layers of noise, each twice as fine and half as strong; in about [-1, 1].
float Fractal(vec3 point, int octaves = 4);
/// Fractal noise that repeats over the unit square, with `cells` features across, for textures.
float TilingNoise(vec2 uv, glm::ivec2 cells, int octaves = 4, int seed = 0);

struct Cell {
    float edge;   ///< Distance to the cell's border, in cell widths: 0 on it, about 0.5 in the middle.
    float value;  ///< In [0, 1), the same all over the cell.
};
/// Irregular cells that repeat over the unit square: cobbles, crackle. A jitter of 0 gives a square grid.
Cell TilingCells(vec2 uv, glm::ivec2 cells, float jitter = 0.8f);

/// The same numbers for the same seed on every machine. C++ leaves the order of a call's arguments open, so draw
/// several numbers in separate statements or in braces.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(Hash(seed)) {}

    /// In [0, 1).
    float Next() { return (Hash(state_ += 0x9e3779b9u) >> 8) / 16777216.f; }
    float Range(float low, float high) { return low + (high - low) * Next(); }
    int Below(int count) { return static_cast<int>(Next() * count); }
    bool Chance(float probability) { return Next() < probability; }
    /// A point with each coordinate within plus or minus that of `extent`.
    vec3 Jitter(vec3 extent) { return extent * vec3{Range(-1, 1), Range(-1, 1), Range(-1, 1)}; }
    template <class List>
    const auto& Pick(const List& list) {
        return std::data(list)[Below(static_cast<int>(std::size(list)))];
    }

private:
    std::uint32_t state_;
};

}  // namespace art
