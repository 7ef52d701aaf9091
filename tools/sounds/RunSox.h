// Runs the sox command with an argument vector (no shell in between).
#pragma once

#include <string>
#include <vector>

namespace sounds {

// Runs `sox args...` and waits; false (with a line on stderr) when it cannot start or fails.
bool RunSox(const std::vector<std::string>& args);

}  // namespace sounds
