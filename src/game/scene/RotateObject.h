// Spins its object about its own axes at a steady rate of game time: wheels, fans, signs.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace game {

class RotateObject : public platform::Behaviour {
public:
    platform::Vec3 axisSpeed{0.0f};  // degrees per second about local x, y and z

    void Update() override;
};

}  // namespace game
