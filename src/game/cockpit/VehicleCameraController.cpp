// Registration of the camera rig, so scenes can place it and point at it.
#include "VehicleCameraController.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(VehicleCameraController) { type.Base<platform::Behaviour>(); }

}  // namespace game
