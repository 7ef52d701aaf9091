// The radio's five songs as arrangements: tempo, feel, instruments, chords and patterns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace radio {

// Pattern strings have 16 steps a bar (32 for the two-bar melody rhythms). Drums: 'x' accent,
// 'o' normal, 'g' ghost, '.' rest. Chords and melody: 'x' or 'o' strike, '-' hold, '.' rest.
// Bass: 'R' root, 'F' fifth, 'T' third, 'O' octave, 'A' a step below the next bar's root.
struct DrumPart {
    int key;  // General MIDI percussion note
    std::string verse;
    std::string chorus;
};

enum class SectionKind { Intro, Verse, Chorus, Outro };

struct Section {
    SectionKind kind;
    int bars;
};

struct Style {
    std::string file;   // under Songs/
    std::string title;  // what the programme calls it
    double bpm;
    int swingTicks;  // how late the off-beat steps fall
    int swingEvery;  // 2: every other sixteenth; 4: the off-beat eighth (a shuffle)
    int drumKit;     // program in the percussion bank
    int chordProgram;
    int bassProgram;
    int leadProgram;
    int padProgram;  // -1: no pad
    int keyRoot;     // pitch class of the melody's scale
    std::vector<int> scale;
    std::vector<std::string> verseChords;  // one a bar, repeated over the section
    std::vector<std::string> chorusChords;
    std::string verseComp, chorusComp;
    std::string verseBass, chorusBass;
    std::string verseMelody, chorusMelody;  // two bars each
    std::vector<DrumPart> drums;
    std::vector<int> fill;  // the last beat of a section, one key a step (0: none)
    int crash;              // on the first beat of a chorus and the outro (0: none)
    int melodyLow, melodyHigh;
    int reverb;  // CC 91
    std::vector<Section> form;
    uint32_t seed;
    std::vector<std::string> colour;  // extra sox effects for the song's sound
};

const std::vector<Style>& SongBook();

}  // namespace radio
