// Registration of the gas station's volume, so the city can place it.
#include "RefuelController.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(RefuelController) {
    type.Base<platform::Behaviour>().Field("meshRenderer", &RefuelController::meshRenderer);
}

}  // namespace game
