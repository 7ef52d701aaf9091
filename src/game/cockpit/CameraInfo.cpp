// Reflection of a view's camera record, so truck prefabs can fill it.
#include "CameraInfo.h"

#include "platform/core/Reflection.h"

namespace game {

// Lists the fields of a view's camera record by name for reflection, so that data can fill them
// without code that knows the record.
LONGHAUL_REGISTER_RECORD(CameraInfo) {
    // Field of view, distance and height each come with a Trailer twin registered under its own
    // name; a new member needs an entry here to be reachable by name.
    type.Field("fieldOfView", &CameraInfo::fieldOfView)
        .Field("fieldOfViewTrailer", &CameraInfo::fieldOfViewTrailer)
        .Field("distance", &CameraInfo::distance)
        .Field("distanceTrailer", &CameraInfo::distanceTrailer)
        .Field("height", &CameraInfo::height)
        .Field("heightTrailer", &CameraInfo::heightTrailer)
        .Field("viewHeightRatio", &CameraInfo::viewHeightRatio)
        .Field("heightDamping", &CameraInfo::heightDamping)
        .Field("rotationDamping", &CameraInfo::rotationDamping)
        .Field("velocityDamping", &CameraInfo::velocityDamping)
        .Field("orbitMinDistance", &CameraInfo::orbitMinDistance)
        .Field("orbitMinVerticalAngle", &CameraInfo::orbitMinVerticalAngle)
        .Field("target", &CameraInfo::target);
}

}  // namespace game
