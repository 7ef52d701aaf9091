// A Standard MIDI File (format 0) built from timed events, for FluidSynth to render.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace radio {

constexpr int kTicksPerQuarter = 480;

class MidiScore {
public:
    struct NoteOn {
        int tick;
        int channel;
        int key;
    };

    void Tempo(int tick, double beatsPerMinute);
    void Program(int channel, int program, int bank = 0);
    void Control(int tick, int channel, int controller, int value);
    // A note from `tick` lasting `length` ticks; velocity 1 … 127.
    void Note(int tick, int channel, int key, int velocity, int length);
    // The file ends here even when the last note ends earlier (room for the reverb's tail).
    void EndAt(int tick);

    int LastTick() const;
    std::vector<NoteOn> NotesOn() const;
    std::string Bytes() const;

private:
    struct Event {
        int tick;
        int order;  // at one tick: note-offs, then set-up, then note-ons
        std::vector<uint8_t> bytes;
    };
    void Add(int tick, int order, std::vector<uint8_t> bytes);

    std::vector<Event> events_;
    int end_ = 0;
};

}  // namespace radio
