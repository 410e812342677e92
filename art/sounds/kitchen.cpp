/*
 * Makes the kitchen's sounds: loops for sizzling and fire, one-off sounds for the rest. The loops
 * shape their noise with wobbles that complete whole cycles within the loop, and end in `Folded`,
 * which lays the ringing tail over the start. The mincer, juicer, coffee machine and oven pass
 * their mix through one helper that cuts it to the common run time and adds the switch; chopping
 * cuts itself to the same length.
 */
#include "sounds/recipes.h"

namespace art::sounds {
namespace {

/// As long as a machine runs in the game.
constexpr double kRunSeconds = 3;

/// An electric motor that spins up, labours `strainHertz` times a second and runs down.
Sound Motor(double hertz, double strainHertz, Dice& dice) {
    const Curve speed = Through({{0, 0.35}, {0.35, 1}, {kRunSeconds - 0.55, 1}, {kRunSeconds, 0.3}});
    const Curve strain = Wobble(strainHertz, 1, 0.035);
    // The noise band below follows this same curve at seven times the pitch, so hum and whirr
    // speed up and slow down together: at full speed a 72 hertz motor has its noise around 504.
    const Curve pitch = [=](double time) { return hertz * speed(time) * strain(time); };
    Sound motor = Tone(kRunSeconds, pitch, 14, 1.1).LowPass(hertz * 9);
    return motor.Add(Noise(kRunSeconds, dice).BandPass([=](double time) { return 7 * pitch(time); }, 3), 1.6)
        .WithPeak(1);
}

/// Cuts a machine's sound to its run, after the clack of its switch.
Sound Run(Sound machine) {
    machine.samples.resize(Samples(kRunSeconds));
    // The knock comes after the fade, or the 0.15 second fade-in would swallow it. The peak is set
    // after the cut, so that nothing in the discarded tail can affect the level.
    return machine.WithPeak(1).Faded(0.15, 0.35).Add(Knock(620, 0.012), 0.6);
}

Sound Crackle(double seconds, double perSecond, double low, double high, Dice& dice) {
    return Scatter(seconds, perSecond, dice, [&] {
        // Drawn in its own statement because C++ leaves the order of evaluating arguments open:
        // with both draws inside the call, the same seed could give another sound on another
        // compiler.
        const double decay = dice.Between(0.001, 0.004);
        return Burst(dice.Between(low, high), 2, 0.0005, decay, dice);
    });
}

}  // namespace

Sound Sizzle(Dice& dice) {
    constexpr double kSeconds = 6;
    Sound sizzle = Crackle(kSeconds, 260, 2200, 7500, dice);
    // Two whole swells fit in the six seconds, so the gain at the end meets the gain at the start
    // when the sound repeats.
    const Sound hiss = Noise(kSeconds, dice).BandPass(5000, 0.8).Shaped(Wobble(2 / kSeconds, 1, 0.12));
    sizzle.Add(hiss, 0.38).Add(Crackle(kSeconds, 14, 800, 1800, dice), 0.6);
    return sizzle.LowPass(8000).Folded(kSeconds);
}

Sound Fire(Dice& dice) {
    constexpr double kSeconds = 10;
    Sound fire = Crackle(kSeconds, 17, 900, 4200, dice);
    const Sound roar = Noise(kSeconds, dice).LowPass(260).HighPass(60);
    fire.Add(roar.Shaped(Wobble(3 / kSeconds, 1, 0.22)).Shaped(Wobble(17 / kSeconds, 1, 0.15)), 1.3);
    fire.Add(Noise(kSeconds, dice).BandPass(Wobble(2 / kSeconds, 750, 200), 0.8).LowPass(2500), 0.12);
    fire.Add(Scatter(kSeconds, 1.2, dice, [&] { return Knock(dice.Between(500, 1100), 0.006); }), 0.9);
    return fire.Folded(kSeconds);
}

// Takes dice without drawing from them, to fit the same function pointer as the other recipes.
Sound Cooked(Dice&) {
    return Bell(1175, 0.16).Add(Bell(1568, 0.28), 1, 0.12).Reverb(0.7, 0.25);
}

Sound Mincer(Dice& dice) {
    constexpr double kTurnsPerSecond = 3.2;
    const Sound gears = Noise(kRunSeconds, dice).BandPass(520, 2).LowPass(1500).Shaped(Wobble(23, 0.6, 0.4));
    const Sound squelch =
        Scatter(kRunSeconds, 45, dice, [&] { return Burst(dice.Between(400, 1500), 5, 0.006, 0.014, dice); });
    return Run(
        Motor(72, kTurnsPerSecond, dice).Add(gears, 2.5).Add(squelch.Shaped(Wobble(kTurnsPerSecond, 0.6, 0.4)), 0.9));
}

Sound Juicer(Dice& dice) {
    const Sound slosh = Noise(kRunSeconds, dice).BandPass(Wobble(5, 1500, 500), 2).LowPass(3500);
    const Sound drips = Scatter(1.8, 40, dice, [&] { return Bubble(dice.Between(700, 1900)); });
    return Run(Motor(196, 1.3, dice).Add(slosh, 0.6).Add(drips, 0.6, 1));
}

Sound CoffeeMachine(Dice& dice) {
    Sound machine = Tone(2.1, Wobble(2, 100, 1.5), 12, 1).LowPass(800).Faded(0.1, 0.3).WithPeak(0.45);
    machine.Add(Crackle(0.8, 200, 700, 2600, dice).Faded(0.05, 0.3), 0.55);
    machine.Add(Scatter(1.5, 55, dice, [&] { return Bubble(dice.Between(350, 1400)); }), 0.6, 0.8);
    const Sound steam = Noise(1.1, dice).BandPass(Through({{0, 2600}, {1, 4800}}), 1.6).LowPass(7000);
    return Run(machine.Add(steam.Faded(0.3, 0.6), 0.8, 1.9));
}

Sound Oven(Dice& dice) {
    constexpr double kBakeSeconds = 2.3;
    Sound oven = Noise(kBakeSeconds, dice).LowPass(420).HighPass(80).WithPeak(0.45);
    oven = oven.Add(Tone(kBakeSeconds, Wobble(1, 118, 1), 4, 1.6), 0.1).Faded(0.3, 0.4);
    for (int tick = 1; tick < 11; ++tick) oven.Add(Knock(tick % 2 ? 1700 : 1350, 0.006), 0.35, tick * 0.2);
    return Run(oven.Add(Bell(1976, 0.3), 0.8, 2.2));
}

Sound Chop(Dice& dice) {
    Sound chopping;
    for (int cut = 0; cut < 10; ++cut) {
        Sound stroke = Burst(2600, 1, 0.018, 0.01, dice).WithPeak(0.3);
        stroke.Add(Knock(dice.Between(340, 410), 0.02), 1, 0.025).Add(Thump(150, 0.022), 0.5, 0.025);
        stroke.Add(Burst(1500, 1, 0.001, 0.006, dice), 0.4, 0.025);
        chopping.Add(stroke, cut % 2 ? 0.75 : 1, cut * 0.29 + dice.Between(0, 0.02));
    }
    chopping = chopping.Reverb(0.3, 0.15);
    // The last stroke starts at 2.61 seconds or slightly later, so it has time to sound; the tail
    // that the reverb added beyond the run is dropped here.
    chopping.samples.resize(Samples(kRunSeconds));
    return chopping;
}

}  // namespace art::sounds
