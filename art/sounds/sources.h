#pragma once

#include <random>

#include "sounds/sound.h"

/// The raw materials of every recipe.
namespace art::sounds {

/// The same seed gives the same sound on every machine.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    double Between(double low, double high) { return low + (high - low) * engine_() / engine_.max(); }

private:
    std::mt19937 engine_;
};

Sound Noise(double seconds, Dice& dice);

/// A pitched tone; harmonic k has the strength k^-rolloff, so 1 is buzzy and 3 nearly pure.
Sound Tone(double seconds, const Curve& hertz, int harmonics = 1, double rolloff = 1);

/// One way in which a struck body rings.
struct Mode {
    double ratio;  ///< Of the body's pitch.
    double gain;
    double decay;  ///< Seconds in which it falls to a third.
};

Sound Ring(double hertz, const std::vector<Mode>& modes);
/// A knock on wood.
Sound Knock(double hertz, double decay);
/// A small bell.
Sound Bell(double hertz, double decay);
/// A dull blow, whose pitch sags as it dies.
Sound Thump(double hertz, double decay);
/// A puff of noise around one frequency, with a peak of 1.
Sound Burst(double hertz, double q, double attack, double decay, Dice& dice);
/// A drop or bubble in a liquid: a short note that bends upwards.
Sound Bubble(double hertz);

/// Many small sounds at random moments, mostly quiet and now and then loud.
Sound Scatter(double seconds, double perSecond, Dice& dice, const std::function<Sound()>& grain);

}  // namespace art::sounds
