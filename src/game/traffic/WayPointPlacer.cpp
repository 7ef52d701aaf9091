// The authoring aid's path and reflection.
#include "WayPointPlacer.h"

#include "NPCPath.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

// Looks the path up on the component's own object at every call and keeps no copy, so a path added
// or removed later is noticed.
NPCPath* WayPointPlacer::GetNPCPath() const { return Owner().GetComponent<NPCPath>(); }

LONGHAUL_REGISTER_TYPE(WayPointPlacer) {
    type.Base<platform::Behaviour>()
        .Field("wayPointTemplate", &WayPointPlacer::wayPointTemplate)
        .Field("minimalWaypointDistance", &WayPointPlacer::minimalWaypointDistance)
        .Field("zOffset", &WayPointPlacer::zOffset)
        .Field("place", &WayPointPlacer::place)
        .Field("lastPosition", &WayPointPlacer::lastPosition);
}

}  // namespace game
