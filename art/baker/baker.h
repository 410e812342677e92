#pragma once

#include <vector>

#include "baker/atlas.h"
#include "baker/glow.h"

namespace art {

/// Rays spent on each texel, or each side of a probe.
struct Quality {
    int buriedRays;  ///< For each of a texel's spots.
    int shadowRays;  ///< For each light.
    int bounces;
    int bounceRays;
    int finalRays;
    int denoisePasses;
    int probeRays;
};

/// Lights a scene in passes: each one gathers what the lightmap of the pass before gives off, which adds a bounce
/// for the price of one ray.
class Baker {
public:
    Baker(const Scene& scene, const Quality& quality);

    const Atlas& GetAtlas() const { return atlas_; }
    /// The finished light of each of the atlas's texels.
    const std::vector<Glow>& Light() const { return light_; }

    /// One estimate of the light straight from the sun, the moon and the lamps.
    Glow Direct(const Receiver& receiver, vec2 sample) const;
    /// One estimate of the light from the sky and from other surfaces.
    Glow Indirect(const Receiver& receiver, vec2 sample) const;
    /// Whether so many of the rays meet the backs of surfaces that the receiver must be inside something.
    bool IsBuried(const Receiver& receiver, int rays, vec2 shift) const;

private:
    using Estimate = Glow (Baker::*)(const Receiver&, vec2) const;

    Receiver ReceiverOf(const Spot& spot) const;
    void FindBuriedSpots(int rays);
    std::vector<Glow> Gather(Estimate estimate, int rays, int seed) const;
    void Combine(const std::vector<Glow>& direct, std::vector<Glow> indirect);

    const Scene& scene_;
    const std::array<Environment, 2> environments_{Afternoon(), Night()};
    Atlas atlas_;
    std::vector<Glow> light_;
    std::vector<std::array<Color, 2>> givenOff_;
};

}  // namespace art
