// Runs a content tool (sox, espeak-ng, fluidsynth, oggenc) with an argument vector, no shell.
#pragma once

#include <string>
#include <vector>

namespace tools {

// Runs `program args...` and waits; false (with a line on stderr naming `caller`) when it
// cannot start or exits with a failure.
bool RunProgram(const std::string& caller, const std::string& program,
                const std::vector<std::string>& args);

}  // namespace tools
