/*
 * Layers knocks, thumps and filtered noise into the short sounds of handling things. Layers are
 * mixed with `Add`, which changes the sound it is called on and returns it, whereas `Reverb`,
 * `Faded` and the filters return a new one. Random details come from the caller's dice, so the
 * order of the draws is part of the result.
 */
#include "sounds/recipes.h"

namespace art::sounds {

Sound Click(Dice& dice) {
    return Knock(880, 0.014).Add(Thump(420, 0.014), 0.5).Add(Burst(3000, 1.5, 0.001, 0.003, dice), 0.12);
}

Sound Pick(Dice& dice) {
    // By the end of the tone the decay has reached exp(-(0.25 - 0.012) / 0.035), about 0.001, so
    // it stops unheard.
    const Sound lift = Tone(0.25, Through({{0, 330}, {0.08, 700}}), 2, 2.5).Struck(0.012, 0.035);
    return Burst(1600, 0.8, 0.015, 0.02, dice).Add(lift, 3.5, 0.008);
}

Sound Place(Dice& dice) {
    Sound place = Knock(290, 0.03).Add(Thump(130, 0.035), 0.6).Add(Burst(1300, 1, 0.002, 0.008, dice), 0.25);
    return place.Add(Knock(380, 0.018), 0.3, 0.055).Reverb(0.3, 0.15);
}

Sound Throw(Dice& dice) {
    const Sound air = Noise(0.45, dice).BandPass(Through({{0, 350}, {0.13, 1400}, {0.42, 420}}), 2.2).LowPass(3000);
    return air.Shaped(Through({{0, 0}, {0.12, 1}, {0.25, 0.35}, {0.45, 0}}));
}

Sound Shake(Dice& dice) {
    Sound shake;
    for (int stroke = 0; stroke < 6; ++stroke) {
        const bool isDown = stroke % 2 == 0;
        Sound grains = Scatter(0.07, 420, dice, [&] { return Burst(dice.Between(3000, 6500), 4, 0.001, 0.003, dice); });
        grains.Add(Burst(isDown ? 4200 : 3300, 1.2, 0.02, 0.028, dice), 1.3);
        shake.Add(grains, isDown ? 1 : 0.5, stroke * 0.135);
    }
    return shake;
}

Sound Pour(Dice& dice) {
    constexpr double kSeconds = 1.6;
    Sound pour = Scatter(kSeconds, 110, dice, [&] { return Bubble(dice.Between(600, 2400)); });
    pour.Add(Noise(kSeconds, dice).BandPass(Through({{0, 800}, {kSeconds, 1700}}), 2.5).LowPass(4000), 0.6);
    // Glugs rise from 230 to 370 hertz, and the jitter keeps the gaps between them within 0.13 to
    // 0.21 seconds.
    for (int glug = 0; glug < 8; ++glug) pour.Add(Bubble(230 + 20 * glug), 0.9, glug * 0.17 + dice.Between(0.04, 0.08));
    return pour.Faded(0.08, 0.4).Reverb(0.3, 0.15);
}

Sound Footstep(Dice& dice) {
    // One factor moves all layers together, which varies the step but keeps the ratios between its
    // layers.
    const double pitch = dice.Between(0.85, 1.15);
    const double toe = dice.Between(0.05, 0.08);
    Sound step = Thump(105 * pitch, 0.02);
    step.Add(Burst(480 * pitch, 1.2, 0.003, 0.016, dice), 1.1);
    step.Add(Burst(1500 * pitch, 1.2, 0.002, 0.007, dice), 0.4);
    step.Add(Burst(750 * pitch, 1, 0.006, 0.014, dice), 0.45, toe);
    return step.Add(Burst(2800 * pitch, 0.8, 0.02, 0.025, dice), 0.1, toe / 2);
}

}  // namespace art::sounds
