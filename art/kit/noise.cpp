/*
 * Makes repeatable noise and cell patterns by hashing grid coordinates, with no stored state.
 * HashCell folds three coordinates into one number, which supplies the gradients of GradientNoise
 * and the site offsets of TilingCells. Noise and TilingNoise differ mainly in the period they pass
 * down, and SumOctaves adds up layers at doubling scales.
 */
#include "kit/noise.h"

namespace art {
namespace {

constexpr int kNoRepeat = 1 << 20;
/// Brings gradient noise up to about [-1, 1].
constexpr float kNoiseGain = 1.6f;

std::uint32_t HashCell(glm::ivec3 cell) {
    return Hash(cell.x + Hash(cell.y + Hash(cell.z)));
}

int Wrap(int value, int period) {
    // In C++, -1 % 5 is -1; adding the period and taking the remainder again gives 4, so cells
    // below 0 join up with the far edge.
    return (value % period + period) % period;
}

float GradientNoise(vec3 point, glm::ivec2 period) {
    const glm::ivec3 base(glm::floor(point));
    const vec3 inside = point - vec3(base);
    // This curve is level at 0 and 1, so neighbouring cells meet without a crease.
    const vec3 blend = inside * inside * inside * (inside * (inside * 6.f - 15.f) + 10.f);
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, (corner >> 1) & 1, corner >> 2);
        const glm::ivec3 cell = base + step;
        const std::uint32_t hash = HashCell({Wrap(cell.x, period.x), Wrap(cell.y, period.y), cell.z});
        const vec3 gradient = vec3(hash & 0xff, (hash >> 8) & 0xff, (hash >> 16) & 0xff) / 127.5f - 1.f;
        const vec3 weight = glm::mix(1.f - blend, blend, vec3(step));
        sum += weight.x * weight.y * weight.z * glm::dot(gradient, inside - vec3(step));
    }
    return sum * kNoiseGain;
}

template <class Layer>
float SumOctaves(int octaves, Layer layer) {
    float sum = 0;
    for (int octave = 0; octave < octaves; ++octave) sum += layer(1 << octave) / (1 << octave);
    return octaves > 1 ? sum * 0.8f : sum;
}

}  // namespace

std::uint32_t Hash(std::uint32_t value) {
    value = value * 747796405u + 2891336453u;
    value = ((value >> ((value >> 28) + 4)) ^ value) * 277803737u;
    return (value >> 22) ^ value;
}

float CellValue(int x, int y, int z) {
    // 24 bits fit a float exactly, so the result can't round up to 1.
    return (HashCell({x, y, z}) >> 8) / 16777216.f;
}

float Noise(vec3 point) {
    return GradientNoise(point, glm::ivec2(kNoRepeat));
}

float Fractal(vec3 point, int octaves) {
    // Gradient noise is 0 at whole coordinates; the offset keeps such points from being 0 in every
    // layer.
    return SumOctaves(octaves, [&](int scale) { return Noise((point + 0.37f) * float(scale)); });
}

float TilingNoise(vec2 uv, glm::ivec2 cells, int octaves, int seed) {
    return SumOctaves(octaves, [&](int scale) {
        // The period grows with the scale, so that each layer still repeats over the unit square.
        return GradientNoise(vec3(uv * vec2(cells * scale), seed * 7 + scale + 0.4f), cells * scale);
    });
}

Cell TilingCells(vec2 uv, glm::ivec2 cells, float jitter) {
    const vec2 point = uv * vec2(cells);
    float nearest = 1e9f, second = 1e9f, value = 0;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
        // The hash takes the wrapped cell but the site keeps the unwrapped one, so opposite edges
        // match while distances stay true across them.
        const int x = Wrap(cell.x, cells.x), y = Wrap(cell.y, cells.y);
        const vec2 site = vec2(cell) + 0.5f + jitter * (vec2(CellValue(x, y, 1), CellValue(x, y, 2)) - 0.5f);
        const float distance = glm::distance(point, site);
        // Must come before `nearest` changes, as `second` may take over its old value: from 0.5
        // and 0.9, a distance of 0.3 leaves 0.3 and 0.5.
        second = glm::min(second, glm::max(nearest, distance));
        if (distance < nearest) {
            nearest = distance;
            value = CellValue(x, y, 3);
        }
    }
    return {(second - nearest) / 2, value};
}

}  // namespace art
