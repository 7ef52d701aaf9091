// The station's spoken lines in each language and the voice that reads them.
#pragma once

#include <string>
#include <vector>

namespace radio {

struct Line {
    std::string text;
    bool ident;  // the station's name: read over the jingle
};

struct Programme {
    std::string folder;  // under the radio's folder: "En", "Pt"
    std::string voice;   // espeak-ng voice name
    int wordsPerMinute;
    int pitch;  // espeak-ng 0 … 99
    std::vector<Line> lines;
};

const std::vector<Programme>& Programmes();

}  // namespace radio
