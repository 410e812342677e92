/*
 * Makes sounds in two ways: by summing sines whose state is carried from sample to sample, or by
 * filtering random samples. The struck and bubbling sounds only choose pitches, decays and gains
 * for these. Whatever is random comes from the caller's dice, so the number and order of draws are
 * part of the result.
 */
#include "sounds/sources.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace art::sounds {
namespace {

/// After this many decay times a sound is 60 dB down.
constexpr double kDecaysToSilence = 7;
/// A sound that starts faster than this clicks.
constexpr double kSoftAttack = 0.0015;
constexpr double kHighestMode = 14000;

}  // namespace

// Takes one draw per sample, so a new length shifts everything drawn later from the same dice.
Sound Noise(double seconds, Dice& dice) {
    Sound noise{std::vector<float>(Samples(seconds))};
    for (float& sample : noise.samples) sample = dice.Between(-1, 1);
    return noise;
}

Sound Tone(double seconds, const Curve& hertz, int harmonics, double rolloff) {
    std::vector<double> strengths;
    for (int k = 1; k <= harmonics; ++k) strengths.push_back(std::pow(k, -rolloff));
    Sound tone{std::vector<float>(Samples(seconds))};
    double phase = 0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i) {
        for (int k = 1; k <= harmonics; ++k) tone.samples[i] += strengths[k - 1] * std::sin(k * phase);
        // Summing the phase lets the pitch glide; sin(kTau * hertz * time) would give wrong
        // pitches while hertz changes.
        phase += kTau * hertz(static_cast<double>(i) / kSampleRate) / kSampleRate;
    }
    return tone;
}

Sound Ring(double hertz, const std::vector<Mode>& modes) {
    Sound ring{std::vector<float>(Samples(std::ranges::max(modes, {}, &Mode::decay).decay * kDecaysToSilence))};
    for (const Mode& mode : modes) {
        // A bell at 2637 Hz loses its 5.4 mode here, at 14240 Hz, while one at 2093 Hz keeps it,
        // at 11302 Hz.
        if (hertz * mode.ratio > kHighestMode) continue;
        // One complex factor per sample both turns and shrinks the swing. The gain is real, so the
        // imaginary part starts from zero.
        const auto step = std::exp(std::complex(-1 / mode.decay, kTau * hertz * mode.ratio) / double{kSampleRate});
        std::complex<double> swing = mode.gain;
        for (std::size_t i = 0; i < Samples(mode.decay * kDecaysToSilence); ++i, swing *= step) {
            ring.samples[i] += swing.imag();
        }
    }
    return ring.Faded(kSoftAttack, kSoftAttack);
}

Sound Knock(double hertz, double decay) {
    return Ring(hertz,
                {{1, 0.6, decay}, {1.58, 0.3, decay * 0.7}, {2.63, 0.22, decay * 0.45}, {4.1, 0.12, decay * 0.3}});
}

Sound Bell(double hertz, double decay) {
    // The two lowest modes lie close together and beat, as in any bell that is not perfectly round.
    return Ring(hertz, {{1, 0.5, decay},
                        {1.004, 0.25, decay},
                        {2.01, 0.16, decay * 0.6},
                        {2.76, 0.14, decay * 0.4},
                        {5.4, 0.04, decay * 0.15}});
}

Sound Thump(double hertz, double decay) {
    const auto sagging = [=](double time) { return hertz * (1 + 0.5 * std::exp(-time / (decay * 0.4))); };
    return Tone(decay * kDecaysToSilence, sagging, 3, 2.2).Struck(2 * kSoftAttack, decay);
}

Sound Burst(double hertz, double q, double attack, double decay, Dice& dice) {
    const Sound band = Noise(attack + decay * kDecaysToSilence, dice).BandPass(hertz, q);
    // The peak comes last because the filters and the envelope change the level, and callers mix
    // bursts by gain alone.
    return band.LowPass(std::min(hertz * 2.5, kHighestMode)).Struck(attack, decay).WithPeak(1);
}

Sound Bubble(double hertz) {
    const double decay = 9 / hertz;
    // At 450 Hz the decay is 0.02 seconds, and after all seven decays the pitch has risen 1.84
    // times.
    const auto rising = [=](double time) { return hertz * (1 + 0.12 * time / decay); };
    return Tone(decay * kDecaysToSilence, rising).Struck(kSoftAttack, decay);
}

Sound Scatter(double seconds, double perSecond, Dice& dice, const std::function<Sound()>& grain) {
    Sound scatter;
    for (int i = 0; i < seconds * perSecond; ++i) {
        // The fourth power keeps most grains quiet: a draw of 0.5 gives 0.175. Both draws precede
        // grain(), which may use the same dice.
        const double gain = 0.12 + 0.88 * std::pow(dice.Between(0, 1), 4);
        const double at = dice.Between(0, seconds);
        scatter.Add(grain(), gain, at);
    }
    return scatter;
}

}  // namespace art::sounds
