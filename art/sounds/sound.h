#pragma once

#include <cstddef>
#include <functional>
#include <numbers>
#include <vector>

namespace art::sounds {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

std::size_t Samples(double seconds);

/// A value that changes with the seconds since a sound began.
using Curve = std::function<double(double)>;

struct Key {
    double time;
    double value;
};

/// Eases from key to key, and holds the first and last values beyond them.
Curve Through(std::vector<Key> keys);
/// Swings between `centre - depth` and `centre + depth`.
Curve Wobble(double hertz, double centre, double depth);

/// One channel of samples. Every operation returns a new sound, so that a recipe reads as a chain.
///
/// Filters and reverb keep their ring past the end of the input. A loop is therefore built like any other sound
/// and then folded, which is exact as long as its tones and wobbles make whole cycles in the loop's length.
struct Sound {
    std::vector<float> samples;

    Sound LowPass(double hertz) const;
    Sound HighPass(double hertz) const;
    /// A higher `q` gives a narrower, more ringing band.
    Sound BandPass(double hertz, double q) const;
    Sound BandPass(const Curve& hertz, double q) const;

    Sound Shaped(const Curve& gain) const;
    /// Rises over `attack` seconds, then falls to a third in every `decay` seconds.
    Sound Struck(double attack, double decay) const;
    Sound Faded(double in, double out) const;
    /// The sound in a room whose echo dies in `seconds`. Each `side` gives other reflections, for stereo.
    Sound Reverb(double seconds, double wet, int side = 0) const;
    /// Lays everything after `seconds` over the beginning again.
    Sound Folded(double seconds) const;
    Sound WithPeak(double peak) const;

    float Peak() const;
    /// Mixes another sound in from `at` seconds on, growing as needed.
    Sound& Add(const Sound& other, double gain = 1, double at = 0);
};

}  // namespace art::sounds
