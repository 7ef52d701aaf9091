// A readout of the on-screen steering wheel: its input, its angle and whether it is held.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

class SteeringWheel;

class DebugInfo : public platform::Behaviour {
public:
    platform::Ref<platform::Text> debugText;
    platform::Ref<SteeringWheel> steeringWheelController;

    void Update() override;

    static std::string Describe(const SteeringWheel& wheel);
};

}  // namespace game
