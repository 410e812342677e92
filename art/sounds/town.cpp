/*
 * Builds the sounds of doors, shops and streets by laying short pieces over one another at chosen
 * seconds and gains. One-shot sounds end in a reverb. The loops let tails run past their length
 * and fold them back as the last step, so anything added after the fold would not wrap round. All
 * draws come from one dice per call, so inserting a draw changes whatever follows it.
 */
#include "sounds/recipes.h"

namespace art::sounds {
namespace {

Sound Latch(Dice& dice) {
    return Knock(1150, 0.01).Add(Burst(2800, 3, 0.001, 0.005, dice), 0.4).Add(Knock(820, 0.014), 0.8, 0.05);
}

Sound Coin(Dice& dice) {
    return Ring(dice.Between(2500, 3700), {{1, 0.6, 0.07}, {1.72, 0.3, 0.05}, {2.31, 0.18, 0.03}});
}

Sound Chirp(double seconds, const Curve& hertz) {
    // The fades are shares of the length, so they never overlap, however short the note.
    return Tone(seconds, hertz, 2, 4).Faded(seconds * 0.3, seconds * 0.5);
}

/// A few falling tweets.
Sound Tweets(double pitch, Dice& dice) {
    Sound song;
    // The cast cuts off the fraction, which gives two to four tweets, and five only on the
    // engine's very highest number.
    const int count = static_cast<int>(dice.Between(2, 5));
    for (int i = 0; i < count; ++i) {
        song.Add(Chirp(0.09, Through({{0, pitch * 1.05}, {0.025, pitch * 1.3}, {0.09, pitch * 0.85}})), 1, i * 0.17);
    }
    return song;
}

Sound Trill(double pitch, Dice& dice) {
    Sound song;
    const int count = static_cast<int>(dice.Between(8, 14));
    for (int i = 0; i < count; ++i) {
        // Each note starts 1.5% of the pitch lower: 1.2 times the pitch at first, 1.02 times at
        // the thirteenth.
        const double note = pitch * (1.2 - 0.015 * i);
        song.Add(Chirp(0.04, Through({{0, note * 0.85}, {0.04, note * 1.1}})), 0.7, i * 0.062);
    }
    return song.Faded(0.2, 0.2);
}

/// A wandering, fluting phrase.
Sound Warble(double pitch, Dice& dice) {
    Sound song;
    // Only the start of a note is held below 0.9 seconds, so the last one may run beyond.
    for (double at = 0; at < 0.9;) {
        const double seconds = dice.Between(0.1, 0.24);
        const double from = pitch * dice.Between(0.6, 0.9);
        const Curve slide = Through({{0, from}, {seconds, from * dice.Between(0.82, 1.25)}});
        const Curve quaver = Wobble(dice.Between(18, 40), 1, 0.025);
        song.Add(Chirp(seconds, [=](double time) { return slide(time) * quaver(time); }), 0.85, at);
        at += seconds + 0.04;
    }
    return song;
}

/// Air moving through the street, so that the gaps between calls are never dead.
Sound Breeze(double seconds, Dice& dice) {
    // Two and three whole swings fit into `seconds`, so pitch and loudness meet themselves at the
    // seam of a loop.
    return Noise(seconds, dice)
        .BandPass(Wobble(2 / seconds, 450, 130), 0.7)
        .LowPass(1400)
        .Shaped(Wobble(3 / seconds, 1, 0.3));
}

}  // namespace

Sound DoorOpen(Dice& dice) {
    // The gain swings between 0.4 and 1 at 31 times a second, which breaks the buzzing tone into a
    // creak.
    const Sound hinge = Tone(0.5, Through({{0, 150}, {0.3, 235}, {0.5, 205}}), 12, 0.8).Shaped(Wobble(31, 0.7, 0.3));
    Sound door = Latch(dice).Add(hinge.BandPass(780, 2.5).Faded(0.15, 0.25), 0.3, 0.1);
    return door.Add(Burst(380, 0.8, 0.2, 0.08, dice), 0.25, 0.08).Reverb(0.4, 0.2);
}

Sound DoorClose(Dice& dice) {
    constexpr double kImpact = 0.14;
    // The attack lasts until the impact, so the rush of air swells up to the blow and then dies at
    // once.
    Sound door = Burst(350, 0.8, kImpact, 0.02, dice).WithPeak(0.18);
    door.Add(Thump(82, 0.055), 0.8, kImpact).Add(Knock(190, 0.045), 1, kImpact);
    return door.Add(Latch(dice), 0.45, kImpact + 0.01).Reverb(0.45, 0.25);
}

Sound ShopBell(Dice&) {
    Sound bell;
    for (int swing = 0; swing < 5; ++swing) {
        // The strokes slow down and weaken: they fall at 0, 0.101, 0.214, 0.339 and 0.476 seconds,
        // with gains from 1 down to 0.26.
        bell.Add(Bell(swing % 2 ? 2637 : 2093, 0.24), 1.0 / (1 + 0.7 * swing), swing * (0.095 + 0.006 * swing));
    }
    return bell.Reverb(0.6, 0.2);
}

Sound Till(Dice& dice) {
    Sound till = Latch(dice);
    // The drawer rolls from 0.08 for 0.24 seconds, so it ends at 0.32, just when the knock and the
    // coins come in. Move these together.
    till.Add(Noise(0.24, dice).BandPass(900, 1.5).LowPass(2500).Shaped(Wobble(42, 0.6, 0.4)).Faded(0.05, 0.08), 1.2,
             0.08);
    till.Add(Bell(2349, 0.26), 0.8, 0.14).Add(Knock(230, 0.03), 0.7, 0.32);
    return till.Add(Scatter(0.14, 40, dice, [&] { return Coin(dice); }), 0.3, 0.32).Reverb(0.4, 0.2);
}

Sound Coins(Dice& dice) {
    Sound coins;
    // The gain falls from 1 to 0.43 over these times; it would turn negative after 0.71 seconds.
    for (const double at : {0.0, 0.06, 0.1, 0.17, 0.21, 0.3, 0.41}) coins.Add(Coin(dice), 1 - 1.4 * at, at);
    return coins.Reverb(0.35, 0.15);
}

Sound Birds(Dice& dice) {
    constexpr double kSeconds = 24;
    constexpr int kSongs = 18;
    constexpr decltype(&Tweets) kSingers[] = {Tweets, Warble, Trill, Warble, Tweets};
    Sound birds;
    for (int i = 0; i < kSongs; ++i) {
        const Sound song = kSingers[i % std::size(kSingers)](dice.Between(2700, 3700), dice);
        const double nearness = dice.Between(0.2, 1);
        // Each song has a slot of 1.33 seconds and starts within its first nine tenths, so songs
        // keep their order but no beat.
        birds.Add(song, nearness, (i + dice.Between(0, 0.9)) * kSeconds / kSongs);
    }
    // The breeze joins after the reverb and stays dry. Songs and echoes that outlast 24 seconds
    // wrap to the beginning.
    return birds.Reverb(1.1, 0.5).Add(Breeze(kSeconds, dice), 0.28).Folded(kSeconds);
}

Sound Crickets(Dice& dice) {
    constexpr double kSeconds = 12;
    struct Cricket {
        double hertz;
        int chirps;
        int pulses;
        double gain;
    };
    Sound night;
    for (const Cricket cricket :
         {Cricket{4150, 19, 4, 1}, {4600, 26, 3, 0.45}, {3500, 11, 7, 0.35}, {3850, 31, 3, 0.2}}) {
        const Sound pulse = Chirp(0.022, Through({{0, cricket.hertz * 1.02}, {0.022, cricket.hertz * 0.98}}));
        Sound chirp;
        // Pulses of 22 ms every 34 ms leave gaps of 12 ms, and the softer first one eases the
        // chirp in.
        for (int i = 0; i < cricket.pulses; ++i) chirp.Add(pulse, i == 0 ? 0.6 : 1, i * 0.034);
        // One lead per cricket shifts its whole row, so that the four do not start together. A
        // chirp pushed past the end is folded back.
        const double lead = dice.Between(0, 1);
        for (int i = 0; i < cricket.chirps; ++i) {
            const double at = lead + (i + dice.Between(0, 0.12)) * kSeconds / cricket.chirps;
            night.Add(chirp, cricket.gain * dice.Between(0.7, 1), at);
        }
    }
    return night.Reverb(0.9, 0.6).Add(Breeze(kSeconds, dice), 0.3).Folded(kSeconds);
}

Sound Van(Dice& dice) {
    constexpr double kSeconds = 4;
    // 26 firings a second. The count must stay a multiple of the four cylinders, or their uneven
    // rhythm would stumble at the seam.
    constexpr int kFirings = 104;
    constexpr double kCylinders[] = {1, 0.72, 0.88, 0.66};
    Sound engine;
    for (int i = 0; i < kFirings; ++i) {
        Sound firing = Thump(74, 0.016).Add(Burst(330, 1.2, 0.003, 0.012, dice), 0.75);
        firing.Add(Burst(1500, 2, 0.001, 0.004, dice), 0.12, 0.012);
        engine.Add(firing, kCylinders[i % std::size(kCylinders)] * dice.Between(0.9, 1), i * kSeconds / kFirings);
    }
    return engine.Add(Noise(kSeconds, dice).LowPass(500), 0.5).HighPass(40).Folded(kSeconds);
}

}  // namespace art::sounds
