// Turns the store's camera pivot slowly about the vertical, so the camera orbits the truck
// on show; the store resets the pivot on every browse and the turn goes on from there.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class StoreTurntable : public platform::Behaviour {
public:
    float degreesPerSecond = 8.0f;  // of game time

    void Update() override;
};

}  // namespace game
