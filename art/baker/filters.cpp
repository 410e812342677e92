/*
 * Smooths and fills the lightmap's light with weighted averages over three by three texels.
 * Neighbours are found through Atlas::Beside, so light stays within a chart. Both filters run in
 * parallel and keep what a pass reads apart from what it writes: Denoise swaps two buffers, and
 * FillBuried works from a copy of its flags.
 */
#include "baker/filters.h"

#include "kit/parallel.h"

namespace art {
namespace {

/// How quickly a neighbour counts for less as its normal turns away.
constexpr float kNormalSharpness = 8;
constexpr int kFillPasses = 4;

// The centre weighs 4, the sides 2 and the corners 1. Visitors may skip texels, so callers divide
// by the weight they really used.
template <class Visit>
void ForNeighbourhood(Visit visit) {
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) visit(glm::ivec2(x, y), (x ? 1.f : 2.f) * (y ? 1.f : 2.f));
    }
}

}  // namespace

void Denoise(const Atlas& atlas, std::vector<Glow>& light, int passes) {
    std::vector<Glow> smoothed(light.size());
    for (int pass = 0; pass < passes; ++pass) {
        ParallelFor(light.size(), [&](int index) {
            const Texel& texel = atlas.texels[index];
            if (texel.openSpots == 0) return;
            Glow sum;
            float total = 0;
            ForNeighbourhood([&](glm::ivec2 direction, float weight) {
                int other = index;
                // Pass 2 reaches 4 texels out, but a gap or buried texel on the way rules the
                // neighbour out.
                for (int step = 1; step <= 1 << pass; ++step) {
                    other = atlas.Beside(texel, direction * step);
                    if (other < 0 || atlas.texels[other].openSpots == 0) return;
                }
                // A dot product of 0.95 leaves 0.6 of the weight; at 0.875, about 29 degrees,
                // nothing is left.
                weight *=
                    std::max(0.f, 1 - kNormalSharpness * (1 - glm::dot(texel.normal, atlas.texels[other].normal)));
                sum.Add(light[other], weight);
                total += weight;
            });
            smoothed[index] = sum / total;
        });
        light.swap(smoothed);
    }
}

void FillBuried(const Atlas& atlas, std::vector<Glow>& light) {
    // Not bool, whose packed bits could not be written from several threads at once.
    std::vector<char> known;
    for (const Texel& texel : atlas.texels) known.push_back(texel.openSpots > 0);
    for (int pass = 0; pass < kFillPasses; ++pass) {
        // Each pass reads only texels known before it, so the fill grows by one texel a pass.
        const std::vector<char> knownBefore = known;
        ParallelFor(light.size(), [&](int index) {
            if (knownBefore[index]) return;
            Glow sum;
            float total = 0;
            ForNeighbourhood([&](glm::ivec2 offset, float weight) {
                const int other = atlas.Beside(atlas.texels[index], offset);
                if (other < 0 || !knownBefore[other]) return;
                sum.Add(light[other], weight);
                total += weight;
            });
            known[index] = total > 0;
            if (known[index]) light[index] = sum / total;
        });
    }
}

}  // namespace art
