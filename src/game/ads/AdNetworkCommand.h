// The console command `adnet [NETWORK=FILL ...]`: tells the simulated ad networks how to answer
// their next requests (ready, empty, fail, slow:SECONDS) and prints what each does.
#pragma once

namespace platform {
class Console;
}

namespace game {

void AddAdNetworkCommand(platform::Console& console);

}  // namespace game
