/*
 * Plays a three-section tune into a left and a right channel. The band reads chords and notes from
 * text, turns them into instrument sounds and sends these through one method that sets time,
 * loudness and place. A running start step shifts whatever is played, so all parts of a section
 * are played first, then the section is advanced, and the loop is taken after the last advance.
 */
#include <cmath>

#include "sounds/instruments.h"
#include "sounds/recipes.h"
#include "sounds/score.h"

namespace art::sounds {
namespace {

constexpr double kBeatsPerMinute = 108;
// A step is an eighth note, half a beat: 30 / 108 is about 0.278 seconds, so a section of 64 steps
// lasts about 17.8.
constexpr double kStepSeconds = 30 / kBeatsPerMinute;
/// How late the off-beats come, in steps: 0 marches, a third shuffles.
constexpr double kSwing = 0.09;
/// Players are late by up to this many seconds; more sounds sloppy.
constexpr double kLooseness = 0.007;
constexpr double kStrumSecondsPerString = 0.011;

/// Where a player stands (-1 left to 1 right) and how loud they are.
struct Seat {
    double pan;
    double gain;
};

constexpr Seat kMandolin{0.15, 0.62};
constexpr Seat kFlute{0.1, 0.27};
constexpr Seat kMarimba{-0.35, 0.27};
constexpr Seat kGuitar{-0.45, 0.125};
constexpr Seat kBass{0, 0.5};
constexpr Seat kDrums{0.35, 0.24};
constexpr Seat kKick{0, 0.24};
constexpr Seat kShaker{0.6, 0.075};
constexpr Seat kClave{-0.6, 0.1};

/// Plays section after section into two channels.
class Band {
public:
    explicit Band(Dice& dice) : dice_(dice) {}

    void PlayTune(std::string_view line, Instrument instrument, Seat seat) {
        for (const Note& note : ReadNotes(line)) {
            Play(instrument(note.hertz, note.length * kStepSeconds), seat, note.step, note.length > 1 ? 1 : 0.8);
        }
    }

    void PlayBacking(std::string_view line) {
        const std::vector<Chord> chords = ReadChords(line);
        for (int bar = 0; bar < kStepsPerSection; bar += kStepsPerBar) {
            // Two chords a bar: the last bar starts at step 56 and reads chords 14 and 15, so the
            // line has to name sixteen.
            const Chord& first = chords[bar / kStepsPerChord];
            const Chord& second = chords[bar / kStepsPerChord + 1];
            PlayBass(first, second, bar);
            Strum(first, bar, 1.6, 0.75);
            Strum(first, bar + 2, 0.5, 1);
            Strum(first, bar + 3, 1.2, 0.75);
            Strum(second, bar + 5, 0.6, 0.7);
            Strum(second, bar + 6, 0.6, 1);
            Strum(second, bar + 7, 0.6, 0.6);
            PlayPercussion(bar);
        }
    }

    /// Broken chords, to carry the long notes of the bridge.
    void PlayRipples(std::string_view line) {
        constexpr int kOrder[kStepsPerBar] = {0, 2, 3, 1, 2, 3, 1, 2};
        const std::vector<Chord> chords = ReadChords(line);
        for (int step = 0; step < kStepsPerSection; ++step) {
            // The order goes up to index 3, so each chord needs four strings.
            const double hertz = chords[step / kStepsPerChord].strings[kOrder[step % kStepsPerBar]];
            Play(Marimba(2 * hertz, kStepSeconds / 2), kMarimba, step, 0.42);
        }
    }

    void PlayClave() {
        for (int start = 0; start < kStepsPerSection; start += 2 * kStepsPerBar) {
            for (const int step : {0, 3, 6, 10, 12}) Play(Knock(1568, 0.018), kClave, start + step, 1);
        }
    }

    // Call this after all parts of a section, the last one included, because the sum is also the
    // loop's length: three sections give 192 steps, about 53.3 seconds.
    void NextSection() { sectionStart_ += kStepsPerSection; }

    std::vector<Sound> Loop() const {
        std::vector<Sound> loop;
        for (const int side : {0, 1}) {
            // Folding comes last so that the reverb's tail rings on over the loop's start. Passing
            // the side gives each channel its own echo delays, which widens the room.
            loop.push_back(channels_[side].Reverb(1.4, 0.42, side).HighPass(45).Folded(sectionStart_ * kStepSeconds));
        }
        return loop;
    }

private:
    void PlayBass(const Chord& first, const Chord& second, int bar) {
        // On a change the bass takes the new root at mid-bar, so Am D gives A, A, D, A; otherwise
        // it goes to the fifth and back, so G G gives G, G, D, G.
        const bool chordChanges = first.root != second.root;
        Play(Bass(first.root, 2.6 * kStepSeconds), kBass, bar, 1);
        Play(Bass(first.root, 0.7 * kStepSeconds), kBass, bar + 3, 0.7);
        Play(Bass(chordChanges ? second.root : second.fifth, 1.7 * kStepSeconds), kBass, bar + 4, 0.9);
        Play(Bass(chordChanges ? second.fifth : second.root, 1.5 * kStepSeconds), kBass, bar + 6, 0.8);
    }

    /// Downwards on the beat and upwards off it.
    void Strum(const Chord& chord, int step, double steps, double accent) {
        Sound strum;
        const std::size_t count = chord.strings.size();
        for (std::size_t i = 0; i < count; ++i) {
            const double hertz = chord.strings[step % 2 == 0 ? i : count - 1 - i];
            strum.Add(Guitar(hertz, steps * kStepSeconds), 1, i * kStrumSecondsPerString);
        }
        Play(strum, kGuitar, step, accent);
    }

    void PlayPercussion(int bar) {
        constexpr double kLowDrum = 196;
        constexpr double kHighDrum = 294;
        for (int step = 0; step < kStepsPerBar; ++step) {
            Play(Burst(6500, 1.3, 0.012, 0.028, dice_), kShaker, bar + step, step % 2 ? 1 : 0.55);
        }
        for (const int step : {0, 4}) Play(Thump(62, 0.06), kKick, bar + step, step == 0 ? 1 : 0.7);
        Play(HandDrum(kHighDrum, dice_), kDrums, bar + 2, 0.7);
        for (const int step : {6, 7}) Play(HandDrum(kLowDrum, dice_), kDrums, bar + step, 0.8);

        const bool endsSection = bar + kStepsPerBar == kStepsPerSection;
        if (!endsSection) return;
        for (const double step : {4.0, 4.5, 5.0, 5.5, 6.5}) Play(HandDrum(kHighDrum, dice_), kDrums, bar + step, 0.85);
    }

    void Play(const Sound& sound, Seat seat, double step, double accent) {
        // Swing delays odd steps by the full 0.09 and half steps by half of it: 4, 4.5 and 5
        // become 4, 4.545 and 5.09, so the quick drum fill stays even.
        const double swung = step + kSwing * (1 - std::abs(std::fmod(step, 2) - 1));
        // Players come late but never early: at the very start a negative time would wrap in the
        // unsigned result of `Samples`.
        const double at = (sectionStart_ + swung) * kStepSeconds + dice_.Between(0, kLooseness);
        const double gain = seat.gain * accent * dice_.Between(0.88, 1);
        // Cosine and sine keep the summed power the same at any position: -1 gives left 1 and
        // right 0, and the centre gives about 0.71 on both.
        const double angle = (seat.pan + 1) * std::numbers::pi / 4;
        channels_[0].Add(sound, gain * std::cos(angle), at);
        channels_[1].Add(sound, gain * std::sin(angle), at);
    }

    // Shared by timing, loudness and drums, so adding or moving one call changes the draws of
    // everything played later.
    Dice& dice_;
    Sound channels_[2];
    int sectionStart_ = 0;
};

}  // namespace

std::vector<Sound> Music(Dice& dice) {
    Band band(dice);
    band.PlayBacking(kVerseChords);
    band.PlayTune(kVerseTune, Mandolin, kMandolin);
    band.NextSection();

    band.PlayBacking(kBridgeChords);
    band.PlayTune(kBridgeTune, Flute, kFlute);
    band.PlayRipples(kBridgeChords);
    band.NextSection();

    band.PlayBacking(kVerseChords);
    band.PlayTune(kVerseTune, Mandolin, kMandolin);
    band.PlayTune(kVerseSecondVoice, Marimba, kMarimba);
    band.PlayClave();
    band.NextSection();
    return band.Loop();
}

}  // namespace art::sounds
