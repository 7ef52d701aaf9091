// Sets up the runtime, the settings store and the log, then runs the chosen backend.
#pragma once

#include "LaunchOptions.h"

namespace longhaul {

int RunGame(const LaunchOptions& options, const char* executable);

}  // namespace longhaul
