// The zone's reflected speed.
#include "BrakeZone.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(BrakeZone) {
    type.Base<platform::Behaviour>().Field("targetSpeed", &BrakeZone::targetSpeed);
}

}  // namespace game
