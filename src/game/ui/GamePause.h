// The game's pause as the panels that stop the drive use it: the clock and the sound together.
#pragma once

namespace game {

class GamePause {
public:
    GamePause() = delete;

    // Time scale 0 (timers and physics stand still) and the master volume 0.
    static void Pause();
    // The game's running time scale and full master volume again.
    static void Resume();
};

}  // namespace game
