/*
 * Builds a customer's greeting, cheer and groan from two or three syllables each. One helper makes
 * a syllable by sending a pitched tone and a little noise through bands that glide from one vowel
 * to the next; the recipes lay the syllables one after another and add the same small echo. Pitch
 * climbs overall in the cheer and sinks in the groan.
 */
#include "sounds/recipes.h"

/// Customers speak in wordless syllables, which suit every language.
namespace art::sounds {
namespace {

/// The two lowest resonances of the mouth.
struct Vowel {
    double first;
    double second;
};

constexpr Vowel kAh{760, 1250};
constexpr Vowel kEh{560, 1850};
constexpr Vowel kEe{330, 2250};
constexpr Vowel kOh{500, 900};
constexpr Vowel kOo{340, 800};
constexpr Vowel kUh{600, 1150};

Sound Syllable(double seconds, const Curve& pitch, Vowel from, Vowel to, Dice& dice) {
    const Curve vibrato = Wobble(6, 1, 0.012);
    Sound throat = Tone(
        seconds, [=](double time) { return pitch(time) * vibrato(time); }, 20, 1.25);
    throat.Add(Noise(seconds, dice).LowPass(4000).Struck(0.01, 0.05), 0.4);
    Sound mouth = throat.BandPass(Through({{0, from.first}, {seconds, to.first}}), 4);
    mouth.Add(throat.BandPass(Through({{0, from.second}, {seconds, to.second}}), 7), 1.1);
    mouth.Add(throat.BandPass(2750, 8), 0.5).Add(throat.LowPass(300), 0.3);
    // The gain stays at 0 after its last key, which silences the ringing that the filters append
    // past `seconds`. Keys must be in time order, so `seconds` has to exceed 0.03 / 0.6 = 0.05.
    return mouth.Shaped(Through({{0, 0}, {0.03, 1}, {seconds * 0.6, 0.85}, {seconds, 0}}));
}

}  // namespace

Sound CustomerOrder(Dice& dice) {
    Sound hello = Syllable(0.15, Through({{0, 225}, {0.15, 245}}), kEh, kEh, dice);
    hello.Add(Syllable(0.34, Through({{0, 300}, {0.12, 250}, {0.34, 310}}), kOh, kOo, dice), 1, 0.15);
    return hello.Reverb(0.35, 0.15);
}

Sound CustomerHappy(Dice& dice) {
    Sound cheer = Syllable(0.14, Through({{0, 250}, {0.14, 310}}), kOo, kOo, dice);
    cheer.Add(Syllable(0.2, Through({{0, 320}, {0.2, 385}}), kEe, kAh, dice), 1, 0.15);
    cheer.Add(Syllable(0.42, Through({{0, 400}, {0.12, 480}, {0.42, 370}}), kEh, kEe, dice), 1, 0.36);
    return cheer.Reverb(0.35, 0.15);
}

Sound CustomerUnhappy(Dice& dice) {
    Sound groan = Syllable(0.19, Through({{0, 195}, {0.19, 205}}), kUh, kUh, dice);
    groan.Add(Syllable(0.55, Through({{0, 175}, {0.55, 118}}), kOh, kOo, dice), 1, 0.26);
    return groan.Reverb(0.35, 0.15);
}

}  // namespace art::sounds
