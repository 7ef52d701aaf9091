// The player's control values, fed by the game's on-screen controls each frame and copied by
// every vehicle that the player drives.
#pragma once

namespace platform {

struct VehiclePlayerInput {
    static float throttle;   // 0 to 1
    static float brake;      // 0 to 1
    static float steer;      // buttons plus on-screen wheel, -1 to 1; tilt is added by the vehicle
    static float handbrake;  // 0 to 1
    static float boost;      // engine torque multiplier, 1 to 2.5
    // The driving bot sets the values: the player's controls leave them alone, whichever of
    // the two runs later in the frame.
    static bool heldByBot;

    static void Reset();
};

}  // namespace platform
