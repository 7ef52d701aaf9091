// The stop's sign and its link to the road graph.
#include "BusStop.h"

#include "RoadNodes.h"
#include "game/navigation/Waypoint.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace game {

void BusStop::Start() {
    if (platform::SceneObject* sign = stopSign.Get()) sign->SetActive(stopHere);
    platform::Runtime* runtime = platform::Runtime::Current();
    if (waypointParent || !runtime) return;
    // The road graph sits below the traffic and knows no bus stops: the stop finds its node.
    for (const platform::Ref<Waypoint>& node : RoadNodes::All(*runtime)) {
        if (node && node->busStop.Get() == &Owner()) {
            waypointParent = node;
            return;
        }
    }
}

LONGHAUL_REGISTER_TYPE(BusStop) {
    type.Base<platform::Behaviour>()
        .Field("busStopName", &BusStop::busStopName)
        .Field("waypointParent", &BusStop::waypointParent)
        .Field("stopSign", &BusStop::stopSign)
        .Field("stopHere", &BusStop::stopHere)
        .Field("stopDone", &BusStop::stopDone);
}

}  // namespace game
