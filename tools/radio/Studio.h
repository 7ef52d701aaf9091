// The radio's production line: MIDI to FluidSynth, text to espeak-ng, then sox and oggenc.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "Announcer.h"
#include "SongBook.h"

namespace radio {

struct Studio {
    std::filesystem::path out;      // Songs/, En/ and Pt/ go in here
    std::filesystem::path scratch;  // intermediate files, removed by the caller
    std::string soundfont;

    bool MakeJingle();  // before any ident
    bool MakeSong(const Style& style, uint32_t serial);
    bool MakeLocution(const Programme& programme, std::size_t index, uint32_t serial);
};

}  // namespace radio
