// sox for the sound recipes, through the tools' shared program runner.
#include "RunSox.h"

#include "RunProgram.h"

namespace sounds {

bool RunSox(const std::vector<std::string>& args) {
    return tools::RunProgram("longhaul_soundgen", "sox", args);
}

}  // namespace sounds
