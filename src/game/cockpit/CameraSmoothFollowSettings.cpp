// Reflection of the chase tuning record.
#include "CameraSmoothFollowSettings.h"

#include "platform/core/Reflection.h"

namespace game {

// Registers the chase view's tuning record with reflection, tying each value's name to its member.
LONGHAUL_REGISTER_RECORD(CameraSmoothFollowSettings) {
    // The names are plain strings that the compiler does not check against the members, so a
    // misspelt one would still build.
    type.Field("distance", &CameraSmoothFollowSettings::distance)
        .Field("height", &CameraSmoothFollowSettings::height)
        .Field("viewHeightRatio", &CameraSmoothFollowSettings::viewHeightRatio)
        .Field("heightDamping", &CameraSmoothFollowSettings::heightDamping)
        .Field("rotationDamping", &CameraSmoothFollowSettings::rotationDamping)
        .Field("followVelocity", &CameraSmoothFollowSettings::followVelocity)
        .Field("velocityDamping", &CameraSmoothFollowSettings::velocityDamping);
}

}  // namespace game
