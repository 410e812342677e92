#include "baker/probes.h"

#include <algorithm>

#include "kit/parallel.h"
#include "tracer/baked.h"

namespace art {
namespace {

/// Metres. Wider lets daylight through walls onto things that stand against them.
constexpr vec3 kSpacing(0.5f, 0.55f, 0.5f);
/// Puts the second layer just above the worktops.
constexpr float kLowestLayer = 0.47f;
constexpr int kLayers = 4;
constexpr vec3 kSides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
constexpr int kSideCount = std::size(kSides);
constexpr int kBuriedRays = 8;
constexpr int kFillPasses = 4;
/// Direct light is far less noisy than bounced light, so it gets one ray in this many.
constexpr int kRaysPerShadowRay = 8;

struct Probe {
    std::array<Glow, kSideCount> sides;
    bool known = false;
};

Probe Measure(const Baker& baker, vec3 position, int rays) {
    const auto buried = [&](vec3 side) { return baker.IsBuried({position, side}, kBuriedRays, vec2(0.1f)); };
    Probe probe{.known = std::ranges::count_if(kSides, buried) < 2};
    for (int side = 0; probe.known && side < kSideCount; ++side) {
        // Every probe casts the same rays, so that what noise there is does not flicker as things move.
        for (int i = 0; i < rays; ++i) {
            const Receiver receiver{position, kSides[side]};
            const vec2 sample = EvenSample(i, vec2(0.5f));
            probe.sides[side].Add(baker.Indirect(receiver, sample), 1.f / rays);
            if (i % kRaysPerShadowRay > 0) continue;
            probe.sides[side].Add(baker.Direct(receiver, sample), float(kRaysPerShadowRay) / rays);
        }
    }
    return probe;
}

glm::ivec3 CellOf(int index, glm::ivec3 count) {
    return {index % count.x, index / (count.x * count.z), index / count.x % count.z};
}

/// Gives each buried probe the mean of the known ones next to it.
void Spread(std::vector<Probe>& probes, glm::ivec3 count) {
    const std::vector<Probe> before = probes;
    ParallelFor(probes.size(), [&](int index) {
        if (before[index].known) return;
        std::vector<const Probe*> sources;
        for (const vec3 side : kSides) {
            const glm::ivec3 cell = glm::clamp(CellOf(index, count) + glm::ivec3(side), glm::ivec3(0), count - 1);
            const Probe& other = before[(cell.y * count.z + cell.z) * count.x + cell.x];
            if (other.known) sources.push_back(&other);
        }
        for (const Probe* source : sources) {
            for (int i = 0; i < kSideCount; ++i) probes[index].sides[i].Add(source->sides[i], 1.f / sources.size());
            probes[index].known = true;
        }
    });
}

}  // namespace

ProbeGrid BakeProbes(const Baker& baker, const Bounds& area, int rays) {
    // The grid is set off from round numbers, where the faces of walls tend to be.
    ProbeGrid grid{glm::floor(area.min) - 0.13f, kSpacing, glm::ivec3(area.Size() / kSpacing) + 4};
    grid.origin.y = kLowestLayer;
    grid.count.y = kLayers;
    std::vector<Probe> probes(grid.count.x * grid.count.y * grid.count.z);
    ParallelFor(probes.size(), [&](int index) {
        probes[index] = Measure(baker, grid.origin + vec3(CellOf(index, grid.count)) * kSpacing, rays);
    });
    for (int pass = 0; pass < kFillPasses; ++pass) Spread(probes, grid.count);
    for (const int time : {kDay, kNight}) {
        Image& image = grid.images[time] = Image(grid.count.x * kSideCount, grid.count.y * grid.count.z);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            image.pixels[i] = EncodeLight(probes[i / kSideCount].sides[i % kSideCount].color[time]);
        }
    }
    return grid;
}

}  // namespace art
