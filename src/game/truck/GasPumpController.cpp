// Registration of the gas-pump panel, so scenes can place it and point at it.
#include "GasPumpController.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(GasPumpController) { type.Base<platform::Behaviour>(); }

}  // namespace game
