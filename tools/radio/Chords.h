// Chord names as the song book writes them ("A5", "F#m", "Dmaj7", "E7", "Gm7").
#pragma once

#include <string_view>
#include <vector>

namespace radio {

struct Chord {
    int root = 0;                // pitch class, C = 0
    std::vector<int> intervals;  // semitones above the root, the root's 0 first
};

// An unknown name reads as a C major triad; the song book is ours, so the test catches it.
Chord ParseChord(std::string_view name);
bool IsChordName(std::string_view name);

}  // namespace radio
