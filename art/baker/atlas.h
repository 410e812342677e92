#pragma once

#include <array>
#include <vector>

#include "tracer/light.h"
#include "unwrap/unwrap.h"

namespace art {

constexpr int kSpotsPerTexel = 4;

/// A texel that filtering can reach from some triangle, and the places of the world that it stands for.
struct Texel {
    glm::ivec2 pixel;
    int chart;
    std::array<Spot, kSpotsPerTexel> spots;
    int openSpots = kSpotsPerTexel;  ///< How many of the spots, from the first, are not buried in something solid.
    vec3 normal;
};

/// The lightmap's texels, found from a scene's lightmap coordinates.
class Atlas {
public:
    explicit Atlas(const Scene& scene);

    std::vector<Texel> texels;

    /// The index of the texel at a pixel, or -1.
    int At(glm::ivec2 pixel) const {
        const bool inside = unsigned(pixel.x) < kLightmapSize && unsigned(pixel.y) < kLightmapSize;
        return inside ? indices_[pixel.y * kLightmapSize + pixel.x] : -1;
    }
    /// The index of the texel nearest to a spot, or -1 on a surface without a lightmap.
    int At(const Spot& spot) const {
        const std::array<vec2, 3>& c = corners_[spot.triangle];
        return At(glm::ivec2(c[0] + (c[1] - c[0]) * spot.weights.x + (c[2] - c[0]) * spot.weights.y));
    }
    /// The index of the texel some way off in the same chart, or -1.
    int Beside(const Texel& texel, glm::ivec2 offset) const {
        const int index = At(texel.pixel + offset);
        return index >= 0 && charts_[index] == texel.chart ? index : -1;
    }

private:
    void AddChart(const Scene& scene, const std::vector<std::uint32_t>& triangles, int chart);

    std::vector<std::array<vec2, 3>> corners_;  ///< Of each triangle, in pixels.
    std::vector<int> indices_;
    std::vector<int> charts_;  ///< Each texel's chart again, packed tightly for the filters.
};

}  // namespace art
