#pragma once

#include <string_view>
#include <vector>

/// The market tune: verse, bridge, and the verse again in two voices. Time is counted in eighth notes.
namespace art::sounds {

constexpr int kStepsPerBar = 8;
constexpr int kStepsPerChord = 4;
constexpr int kStepsPerSection = 8 * kStepsPerBar;

struct Note {
    int step;
    int length;
    double hertz;
};

/// Reads a line of music: one word a step, which is a note ("F#5"), a hold ("-") or a rest ("."). Bar lines ("|")
/// take no time.
std::vector<Note> ReadNotes(std::string_view line);

struct Chord {
    double root;                  ///< The bass's note.
    double fifth;                 ///< The bass's other note.
    std::vector<double> strings;  ///< The guitar's notes, lowest first.
};

/// Reads chord names, one for each half bar.
std::vector<Chord> ReadChords(std::string_view line);

constexpr std::string_view kVerseChords = "G G | Em Em | C C | D D | G G | Em Em | Am D | G G";
constexpr std::string_view kVerseTune =
    "B4 - D5 G5 - D5 B4 - | E5 - - D5 B4 - G4 - | C5 - E5 G5 - E5 C5 -  | D5 - - C5 A4 - . A4 | "
    "B4 - D5 G5 - D5 B4 - | E5 - G5 B5 - A5 G5 - | E5 - C5 E5 D5 - F#5 - | G5 - - - . . . .";
constexpr std::string_view kVerseSecondVoice =
    "G4 - B4 D5 - B4 G4 - | G4 - - B4 G4 - E4 -   | G4 - C5 E5 - C5 G4 - | F#4 - - A4 F#4 - . F#4 | "
    "G4 - B4 D5 - B4 G4 - | B4 - E5 G5 - F#5 E5 - | C5 - A4 C5 A4 - D5 - | B4 - - - . D4 G4 A4";

constexpr std::string_view kBridgeChords = "C C | D D | Bm Bm | Em Em | Am Am | G G | A7 A7 | D D7";
constexpr std::string_view kBridgeTune =
    "E5 - - G5 - - E5 G5  | A5 - - F#5 - - D5 E5 | F#5 - - D5 - - B4 D5  | G5 - - E5 - - - . | "
    "C5 - E5 A5 - G5 E5 - | D5 - G5 B5 - A5 G5 - | E5 - C#5 E5 G5 - E5 - | F#5 - E5 D5 - C5 A4 -";

}  // namespace art::sounds
