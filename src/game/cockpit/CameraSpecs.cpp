// Lookup of a truck's per-view camera entries, and their reflection for prefabs.
#include "CameraSpecs.h"

#include "platform/core/Reflection.h"

namespace game {

const CameraInfo* CameraSpecs::Info(int index) const {
    if (index < 0 || index >= static_cast<int>(listOfCamerasInfo.size())) return nullptr;
    return &listOfCamerasInfo[static_cast<std::size_t>(index)];
}

LONGHAUL_REGISTER_TYPE(CameraSpecs) {
    type.Base<platform::Component>()
        .Field("cabinExternal", &CameraSpecs::cabinExternal)
        .Field("cabinInternal", &CameraSpecs::cabinInternal)
        .Field("listOfCamerasInfo", &CameraSpecs::listOfCamerasInfo);
}

}  // namespace game
