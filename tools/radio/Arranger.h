// Turns a song book entry into a MIDI score: sections, drums with fills, bass, comping,
// a pad and a melody built from a two-bar motif, and a fade over the outro.
#pragma once

#include "Midi.h"
#include "SongBook.h"

namespace radio {

// Channels of the score, for tests and the mix.
enum Channel { kChords = 0, kBass = 1, kLead = 2, kPad = 3, kDrums = 9 };

constexpr int kStepTicks = kTicksPerQuarter / 4;
constexpr int kBarTicks = 16 * kStepTicks;

MidiScore Arrange(const Style& style);
// Seconds from the first beat to the end of the outro, without the reverb's tail.
double FormSeconds(const Style& style);

}  // namespace radio
