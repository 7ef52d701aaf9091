// What the console's `move` does to physics: a placed body starts at rest.
#pragma once

namespace platform {

class Console;

void AddPhysicsHooks(Console& console);

}  // namespace platform
