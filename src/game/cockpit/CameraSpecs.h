// The camera mounts a truck or trailer offers the rig, one entry per view, and its cabin
// models that the cab view swaps.
#pragma once

#include <vector>

#include "CameraInfo.h"
#include "game/core/VehicleCameraType.h"
#include "platform/core/Component.h"

namespace game {

class CameraSpecs : public platform::Component {
public:
    platform::Ref<platform::SceneObject> cabinExternal;
    platform::Ref<platform::SceneObject> cabinInternal;
    // Indexed by VehicleCameraType.
    std::vector<CameraInfo> listOfCamerasInfo;

    // The entry at that index, or null when the list is too short.
    const CameraInfo* Info(int index) const;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
