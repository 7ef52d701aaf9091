// Four notes up an A major chord, then the chord on brass with a cymbal swell.
#include "Jingle.h"

namespace radio {

MidiScore Jingle() {
    constexpr int kEighth = kTicksPerQuarter / 2;
    MidiScore score;
    score.Tempo(0, 150);
    score.Program(0, 11);  // vibraphone
    score.Program(1, 61);  // brass section
    score.Program(9, 0, 128);
    score.Control(0, 0, 91, 70);
    score.Control(0, 1, 91, 70);
    const int figure[] = {69, 73, 76, 81};
    for (int i = 0; i < 4; ++i) score.Note(i * kEighth, 0, figure[i], 90 + 6 * i, 3 * kEighth);
    for (int key : {57, 61, 64, 69}) score.Note(4 * kEighth, 1, key, 100, 3 * kEighth);
    score.Note(4 * kEighth, 0, 81, 110, 4 * kEighth);
    score.Note(4 * kEighth, 9, 49, 80, 4 * kEighth);
    score.EndAt(10 * kEighth);
    return score;
}

}  // namespace radio
