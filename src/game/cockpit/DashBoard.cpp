// The shared speed values and their reflection, so the console and tests can set them.
#include "DashBoard.h"

#include "platform/core/Reflection.h"

namespace game {

float DashBoard::speedoMeterVelo = 0.0f;
float DashBoard::currentSpeedLimit = 70.0f;

LONGHAUL_REGISTER_TYPE(DashBoard) {
    type.Base<platform::Behaviour>()
        .Static("speedoMeterVelo", &DashBoard::speedoMeterVelo)
        .Static("currentSpeedLimit", &DashBoard::currentSpeedLimit);
}

}  // namespace game
