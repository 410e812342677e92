/*
 * Shapes and mixes sampled sound. Curves map seconds to a value and drive filters and gains alike;
 * fixed values are wrapped as constant curves. Filters, envelopes and reverb return a changed
 * copy, whereas `Add` mixes into the sound itself. Filters and reverb also lengthen a sound to let
 * it ring out, and `Folded` wraps that tail round for loops.
 */
#include "sounds/sound.h"

#include <algorithm>
#include <cmath>

namespace art::sounds {
namespace {

constexpr double kFilterRingSeconds = 0.03;
constexpr double kFlatQ = std::numbers::sqrt2 / 2;

/// Delays in samples. They share no factor, so that their echoes never pile up into a pitch.
constexpr int kCombDelays[] = {1109, 1187, 1277, 1361, 1427, 1493, 1559, 1619};
constexpr int kDiffuserDelays[] = {557, 443, 337, 223};
constexpr int kSideSpread = 24;
/// How much faster treble dies than bass in the room: 0 is a tiled bathroom, 1 swallows everything.
constexpr float kWallDamping = 0.35f;

enum class Band { low, middle, high };

double Seconds(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

double Ease(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

Curve Steady(double value) {
    return [value](double) { return value; };
}

/// A state-variable filter, which stays stable however fast its frequency moves.
Sound Filter(Sound sound, Band band, const Curve& hertz, double q) {
    sound.samples.resize(sound.samples.size() + Samples(kFilterRingSeconds));
    double middleState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // The frequency has to stay below half the sample rate, where the tangent shoots to
        // infinity. Recomputing it for each sample is what lets a band glide.
        const double g = std::tan(std::numbers::pi * hertz(Seconds(i)) / kSampleRate);
        const double high = (sound.samples[i] - (1 / q + g) * middleState - lowState) / (1 + g / q + g * g);
        const double middle = g * high + middleState;
        const double low = g * middle + lowState;
        middleState = g * high + middle;
        lowState = g * middle + low;
        // Dividing the middle output by q makes its gain 1 at the centre, so a narrower band does
        // not come out louder there.
        sound.samples[i] = band == Band::low ? low : band == Band::high ? high : middle / q;
    }
    return sound;
}

void AddComb(const Sound& dry, int delay, double seconds, Sound& room) {
    // Makes the repeats fall to a thousandth after `seconds`: a delay of 0.025 fits 14 times into
    // 0.35 seconds, and 0.61 to the 14th is about 0.001.
    const float feedback = std::pow(0.001, Seconds(delay) / seconds);
    std::vector<float> line(delay);
    float damped = 0;
    for (std::size_t i = 0; i < dry.samples.size(); ++i) {
        float& slot = line[i % delay];
        room.samples[i] += slot / std::size(kCombDelays);
        damped = std::lerp(slot, damped, kWallDamping);
        slot = dry.samples[i] + damped * feedback;
    }
}

void Diffuse(Sound& room, int delay) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < room.samples.size(); ++i) {
        float& slot = line[i % delay];
        const float stored = room.samples[i] + slot * kFeedback;
        // This is an all-pass: it smears the echoes in time but keeps the level of every
        // frequency, so several can run one after another without colouring the room.
        room.samples[i] = slot - stored * kFeedback;
        slot = stored;
    }
}

}  // namespace

std::size_t Samples(double seconds) {
    return std::lround(seconds * kSampleRate);
}

Curve Through(std::vector<Key> keys) {
    return [keys = std::move(keys)](double time) {
        // Keys need ascending times and at least one entry; beyond them the end values hold.
        // Between 350 at 0 and 1400 at 0.13, time 0.0325 is a quarter of the way, eased to 0.156,
        // which gives about 514.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        return std::lerp(last.value, next->value, Ease((time - last.time) / (next->time - last.time)));
    };
}

Curve Wobble(double hertz, double centre, double depth) {
    return [=](double time) { return centre + depth * std::sin(kTau * hertz * time); };
}

Sound Sound::LowPass(double hertz) const {
    return Filter(*this, Band::low, Steady(hertz), kFlatQ);
}

Sound Sound::HighPass(double hertz) const {
    return Filter(*this, Band::high, Steady(hertz), kFlatQ);
}

Sound Sound::BandPass(double hertz, double q) const {
    return BandPass(Steady(hertz), q);
}

Sound Sound::BandPass(const Curve& hertz, double q) const {
    return Filter(*this, Band::middle, hertz, q);
}

Sound Sound::Shaped(const Curve& gain) const {
    Sound shaped = *this;
    for (std::size_t i = 0; i < samples.size(); ++i) shaped.samples[i] *= gain(Seconds(i));
    return shaped;
}

Sound Sound::Struck(double attack, double decay) const {
    // The decay is counted from the end of the attack; without the max, the exponential would
    // exceed 1 before it.
    return Shaped([=](double time) { return Ease(time / attack) * std::exp(-std::max(time - attack, 0.0) / decay); });
}

Sound Sound::Faded(double in, double out) const {
    // This is the time of the last sample, so the gain there is exactly zero.
    const double end = Seconds(samples.size() - 1);
    return Shaped([=](double time) { return Ease(time / in) * Ease((end - time) / out); });
}

Sound Sound::Reverb(double seconds, double wet, int side) const {
    Sound dry = *this;
    dry.samples.resize(samples.size() + Samples(seconds));
    Sound room{std::vector<float>(dry.samples.size())};
    for (const int delay : kCombDelays) AddComb(dry, delay + side * kSideSpread, seconds, room);
    for (const int delay : kDiffuserDelays) Diffuse(room, delay + side * kSideSpread);
    return dry.Add(room, wet);
}

Sound Sound::Folded(double seconds) const {
    Sound loop{std::vector<float>(Samples(seconds))};
    // Folded to 10 seconds, a sound of 10.06 gets its last 0.06 added to its start. The length
    // must come to at least one sample.
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

Sound Sound::WithPeak(double peak) const {
    // The sound needs a sample other than zero, as the gain divides by its peak.
    return Shaped(Steady(peak / Peak()));
}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Sound& Sound::Add(const Sound& other, double gain, double at) {
    const std::size_t start = Samples(at);
    // Grows to hold a sound that ends later, but never shortens this one.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

}  // namespace art::sounds
