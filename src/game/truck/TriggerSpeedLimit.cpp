// Registration of the speed-limit zone, so the city can place it.
#include "TriggerSpeedLimit.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(TriggerSpeedLimit) {
    type.Base<platform::Behaviour>()
        .Field("speedLimit", &TriggerSpeedLimit::speedLimit)
        .Field("textCurrentSpeedLimit", &TriggerSpeedLimit::textCurrentSpeedLimit);
}

}  // namespace game
