/*
 * Renders every listed sound and the music to WAV files in a `sounds` folder under the path given
 * on the command line. A table pairs each file name with its recipe, its level and whether it
 * loops; for each entry, fresh dice are seeded from the name, the recipe is called and the result
 * is written. The music follows separately, as it has two channels.
 */
#include <cstdio>
#include <numeric>
#include <string>

#include "sounds/recipes.h"
#include "sounds/wav.h"

namespace art::sounds {
namespace {

enum class Playback { once, loop };

struct Entry {
    std::string name;
    Sound (*make)(Dice&);
    double peakDecibels;  ///< Balances the sounds against each other, so that the game can play all at full volume.
    Playback playback = Playback::once;
};

const Entry kEntries[] = {
    {"click", Click, -11},
    {"pick", Pick, -10},
    {"place", Place, -7},
    {"throw", Throw, -9},
    {"shake", Shake, -10},
    {"pour", Pour, -8},
    {"footstep_0", Footstep, -16},
    {"footstep_1", Footstep, -17},
    {"footstep_2", Footstep, -16},
    {"footstep_3", Footstep, -17},
    {"sizzle", Sizzle, -11, Playback::loop},
    {"fire", Fire, -10, Playback::loop},
    {"cooked", Cooked, -9},
    {"mincer", Mincer, -10},
    {"juicer", Juicer, -11},
    {"coffee_machine", CoffeeMachine, -8},
    {"oven", Oven, -8},
    {"chop", Chop, -6},
    {"door_open", DoorOpen, -10},
    {"door_close", DoorClose, -8},
    {"shop_bell", ShopBell, -12},
    {"till", Till, -8},
    {"coins", Coins, -10},
    {"birds", Birds, -17, Playback::loop},
    {"crickets", Crickets, -21, Playback::loop},
    {"van", Van, -11, Playback::loop},
    {"customer_order", CustomerOrder, -11},
    {"customer_happy", CustomerHappy, -11},
    {"customer_unhappy", CustomerUnhappy, -11},
};

constexpr double kMusicPeakDecibels = -9;

/// Seeded by name, so that adding a sound never changes the others.
Dice DiceFor(const std::string& name) {
    // For example, "van" gives 118, then 118 * 31 + 97 = 3755, then 3755 * 31 + 110 = 116515. The
    // sum is unsigned, so longer names simply wrap around. The four footsteps share a recipe and
    // get their variety from this seed.
    return Dice(std::accumulate(name.begin(), name.end(), 0u, [](unsigned seed, char c) { return seed * 31 + c; }));
}

void MakeSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Entry& entry : kEntries) {
        Dice dice = DiceFor(entry.name);
        Sound sound = entry.make(dice);
        // Brings the first and last samples to zero, so the sound starts and stops without a
        // click. A loop is left alone, as a fade would be heard as a dip at each repeat.
        if (entry.playback == Playback::once) sound = sound.Faded(0.0005, 0.02);
        WriteWav(folder / (entry.name + ".wav"), {sound}, entry.peakDecibels);
    }
    Dice dice = DiceFor("music");
    WriteWav(folder / "music.wav", Music(dice), kMusicPeakDecibels);
}

}  // namespace
}  // namespace art::sounds

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: art_sounds ASSETS_FOLDER\n", stderr);
        return 1;
    }
    art::sounds::MakeSounds(std::filesystem::path(argv[1]) / "sounds");
}
