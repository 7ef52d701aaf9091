// Watches the player's trailer every physics step while the bot drives, for the scenario scripts:
// the widest gap opened between its drawbar eye and the truck's hitch, how far it leaned, and how
// high its wheels climbed off the street (a kerb stands 0.13 m).
#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace game {

class TrailerWatch : public platform::Behaviour {
public:
    // Since the last Reset, over every step watched with a trailer coupled.
    static float worstGap;   // m between the eye and the hitch
    static float worstLean;  // degrees of the trailer's up from the world's
    static float worstLift;  // m from the street (height 0) to the lowest point of a wheel
    static int watchedSteps;

    static void Reset();
    // Of the trailer now; -1 without a trailer (or without its eye or the truck's hitch).
    static float Gap();
    static float Lean();
    static float WheelLift();

    void FixedUpdate() override;
};

}  // namespace game
