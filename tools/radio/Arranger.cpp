// The arrangement rules; every random choice comes from the song's seed.
#include "Arranger.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "Chords.h"

namespace radio {
namespace {

// Turns a Style into a MidiScore by laying its form out as a flat list of bars and letting one
// function per part write the notes. Drums, Comp, Bass and Pad work bar by bar, while Lead needs
// the whole list because its motifs span two bars. FadeOut then lays controller changes over the
// outro. The parts share one Arrangement and its single random generator, so the order of calls
// matters: one draw more or less changes the numbers that later notes get.
constexpr int kCrashTicks = 2 * kTicksPerQuarter;

struct Bar {
    int index;  // from the start of the song
    SectionKind kind;
    int inSection;
    int sectionBars;
    Chord chord;
    Chord next;  // the chord of the bar after, for approach notes
};

struct Arrangement {
    // Held by reference, so the Style must outlive the Arrangement.
    const Style& style;
    MidiScore score;
    std::mt19937 random;

    int Jitter(int spread) {
        // With a spread of 5 the remainder runs 0 … 10 and the result -5 … 5. The standard fixes
        // the sequence of mt19937 but not that of its distributions, so a plain remainder gives
        // the same song with each library.
        return static_cast<int>(random() % static_cast<unsigned>(2 * spread + 1)) - spread;
    }

    int StepTick(const Bar& bar, int step) const {
        int tick = bar.index * kBarTicks + step * kStepTicks;
        // A swingEvery of 4 delays steps 2, 6, 10 and 14; other values delay the odd steps. Step 0
        // is on time either way, so Pad can use the bar's first tick directly.
        const bool late = style.swingEvery == 4 ? step % 4 == 2 : step % 2 == 1;
        return late ? tick + style.swingTicks : tick;
    }

    // Length of the strike at `step` in a '-'-held pattern, in steps.
    static int HeldSteps(const std::string& pattern, int step) {
        // "x--o" gives 3 at step 0. The hold ends with the pattern at the latest.
        int n = 1;
        while (step + n < static_cast<int>(pattern.size()) && pattern[step + n] == '-') ++n;
        return n;
    }
};

// The base loudness of a bar, with chorus and outro sharing the default. A drum 'x' in a chorus
// can reach 104 + 12 + 5 = 121, so there is little room below MIDI's 127.
int Energy(const Bar& bar) {
    switch (bar.kind) {
        case SectionKind::Intro: return 78;
        case SectionKind::Verse: return 92;
        default: return 104;
    }
}

// Splits the sections in two for chords and patterns: the outro uses the chorus material, the
// intro the verse material.
bool IsChorusLike(SectionKind kind) {
    return kind == SectionKind::Chorus || kind == SectionKind::Outro;
}

const std::vector<std::string>& ChordsOf(const Style& s, SectionKind kind) {
    return IsChorusLike(kind) ? s.chorusChords : s.verseChords;
}

std::vector<Bar> Bars(const Style& style) {
    std::vector<Bar> bars;
    int index = 0;
    for (const Section& section : style.form) {
        const auto& names = ChordsOf(style, section.kind);
        for (int i = 0; i < section.bars; ++i) {
            // The chords repeat inside a section and start again with the next one: with four
            // names, bar 4 takes the first again. The list must not be empty, or the remainder
            // divides by zero.
            bars.push_back({index++,
                            section.kind,
                            i,
                            section.bars,
                            ParseChord(names[static_cast<std::size_t>(i) % names.size()]),
                            {}});
        }
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Needs a second pass, because the chord after a section's end comes from the next
        // section.
        bars[i].next = i + 1 < bars.size() ? bars[i + 1].chord : bars[i].chord;
    }
    // The song ends on the home chord.
    if (!bars.empty()) bars.back().chord = ParseChord(style.verseChords.front());
    return bars;
}

bool IsLastBar(const Bar& bar) { return bar.inSection == bar.sectionBars - 1; }

// With an energy of 92, 'x' gives 104, 'o' 84 and 'g' 46. Other marks give 0, which Drums takes as
// silence.
int Velocity(char mark, int energy) {
    switch (mark) {
        case 'x': return energy + 12;
        case 'o': return energy - 8;
        case 'g': return energy / 2;
        default: return 0;
    }
}

void Drums(Arrangement& a, const Bar& bar, bool songEnd) {
    const Style& s = a.style;
    // A fill closes each section but the outro. A fill that is not empty needs four entries, one
    // for each of the steps 12 … 15.
    const bool fill = IsLastBar(bar) && bar.kind != SectionKind::Outro && !s.fill.empty();
    if (songEnd) {
        a.score.Note(a.StepTick(bar, 0), kDrums, 36, 110, kStepTicks);
        if (s.crash) a.score.Note(a.StepTick(bar, 0), kDrums, s.crash, 110, kCrashTicks);
        return;
    }
    for (const DrumPart& part : s.drums) {
        const std::string& pattern = IsChorusLike(bar.kind) ? part.chorus : part.verse;
        // The intro builds up: its first half plays only the kick and the hats.
        if (bar.kind == SectionKind::Intro && bar.inSection < bar.sectionBars / 2 &&
            (part.key == 38 || part.key == 39 || part.key == 37)) {
            // In General MIDI 37, 38 and 39 are side stick, snare and hand clap. An intro of 8
            // bars holds them back for bars 0 … 3.
            continue;
        }
        for (int step = 0; step < static_cast<int>(pattern.size()); ++step) {
            // Leaves the last four steps to the fill; only the bass drum, key 36, plays on beneath
            // it.
            if (fill && step >= 12 && part.key != 36) break;
            const int v = Velocity(pattern[static_cast<std::size_t>(step)], Energy(bar));
            if (v > 0)
                a.score.Note(a.StepTick(bar, step), kDrums, part.key, v + a.Jitter(5), kStepTicks);
        }
    }
    if (fill) {
        for (int i = 0; i < 4; ++i) {
            // A 0 in the fill is a rest. The strikes grow louder: 80, 88, 96, 104.
            const int key = s.fill[static_cast<std::size_t>(i)];
            if (key) a.score.Note(a.StepTick(bar, 12 + i), kDrums, key, 80 + 8 * i, kStepTicks);
        }
    }
    const bool opensSection = bar.inSection == 0 && IsChorusLike(bar.kind);
    if (opensSection && s.crash) {
        a.score.Note(a.StepTick(bar, 0), kDrums, s.crash, 112, kCrashTicks);
    }
}

// Chord tones from C3 up, with the root below G3 so guitars and pianos sit under the lead.
std::vector<int> Voicing(const Chord& chord) {
    // Roots 0 … 7 land on 48 … 55, and 8 … 11 drop an octave to 44 … 47, so neighbouring chords
    // stay close together.
    const int root = 48 + chord.root - (chord.root > 7 ? 12 : 0);
    std::vector<int> keys;
    for (int interval : chord.intervals) keys.push_back(root + interval);
    return keys;
}

void Comp(Arrangement& a, const Bar& bar, bool songEnd) {
    const std::string& pattern = IsChorusLike(bar.kind) ? a.style.chorusComp : a.style.verseComp;
    const std::vector<int> keys = Voicing(bar.chord);
    if (songEnd) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The last chord is rolled upwards, 10 ticks a note, in place of the pattern.
            a.score.Note(a.StepTick(bar, 0) + 10 * static_cast<int>(i), kChords, keys[i], 90,
                         kBarTicks);
        }
        return;
    }
    // The pattern is read without a bounds check, so it needs at least 16 steps.
    for (int step = 0; step < 16; ++step) {
        const char mark = pattern[static_cast<std::size_t>(step)];
        if (mark != 'x' && mark != 'o') continue;
        const int length = Arrangement::HeldSteps(pattern, step) * kStepTicks - 20;
        const int v = Velocity(mark, Energy(bar) - 10);
        // Strummed: each string a little after the one below it.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const int strum = 12 * static_cast<int>(i);
            // Taking the strum off the length makes the strings end together although they start
            // 12 ticks apart.
            a.score.Note(a.StepTick(bar, step) + strum, kChords, keys[i], v + a.Jitter(4),
                         length - strum);
        }
    }
}

void Bass(Arrangement& a, const Bar& bar, bool songEnd) {
    // Folds the root into one octave: E is 4, (4 + 8) % 12 is 0, giving 28; C is 0 and gives 36.
    const int root = 28 + (bar.chord.root + 8) % 12;  // E1 … D#2
    if (songEnd) {
        a.score.Note(a.StepTick(bar, 0), kBass, root, 100, kBarTicks);
        return;
    }
    const std::string& pattern = IsChorusLike(bar.kind) ? a.style.chorusBass : a.style.verseBass;
    const int third = bar.chord.intervals.size() > 1 ? bar.chord.intervals[1] : 4;
    for (int step = 0; step < 16; ++step) {
        int key = 0;
        switch (pattern[static_cast<std::size_t>(step)]) {
            case 'R': key = root; break;
            case 'F': key = root + 7; break;
            // A second interval of 7 is a fifth, so the chord has no third there and a major
            // third, 4, is played.
            case 'T': key = root + (third == 7 ? 4 : third); break;
            case 'O': key = root + 12; break;
            // A semitone below the next bar's root, to lead up into it: before an E that is 27.
            case 'A': key = 28 + (bar.next.root + 8) % 12 - 1; break;
            default: continue;
        }
        const int length = Arrangement::HeldSteps(pattern, step) * kStepTicks - 15;
        a.score.Note(a.StepTick(bar, step), kBass, key, Energy(bar) + a.Jitter(4), length);
    }
}

// A negative program means the style has no pad. The pad doubles the chord an octave above Comp,
// and keeps sounding in the song's last bar.
void Pad(Arrangement& a, const Bar& bar) {
    if (a.style.padProgram < 0 || !IsChorusLike(bar.kind)) return;
    for (int key : Voicing(bar.chord)) {
        a.score.Note(bar.index * kBarTicks, kPad, key + 12, 62, kBarTicks - 10);
    }
}

// The melody moves on scale steps; index 0 is the key's root in the octave of melodyLow.
struct Melody {
    const Style& style;
    int base;

    int Key(int index) const {
        const int n = static_cast<int>(style.scale.size());
        // Rounds down where plain division would round towards zero. With seven scale steps, index
        // -1 gives octave -1 and step 6; octave 0 would read the scale at -1.
        const int octave = (index >= 0 ? index : index - n + 1) / n;
        return base + 12 * octave + style.scale[static_cast<std::size_t>(index - octave * n)];
    }
    bool InChord(int index, const Chord& chord) const {
        // Adding 12 before the second remainder keeps the result in 0 … 11 when the first is
        // negative.
        const int pc = ((Key(index) - chord.root) % 12 + 12) % 12;
        return std::find(chord.intervals.begin(), chord.intervals.end(), pc) !=
                   chord.intervals.end() ||
               pc == 0;
    }
    int NearestChordTone(int index, const Chord& chord) const {
        // Closest steps come first, and up wins over down at the same distance. With no chord tone
        // within three steps the index stays as it was.
        for (int d : {0, 1, -1, 2, -2, 3, -3}) {
            if (InChord(index + d, chord)) return index + d;
        }
        return index;
    }
    // Moves by whole octaves, so the note keeps its place in the scale. melodyHigh should be at
    // least 11 above melodyLow, or the second loop can lift the index past the top again.
    int Clamp(int index) const {
        while (Key(index) > style.melodyHigh) index -= static_cast<int>(style.scale.size());
        while (Key(index) < style.melodyLow) index += static_cast<int>(style.scale.size());
        return index;
    }
};

struct MotifNote {
    int step;    // 0 … 31
    int length;  // steps
    int offset;  // scale steps from the motif's first note
};

std::vector<MotifNote> MakeMotif(Arrangement& a, const std::string& rhythm) {
    std::vector<MotifNote> notes;
    int offset = 0;
    for (int step = 0; step < static_cast<int>(rhythm.size()); ++step) {
        const char mark = rhythm[static_cast<std::size_t>(step)];
        // Both marks only start a note here; how loud it is depends on its place in the bar, in
        // Lead.
        if (mark != 'x' && mark != 'o') continue;
        if (!notes.empty()) {
            // Mostly steps, now and then a leap of a third or a fourth, pulled back to the start.
            static constexpr int kMoves[] = {1, -1, 1, -1, 2, -2, 0, 3, -3, 1};
            offset += kMoves[a.random() % std::size(kMoves)];
            // A pull and not a limit: 4 + 3 is 7 and becomes 5, and later moves may go further.
            // Lead brings the final pitch into range with Clamp.
            if (std::abs(offset) > 4) offset -= offset > 0 ? 2 : -2;
        }
        notes.push_back({step, Arrangement::HeldSteps(rhythm, step), offset});
    }
    return notes;
}

// Walks the list a section at a time and writes verses and choruses in cells of two bars. It
// relies on Bars keeping a section's bars together, as it jumps ahead by sectionBars.
void Lead(Arrangement& a, const std::vector<Bar>& bars) {
    const Style& s = a.style;
    // Finds the nearest root at or below melodyLow: with a low of 60 and a keyRoot of 9, 51 % 12
    // is 3 and the base is 57.
    const Melody melody{s, s.melodyLow - ((s.melodyLow - s.keyRoot) % 12 + 12) % 12};
    std::size_t first = 0;
    while (first < bars.size()) {
        const Bar& opening = bars[first];
        const std::size_t count = static_cast<std::size_t>(opening.sectionBars);
        if (opening.kind == SectionKind::Verse || opening.kind == SectionKind::Chorus) {
            const bool chorus = opening.kind == SectionKind::Chorus;
            const std::vector<MotifNote> motif =
                MakeMotif(a, chorus ? s.chorusMelody : s.verseMelody);
            // The same rhythm drawn a second time: the timing matches the motif, the moves are its
            // own.
            const std::vector<MotifNote> answer =
                MakeMotif(a, chorus ? s.chorusMelody : s.verseMelody);
            // In a seven-note scale index 7 is the root an octave above the base. A chorus starts
            // four steps over it, a verse one.
            int start = melody.Clamp(chorus ? 7 + 4 : 7 + 1);
            for (std::size_t cell = 0; 2 * cell < count; ++cell) {
                const bool cadence = 2 * cell + 2 >= count;
                // Call, answer, call again, and a last cell that comes home to the root.
                const std::vector<MotifNote>& notes = cell % 2 == 1 ? answer : motif;
                for (std::size_t n = 0; n < notes.size(); ++n) {
                    const MotifNote& note = notes[n];
                    const std::size_t barIndex =
                        first + 2 * cell + static_cast<std::size_t>(note.step / 16);
                    // A section of 5 bars leaves one bar for its last cell, and notes from step 16
                    // on are dropped.
                    if (barIndex >= first + count) break;
                    const Bar& bar = bars[barIndex];
                    int index = start + note.offset;
                    // Steps 0, 8, 16 and 24 are moved to a chord tone and played 6 louder; between
                    // them the tune may pass through other scale notes.
                    const bool strong = note.step % 8 == 0;
                    if (strong) index = melody.NearestChordTone(index, bar.chord);
                    int length = note.length;
                    if (cadence && n + 1 == notes.size()) {
                        // The closing note ignores the motif's offset and takes the chord tone
                        // nearest the cell's start. It holds to the end of the cell: from step 24,
                        // 8 steps.
                        index = melody.NearestChordTone(start, bar.chord);
                        length = 32 - note.step;
                    }
                    index = melody.Clamp(index);
                    const int v = Energy(bar) + (strong ? 6 : 0) + a.Jitter(6);
                    a.score.Note(a.StepTick(bar, note.step % 16), kLead, melody.Key(index), v,
                                 length * kStepTicks - 25);
                }
                // The next cell starts two scale steps higher after a call and one lower after an
                // answer, moved to a tone of this cell's first chord.
                start = melody.Clamp(melody.NearestChordTone(start + (cell % 2 == 0 ? 2 : -1),
                                                             bars[first + 2 * cell].chord));
            }
        }
        first += count;
    }
}

// Expression eases every channel down over the outro, an eighth at a time.
void FadeOut(Arrangement& a, const std::vector<Bar>& bars) {
    auto outro = std::find_if(bars.begin(), bars.end(),
                              [](const Bar& b) { return b.kind == SectionKind::Outro; });
    if (outro == bars.end()) return;
    const int from = outro->index * kBarTicks;
    // The fade runs from the first outro bar to the end of the song, whatever sections follow.
    const int to = (bars.back().index + 1) * kBarTicks;
    for (int tick = from; tick <= to; tick += 2 * kStepTicks) {
        const double left = 1.0 - static_cast<double>(tick - from) / (to - from);
        // Falls from 127 towards 30, with 78 halfway. Controller 11, expression, works on top of
        // the channel volume, so the balance between the parts is kept.
        const int value = static_cast<int>(30 + 97 * left);
        for (int channel : {kChords, kBass, kLead, kPad, kDrums}) {
            a.score.Control(tick, channel, 11, value);
        }
    }
}

}  // namespace

// Counts four beats a bar: 80 bars at 120 beats a minute are 160 seconds. The extra bar that
// Arrange adds at the end is not included.
double FormSeconds(const Style& style) {
    int bars = 0;
    for (const Section& section : style.form) bars += section.bars;
    return bars * 4 * 60.0 / style.bpm;
}

MidiScore Arrange(const Style& style) {
    Arrangement a{style, {}, std::mt19937(style.seed)};
    a.score.Tempo(0, style.bpm);
    a.score.Program(kChords, style.chordProgram);
    a.score.Program(kBass, style.bassProgram);
    a.score.Program(kLead, style.leadProgram);
    if (style.padProgram >= 0) a.score.Program(kPad, style.padProgram);
    a.score.Program(kDrums, style.drumKit, 128);
    const int pans[][2] = {{kChords, 44}, {kBass, 64}, {kLead, 78}, {kPad, 64}, {kDrums, 64}};
    const int volumes[][2] = {{kChords, 92}, {kBass, 104}, {kLead, 100}, {kPad, 70}, {kDrums, 108}};
    // Controller 10 is pan with 64 in the middle, so the chords sit to the left and the lead to
    // the right; 7 is channel volume.
    for (const auto& [channel, pan] : pans) a.score.Control(0, channel, 10, pan);
    for (const auto& [channel, volume] : volumes) a.score.Control(0, channel, 7, volume);
    for (int channel : {kChords, kBass, kLead, kPad, kDrums}) {
        a.score.Control(0, channel, 91, style.reverb);
        // Expression starts fully open, and FadeOut lowers it later.
        a.score.Control(0, channel, 11, 127);
    }

    const std::vector<Bar> bars = Bars(style);
    for (const Bar& bar : bars) {
        // Compares addresses, so the loop must go over references into the list and not copies.
        const bool songEnd = &bar == &bars.back();
        Drums(a, bar, songEnd);
        Comp(a, bar, songEnd);
        Bass(a, bar, songEnd);
        Pad(a, bar);
    }
    Lead(a, bars);
    FadeOut(a, bars);
    // The extra bar gives the last notes time to die away. A form without bars still gives a valid
    // score, with the setup and one silent bar.
    a.score.EndAt((static_cast<int>(bars.size()) + 1) * kBarTicks);
    return a.score;
}

}  // namespace radio
