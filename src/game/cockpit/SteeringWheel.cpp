// Registration of the on-screen wheel, so scenes can place it and point at it.
#include "SteeringWheel.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(SteeringWheel) { type.Base<platform::Behaviour>(); }

}  // namespace game
