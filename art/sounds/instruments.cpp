#include "sounds/instruments.h"

#include <algorithm>
#include <cmath>

namespace art::sounds {
namespace {

struct String {
    double pluckPoint;  ///< Along the string: 0.5 is hollow, near 0 thin and bright.
    double rolloff;     ///< Higher is a softer fingertip.
    double decay;       ///< Of the fundamental, in seconds; overtones die sooner.
    double release;     ///< Seconds that the hand takes to stop it.
};

Sound Damped(Sound note, double seconds, double release) {
    note.samples.resize(Samples(seconds + release));
    return note.Faded(0.003, release);
}

Sound Pluck(const String& string, double hertz, double seconds) {
    constexpr int kHarmonics = 14;
    constexpr double kStiffness = 0.00004;  // Stretches the overtones a little, as in any real string.
    std::vector<Mode> modes;
    for (int k = 1; k <= kHarmonics; ++k) {
        const double gain = std::sin(std::numbers::pi * k * string.pluckPoint) / std::pow(k, string.rolloff);
        modes.push_back({k * (1 + kStiffness * k * k), gain, string.decay / (0.7 + 0.3 * k + 0.02 * k * k)});
    }
    return Damped(Ring(hertz, modes), seconds, string.release).WithPeak(1);
}

}  // namespace

Sound Guitar(double hertz, double seconds) {
    return Pluck({.pluckPoint = 0.17, .rolloff = 1.45, .decay = 0.55, .release = 0.09}, hertz, seconds);
}

Sound Mandolin(double hertz, double seconds) {
    constexpr String kString{.pluckPoint = 0.21, .rolloff = 1.6, .decay = 0.5, .release = 0.3};
    // Its strings come in pairs that are never quite in tune, which makes the shimmer.
    return Pluck(kString, hertz * 0.9993, seconds).Add(Pluck(kString, hertz * 1.0014, seconds), 0.45).WithPeak(1);
}

Sound Bass(double hertz, double seconds) {
    return Pluck({.pluckPoint = 0.22, .rolloff = 1.6, .decay = 0.6, .release = 0.07}, hertz, seconds);
}

Sound Marimba(double hertz, double seconds) {
    return Damped(Ring(hertz, {{1, 0.85, 0.3}, {4, 0.2, 0.06}, {9.9, 0.04, 0.018}}), seconds, 0.4);
}

Sound Flute(double hertz, double seconds) {
    constexpr double kRelease = 0.09;
    const Curve scoop = Through({{0, 0.99}, {0.05, 1}});
    const Curve vibratoDepth = Through({{0.15, 0}, {0.5, 0.006}});
    const Curve vibrato = Wobble(5.2, 0, 1);
    const Curve pitch = [=](double time) { return hertz * (scoop(time) + vibratoDepth(time) * vibrato(time)); };
    Dice breath(static_cast<unsigned>(hertz));
    Sound note = Tone(seconds + kRelease / 3, pitch, 5, 2.4);
    note.Add(Noise(seconds, breath).BandPass(2 * hertz, 5).LowPass(4000), 0.35);
    note.samples.resize(Samples(seconds + kRelease / 3));
    return note.Struck(0.045, 2).Faded(0.01, kRelease);
}

Sound HandDrum(double hertz, Dice& dice) {
    Sound skin = Ring(hertz, {{1, 0.8, 0.075}, {1.59, 0.25, 0.04}, {2.14, 0.18, 0.025}, {2.65, 0.1, 0.018}});
    return skin.Add(Burst(1700, 1, 0.001, 0.006, dice), 0.22);
}

}  // namespace art::sounds
