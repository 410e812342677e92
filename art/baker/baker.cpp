#include "baker/baker.h"

#include <algorithm>

#include "baker/filters.h"
#include "kit/parallel.h"

namespace art {
namespace {

/// Light that comes from nowhere, by day and by night. It keeps shade cheerful; too much flattens the town.
constexpr Color kFill[] = {{0.14f, 0.14f, 0.155f}, {0.01f, 0.02f, 0.06f}};
/// Metres. A ray that ends sooner brings less of the fill, which leaves soft shadow in corners.
constexpr float kFillDistance = 1.2f;
/// The light assumed on surfaces without a lightmap, and on those that no open texel is near.
constexpr Color kUnknownLight[] = {Color(0.35f), Color(0.06f)};
/// The share of a double-sided surface's brightness that shows on its shaded side, as through cloth.
constexpr float kTranslucency = 0.6f;
/// Bounced light takes on only this much of a surface's hue; all of it would dye whole rooms.
constexpr float kColorBleed = 0.6f;
/// How much brighter a glowing surface is to its surroundings than to the eye.
constexpr float kEmissionGain = 1.1f;
constexpr float kBuriedShare = 0.3f;

Color BounceAlbedo(const Scene& scene, const Spot& spot) {
    const Color albedo = AlbedoAt(scene.MaterialOf(spot.triangle), scene.VertexAt(spot));
    return glm::min(glm::mix(Color(Luminance(albedo)), albedo, kColorBleed), 0.85f);
}

}  // namespace

Baker::Baker(const Scene& scene, const Quality& quality) : scene_(scene), atlas_(scene) {
    FindBuriedSpots(quality.buriedRays);
    const std::vector<Glow> direct = Gather(&Baker::Direct, quality.shadowRays, 0);
    Combine(direct, std::vector<Glow>(direct.size()));
    for (int bounce = 1; bounce <= quality.bounces; ++bounce) {
        const bool last = bounce == quality.bounces;
        std::vector<Glow> indirect = Gather(&Baker::Indirect, last ? quality.finalRays : quality.bounceRays, bounce);
        Denoise(atlas_, indirect, last ? quality.denoisePasses : 1);
        Combine(direct, std::move(indirect));
    }
}

Receiver Baker::ReceiverOf(const Spot& spot) const {
    // Both sides of a sheet share its texels, so they show the side that the sun shines on.
    const bool sheet = scene_.MaterialOf(spot.triangle).doubleSided;
    const bool behind = sheet && glm::dot(AreaNormal(scene_.Geometry(), spot.triangle), environments_[kDay].toSun) < 0;
    return ReceiverAt(scene_, spot, behind);
}

bool Baker::IsBuried(const Receiver& receiver, int rays, vec2 shift) const {
    int backs = 0;
    for (int i = 0; i < rays; ++i) {
        const auto hit = scene_.Cast({receiver.position, CosineDirection(receiver.normal, EvenSample(i, shift))});
        backs += hit && hit->behind && !scene_.MaterialOf(hit->spot.triangle).doubleSided;
        if (backs > kBuriedShare * rays) return true;
        if (backs == 0 && i >= rays / 3) return false;
    }
    return false;
}

void Baker::FindBuriedSpots(int rays) {
    ParallelFor(atlas_.texels.size(), [&](int index) {
        Texel& texel = atlas_.texels[index];
        const auto buried = std::ranges::remove_if(
            texel.spots, [&](const Spot& spot) { return IsBuried(ReceiverOf(spot), rays, vec2(0.1f)); });
        texel.openSpots = kSpotsPerTexel - buried.size();
    });
}

Glow Baker::Direct(const Receiver& receiver, vec2 sample) const {
    Glow glow;
    for (const int time : {kDay, kNight}) {
        const Environment& environment = environments_[time];
        glow.Add(time, environment.sun * SunShare(scene_, environment, receiver, sample), environment.toSun);
    }
    for (const PlacedLamp& lamp : scene_.Lamps()) {
        const float falloff = LampFalloff(lamp, receiver);
        if (falloff <= 0 || !SeesLamp(scene_, lamp, receiver, sample)) continue;
        const vec3 from = Direction(lamp.position - receiver.position);
        for (const int time : {kDay, kNight}) {
            glow.Add(time, lamp.color * environments_[time].Intensity(lamp) * falloff, from);
        }
    }
    return glow;
}

Glow Baker::Indirect(const Receiver& receiver, vec2 sample) const {
    const vec3 direction = CosineDirection(receiver.normal, sample);
    const std::optional<Hit> hit = scene_.Cast({receiver.position, direction});
    Glow glow;
    if (!hit) {
        for (const int time : {kDay, kNight}) glow.Add(time, environments_[time].SkyLight(direction), direction);
        return glow;
    }
    const int texel = atlas_.At(hit->spot);
    const float side = hit->behind ? kTranslucency * scene_.MaterialOf(hit->spot.triangle).doubleSided : 1;
    const float openness = std::min(hit->distance / kFillDistance, 1.f);
    for (const int time : {kDay, kNight}) {
        const Color seen = texel >= 0 ? givenOff_[texel][time] : BounceAlbedo(scene_, hit->spot) * kUnknownLight[time];
        glow.Add(time, seen * side + kFill[time] * openness, direction);
    }
    return glow;
}

std::vector<Glow> Baker::Gather(Estimate estimate, int rays, int seed) const {
    std::vector<Glow> gathered(atlas_.texels.size());
    ParallelFor(gathered.size(), [&](int index) {
        const Texel& texel = atlas_.texels[index];
        if (texel.openSpots == 0) return;
        std::array<Receiver, kSpotsPerTexel> receivers;
        for (int i = 0; i < texel.openSpots; ++i) receivers[i] = ReceiverOf(texel.spots[i]);
        Random random(Hash(index) + seed);
        const vec2 shift = RandomSample(random);
        for (int i = 0; i < rays; ++i) {
            gathered[index].Add((this->*estimate)(receivers[i * texel.openSpots / rays], EvenSample(i, shift)),
                                1.f / rays);
        }
    });
    return gathered;
}

void Baker::Combine(const std::vector<Glow>& direct, std::vector<Glow> indirect) {
    light_ = std::move(indirect);
    ParallelFor(light_.size(), [&](int index) {
        light_[index].Add(direct[index]);
        if (atlas_.texels[index].openSpots == 0) light_[index].color = {kUnknownLight[kDay], kUnknownLight[kNight]};
    });
    FillBuried(atlas_, light_);
    givenOff_.resize(light_.size());
    ParallelFor(light_.size(), [&](int index) {
        const Spot& spot = atlas_.texels[index].spots[0];
        const Material& material = scene_.MaterialOf(spot.triangle);
        const Color albedo = BounceAlbedo(scene_, spot);
        for (const int time : {kDay, kNight}) {
            givenOff_[index][time] = albedo * light_[index].color[time];
            if (environments_[time].Glows(material)) givenOff_[index][time] += material.emission * kEmissionGain;
        }
    });
}

}  // namespace art
