// The game's synthesised sounds: each a few sox runs writing scratch parts, then a final mix.
#pragma once

#include <string>
#include <vector>

namespace sounds {

// The arguments of one sox run; an argument ending in ".wav" names a file in the output folder.
using SoxRun = std::vector<std::string>;

struct SoundRecipe {
    std::string file;                  // what the last run writes
    std::vector<SoxRun> runs;          // in order; the last one writes `file`
    std::vector<std::string> scratch;  // parts the earlier runs write, removed at the end
};

const std::vector<SoundRecipe>& Catalogue();

}  // namespace sounds
