// Reflection of the orbit tuning record.
#include "CameraOrbitSettings.h"

#include "platform/core/Reflection.h"

namespace game {

// Makes the orbit view's tuning values reachable by name through reflection; it holds no logic and
// changes no value.
LONGHAUL_REGISTER_RECORD(CameraOrbitSettings) {
    // Each string repeats its member's name exactly, so renaming a member means deciding whether
    // data that uses the old name must follow.
    type.Field("distance", &CameraOrbitSettings::distance)
        .Field("horizontalSpeed", &CameraOrbitSettings::horizontalSpeed)
        .Field("verticalSpeed", &CameraOrbitSettings::verticalSpeed)
        .Field("distanceSpeed", &CameraOrbitSettings::distanceSpeed)
        .Field("minVerticalAngle", &CameraOrbitSettings::minVerticalAngle)
        .Field("maxVerticalAngle", &CameraOrbitSettings::maxVerticalAngle)
        .Field("minDistance", &CameraOrbitSettings::minDistance)
        .Field("maxDistance", &CameraOrbitSettings::maxDistance)
        .Field("orbitDamping", &CameraOrbitSettings::orbitDamping)
        .Field("distanceDamping", &CameraOrbitSettings::distanceDamping);
}

}  // namespace game
