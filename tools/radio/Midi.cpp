// Event ordering and the file's byte layout (header chunk, one track, delta times).
#include "Midi.h"

#include <algorithm>
#include <cmath>

namespace radio {
namespace {

// Collects timed MIDI messages in whatever order the caller adds them and serialises them as a
// single-track file. Every public adder ends in Add, which stores raw bytes with a tick and a
// rank; Bytes sorts a copy on those two and converts absolute ticks to deltas. Scores can
// therefore be written part by part, and Bytes may be called repeatedly.
uint8_t Clamp7(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 127)); }

// Emits seven bits a byte, most significant group first, with the high bit set on all but the
// last. 200 splits into 0x48 and 0x01 and is written as 0x81 0x48.
void PutVariableLength(std::string& out, uint32_t value) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n-- > 0) out.push_back(static_cast<char>(groups[n] | (n > 0 ? 0x80 : 0)));
}

void PutBigEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void MidiScore::Add(int tick, int order, std::vector<uint8_t> bytes) {
    events_.push_back({std::max(tick, 0), order, std::move(bytes)});
}

void MidiScore::Tempo(int tick, double beatsPerMinute) {
    // The tempo event stores microseconds per quarter note in three bytes: 120 beats a minute
    // gives 500000, or 07 A1 20.
    const auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / beatsPerMinute));
    Add(tick, 1,
        {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
         static_cast<uint8_t>(micros)});
}

void MidiScore::Program(int channel, int program, int bank) {
    const auto status = static_cast<uint8_t>(channel & 0x0F);
    // The bank select must precede the program change. Both share tick and rank, so their
    // insertion order decides.
    Add(0, 1, {static_cast<uint8_t>(0xB0 | status), 0x00, Clamp7(bank)});
    Add(0, 1, {static_cast<uint8_t>(0xC0 | status), Clamp7(program)});
}

void MidiScore::Control(int tick, int channel, int controller, int value) {
    Add(tick, 1,
        {static_cast<uint8_t>(0xB0 | (channel & 0x0F)), Clamp7(controller), Clamp7(value)});
}

void MidiScore::Note(int tick, int channel, int key, int velocity, int length) {
    if (length <= 0 || key < 0 || key > 127) return;
    const auto status = static_cast<uint8_t>(channel & 0x0F);
    // A note-on with velocity 0 means note-off in MIDI, hence the floor of 1.
    Add(tick, 2, {static_cast<uint8_t>(0x90 | status), Clamp7(key), Clamp7(std::max(velocity, 1))});
    // Rank 0 puts the release ahead of a new strike of the same key at the same tick; otherwise
    // the release would cut the new note short.
    Add(tick + length, 0, {static_cast<uint8_t>(0x80 | status), Clamp7(key), 0});
}

void MidiScore::EndAt(int tick) { end_ = std::max(end_, tick); }

int MidiScore::LastTick() const {
    int last = end_;
    for (const Event& e : events_) last = std::max(last, e.tick);
    return last;
}

std::vector<MidiScore::NoteOn> MidiScore::NotesOn() const {
    std::vector<NoteOn> notes;
    for (const Event& e : events_) {
        if ((e.bytes[0] & 0xF0) == 0x90) notes.push_back({e.tick, e.bytes[0] & 0x0F, e.bytes[1]});
    }
    return notes;
}

std::string MidiScore::Bytes() const {
    std::vector<Event> sorted = events_;
    // Stability matters: events with equal tick and rank keep the order in which they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string track;
    int now = 0;
    for (const Event& e : sorted) {
        PutVariableLength(track, static_cast<uint32_t>(e.tick - now));
        now = e.tick;
        track.append(e.bytes.begin(), e.bytes.end());
    }
    PutVariableLength(track, static_cast<uint32_t>(std::max(LastTick() - now, 0)));
    // The explicit length keeps the final zero byte, which would otherwise end the string early.
    track.append("\xFF\x2F\x00", 3);

    std::string file = "MThd";
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 0, 2);  // format 0: one track
    PutBigEndian(file, 1, 2);
    PutBigEndian(file, kTicksPerQuarter, 2);
    file += "MTrk";
    PutBigEndian(file, static_cast<uint32_t>(track.size()), 4);
    return file + track;
}

}  // namespace radio
