#pragma once

#include "kit/noise.h"
#include "tracer/scene.h"

// Light is measured as the game shows it: a surface appears as its albedo times the light on it.
namespace art {

/// What shines on a scene from outside, and whether its lamps are set for the night.
struct Environment {
    vec3 toSun;  ///< Or to the moon.
    Color sun;
    float sunRadius;  ///< Radians; a larger sun casts softer shadows.
    Color zenith;
    Color horizon;
    Color ground;
    Color haze{0};  ///< The sky as painted at the horizon, which distant things fade into.
    bool night = false;

    Color SkyLight(vec3 direction) const;
    float Intensity(const Lamp& lamp) const { return night ? lamp.night : lamp.day; }
    /// By day, only materials whose name starts with "room_" give light.
    bool Glows(const Material& material) const;
};

/// Soft and neutral, with the key light over the viewer's left shoulder.
Environment Studio(vec3 toViewer);
Environment Afternoon();
Environment Night();

/// The start of rays that leave a surface.
struct Receiver {
    vec3 position;
    vec3 normal;
};

/// Just clear of the triangle, on its front or its back.
Receiver ReceiverAt(const Scene& scene, const Spot& spot, bool behind = false);

/// Maps the unit square to directions about a normal, as densely as a matt surface takes light from them.
vec3 CosineDirection(vec3 normal, vec2 sample);
/// The share of the sun's light that arrives from the point of its disc that `sample` picks.
float SunShare(const Scene& scene, const Environment& environment, const Receiver& receiver, vec2 sample);
/// The share of a lamp's intensity that would arrive if nothing stood between.
float LampFalloff(const PlacedLamp& lamp, const Receiver& receiver);
bool SeesLamp(const Scene& scene, const PlacedLamp& lamp, const Receiver& receiver, vec2 sample);
/// One random estimate of all the light on a surface, bounces included.
Color TracePath(const Scene& scene, const Environment& environment, Receiver receiver, Random& random);

/// The index-th point of a sequence that covers the unit square evenly however many are taken.
inline vec2 EvenSample(int index, vec2 shift) {
    return glm::fract(shift + float(index) * vec2(0.7548777f, 0.5698403f));
}

inline vec2 RandomSample(Random& random) {
    return vec2{random.Next(), random.Next()};
}

}  // namespace art
