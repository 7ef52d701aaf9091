// The console's widget commands: click, toggle and slider, as a player's finger does them.
#pragma once

namespace platform {

class Console;

void AddUiCommands(Console& console);

}  // namespace platform
