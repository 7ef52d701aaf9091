// A bus stop by the road: shows its sign when buses stop here, and knows the GPS waypoint
// beside it (the waypoint whose busStop names this object).
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class Waypoint;

class BusStop : public platform::Behaviour {
public:
    std::string busStopName = "Bus Stop";
    platform::Ref<Waypoint> waypointParent;
    platform::Ref<platform::SceneObject> stopSign;
    bool stopHere = false;
    bool stopDone = false;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
