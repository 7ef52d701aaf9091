// Reflection of the chopper view's state record.
#include "CameraChopperFollowSettings.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_RECORD(CameraChopperFollowSettings) {
    type.Field("cameraContainer", &CameraChopperFollowSettings::cameraContainer)
        .Field("positionVariation", &CameraChopperFollowSettings::positionVariation);
}

}  // namespace game
