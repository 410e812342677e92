/*
 * Estimates the light that reaches a point on a surface by following random paths through the
 * scene. TracePath adds the sun and the lamps at each surface it meets, then leaves in a direction
 * from CosineDirection, until it escapes to SkyLight or runs out of bounces. ReceiverAt turns each
 * hit into the start of the next rays. The Environment supplies the sun, the sky and the choice
 * between the lamps' day and night strengths.
 */
#include "tracer/light.h"

namespace art {
namespace {

/// Metres. Less lets rounding errors shade a surface with itself; more skips thin things that lie on it.
constexpr float kRayClearance = 0.001f;
/// Square metres added to a lamp's distance, so that the wall beside it does not burn out.
constexpr float kLampSoftening = 0.6f;
/// A lamp's light ends where this share of its intensity is left, about 9 m away.
constexpr float kLampCutoff = 0.012f;
/// Lamps have shades and lids: this share of their light goes straight up.
constexpr float kLampUplight = 0.25f;
constexpr int kBounces = 3;

// The square root spreads the points evenly over the disc's area; without it they would crowd at
// the centre. The axis must have unit length.
vec3 OnDisc(vec3 axis, vec2 sample) {
    const vec3 side = Perpendicular(axis);
    const float angle = kTau * sample.y;
    return std::sqrt(sample.x) * (side * std::cos(angle) + glm::cross(axis, side) * std::sin(angle));
}

Color DirectLight(const Scene& scene, const Environment& environment, const Receiver& receiver, Random& random) {
    const vec2 sample = RandomSample(random);
    Color light = environment.sun * SunShare(scene, environment, receiver, sample);
    for (const PlacedLamp& lamp : scene.Lamps()) {
        const float strength = environment.Intensity(lamp) * LampFalloff(lamp, receiver);
        // The strength is tested first because the shadow ray is the costly part, and lamps that
        // are out of range or behind the surface need none.
        if (strength > 0 && SeesLamp(scene, lamp, receiver, sample)) light += lamp.color * strength;
    }
    return light;
}

}  // namespace

Color Environment::SkyLight(vec3 direction) const {
    // The square root makes the colour leave the horizon quickly: a direction with y = 0.25 is
    // already halfway to the zenith.
    return glm::mix(horizon, direction.y > 0 ? zenith : ground, std::sqrt(std::abs(direction.y)));
}

bool Environment::Glows(const Material& material) const {
    return material.emission != Color(0) && (night || material.name.starts_with("room_"));
}

Environment Studio(vec3 toViewer) {
    // The small addition to z keeps this from being a zero vector when the viewer is straight
    // above or below.
    const vec3 level = Direction({toViewer.x, 0, toViewer.z + 1e-3f});
    return {.toSun = glm::normalize(Euler({0, -42, 0}) * level + vec3(0, 1.15f, 0)),
            .sun = {0.78f, 0.73f, 0.64f},
            .sunRadius = 0.25f,
            .zenith = {0.58f, 0.6f, 0.66f},
            .horizon = {0.58f, 0.57f, 0.56f},
            .ground = {0.42f, 0.36f, 0.3f}};
}

Environment Afternoon() {
    return {.toSun = glm::normalize(vec3(-0.52f, 0.75f, 0.41f)),
            .sun = {1.5f, 1.17f, 0.72f},
            .sunRadius = 0.02f,
            .zenith = {0.68f, 0.8f, 1.1f},
            .horizon = {1.1f, 1.05f, 1.05f},
            .ground = {0.4f, 0.36f, 0.28f},
            .haze = {0.69f, 0.72f, 0.74f}};
}

Environment Night() {
    return {.toSun = glm::normalize(vec3(0.86f, 0.47f, 0.16f)),
            .sun = {0.04f, 0.07f, 0.17f},
            .sunRadius = 0.03f,
            .zenith = {0.035f, 0.07f, 0.24f},
            .horizon = {0.05f, 0.08f, 0.24f},
            .ground = {0.02f, 0.025f, 0.05f},
            .haze = {0.025f, 0.04f, 0.17f},
            .night = true};
}

Receiver ReceiverAt(const Scene& scene, const Spot& spot, bool behind) {
    const Vertex vertex = scene.VertexAt(spot);
    const float side = behind ? -1 : 1;
    // The offset follows the triangle's flat normal, as a smoothed vertex normal may lean and
    // clear the surface by less. The vertex normal is kept for shading, and both flip for a hit
    // from behind.
    const vec3 outward = Direction(AreaNormal(scene.Geometry(), spot.triangle)) * side;
    return {vertex.position + outward * kRayClearance, vertex.normal * side};
}

vec3 CosineDirection(vec3 normal, vec2 sample) {
    // Raises a point of the unit disc onto the hemisphere. With sample.x = 0.36 the point is 0.6
    // from the axis and gets a height of 0.8, so the result has unit length.
    return OnDisc(normal, sample) + normal * std::sqrt(1 - sample.x);
}

float SunShare(const Scene& scene, const Environment& environment, const Receiver& receiver, vec2 sample) {
    const float facing = glm::dot(receiver.normal, environment.toSun);
    if (facing <= 0) return 0;
    // The sampled point decides only whether the ray is blocked. The cosine uses the sun's centre,
    // so noise is confined to the edges of shadows.
    const vec3 direction = environment.toSun + OnDisc(environment.toSun, sample) * environment.sunRadius;
    return scene.IsBlocked({receiver.position, direction}) ? 0 : facing;
}

float LampFalloff(const PlacedLamp& lamp, const Receiver& receiver) {
    const vec3 toLamp = lamp.position - receiver.position;
    // Subtracting the cutoff lets the light fade to zero instead of stopping at a visible edge: 1
    // / (d * d + 0.6) equals 0.012 at d = 9.1.
    const float spread = 1 / (glm::dot(toLamp, toLamp) + kLampSoftening) - kLampCutoff;
    if (spread <= 0) return 0;
    const vec3 from = Direction(toLamp);
    // from.y is positive where the lamp is above the surface. Surfaces well above a lamp get only
    // kLampUplight, those well below it the full strength.
    const float shade = glm::mix(kLampUplight, 1.f, glm::smoothstep(-0.35f, 0.7f, from.y));
    return spread * shade * std::max(glm::dot(receiver.normal, from), 0.f);
}

bool SeesLamp(const Scene& scene, const PlacedLamp& lamp, const Receiver& receiver, vec2 sample) {
    const vec3 toCenter = lamp.position - receiver.position;
    const vec3 toLamp = toCenter + OnDisc(Direction(toCenter), sample) * lamp.radius;
    // The ray stops one radius short, so that the lamp's own body does not shade it. A receiver
    // within that radius counts as lit, and no ray is cast.
    const float clear = glm::length(toLamp) - lamp.radius;
    return clear <= 0 || !scene.IsBlocked({receiver.position, Direction(toLamp), clear});
}

Color TracePath(const Scene& scene, const Environment& environment, Receiver receiver, Random& random) {
    Color light(0), carried(1);
    for (int bounce = 0; bounce < kBounces; ++bounce) {
        light += carried * DirectLight(scene, environment, receiver, random);
        // Directions already come as densely as their cosine, so `carried` is multiplied by the
        // albedo alone, with no cosine factor.
        const vec3 direction = CosineDirection(receiver.normal, RandomSample(random));
        const std::optional<Hit> hit = scene.Cast({receiver.position, direction});
        if (!hit) return light + carried * environment.SkyLight(direction);
        carried *= vec3(AlbedoAt(scene.MaterialOf(hit->spot.triangle), scene.VertexAt(hit->spot)));
        receiver = ReceiverAt(scene, hit->spot, hit->behind);
    }
    return light + carried * environment.horizon / 2.f;  // Stands for the bounces that were not followed.
}

}  // namespace art
