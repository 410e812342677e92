/*
 * Turns lines of note and chord names into steps, lengths and frequencies. Both readers split
 * their text into words and convert note names through the same function; a chord name is first
 * looked up as six notes.
 */
#include "sounds/score.h"

#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace art::sounds {
namespace {

/// The bass's root and fifth, then the guitar's strings.
const std::map<std::string, std::string_view> kVoicings = {
    {"G", "G2 D2 G3 B3 D4 G4"},   {"Em", "E2 B2 G3 B3 E4 G4"},    {"C", "C3 G2 G3 C4 E4 G4"},
    {"D", "D2 A2 F#3 A3 D4 F#4"}, {"D7", "D2 A2 F#3 A3 C4 F#4"},  {"Am", "A2 E2 A3 C4 E4 A4"},
    {"A7", "A2 E2 A3 C#4 E4 G4"}, {"Bm", "B2 F#2 F#3 B3 D4 F#4"},
};

std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        if (word != "|") words.push_back(word);
    }
    return words;
}

double Hertz(const std::string& note) {
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr double kA4 = 440;
    // A letter's position in the scale text is its semitone above C, with blanks for the black
    // keys: F#4 is 5 + 1 = 6, three below A, which gives about 370 hertz.
    const int semitone = static_cast<int>(kScale.find(note.front())) + (note[1] == '#');
    const int octave = note.back() - '0';
    return kA4 * std::exp2(octave - 4 + (semitone - 9) / 12.0);
}

}  // namespace

std::vector<Note> ReadNotes(std::string_view line) {
    std::vector<Note> notes;
    int step = 0;
    for (const std::string& word : Words(line)) {
        if (word == "-") {
            // A hold lengthens the latest note, so a line must not start with one. "B4 - D5" gives
            // B4 at step 0 with length 2, then D5 at step 2 with length 1.
            ++notes.back().length;
        } else if (word != ".") {
            notes.push_back({step, 1, Hertz(word)});
        }
        ++step;
    }
    return notes;
}

std::vector<Chord> ReadChords(std::string_view line) {
    std::vector<Chord> chords;
    for (const std::string& name : Words(line)) {
        std::vector<double> notes;
        // A name without a voicing makes `at` throw.
        for (const std::string& note : Words(kVoicings.at(name))) notes.push_back(Hertz(note));
        chords.push_back({notes[0], notes[1], {notes.begin() + 2, notes.end()}});
    }
    return chords;
}

}  // namespace art::sounds
