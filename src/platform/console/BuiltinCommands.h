// The console's own commands, in groups: running the game, values, input, objects and tools.
#pragma once

namespace platform {

class Console;

// scene, frames, run, clock, app, seed
void AddRunCommands(Console& console);
// get, set, call, let, expect, until, pref
void AddValueCommands(Console& console);
// key, tilt, axis, pointer
void AddInputCommands(Console& console);
// move, dump, print, screenshot, help
void AddObjectCommands(Console& console);

}  // namespace platform
