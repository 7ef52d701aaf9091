// The camera mounts and aim points of a truck, one per view of the camera rig, and the
// CameraSpecs component that lists them in view order.
#pragma once

#include "PrefabParts.h"
#include "TruckLayout.h"

namespace game {

class CameraMounts {
public:
    CameraMounts(const TruckModel& model, const TruckLayout& layout, Vec driverEye);

    // The group of mount objects, to hang under the truck root.
    Json Points() const;
    Json Specs() const;

private:
    struct View {
        const char* id;
        Vec position;
        Vec euler;
        float fieldOfView;
    };
    std::vector<View> views_;
    float chaseDistance_ = 0;
    float chaseHeight_ = 0;
};

}  // namespace game
