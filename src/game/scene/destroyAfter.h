// Destroys its object once it has lived `destroyTime` seconds of game time.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class destroyAfter : public platform::Behaviour {
public:
    float destroyTime = 5.0f;
    float timer = 0.0f;  // game seconds lived so far

    void Update() override;
};

}  // namespace game
