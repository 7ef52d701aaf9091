// A live scene holding a route calculator whose children are waypoints laid out from a table
// of road nodes, so the scene and the reference search see the same roads.
#pragma once

#include <span>
#include <vector>

#include "game/navigation/RoadGraph.h"
#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "platform/core/Runtime.h"
#include "platform/render/LineRenderer.h"

namespace game {

class GpsScene {
public:
    // Child i stands at nodes[i].position with the node's links; the calculator has
    // started once the constructor returns.
    explicit GpsScene(std::span<const RoadNode> nodes);

    // One frame: starts what is new, runs the deferred destroys.
    void Frame();

    Waypoint& At(WaypointId id) const { return *waypoints[static_cast<std::size_t>(id)]; }
    // Child indices of a route's waypoints, in the route's order.
    std::vector<WaypointId> Ids(std::span<Waypoint* const> route) const;
    // Line renderers of every object still alive.
    std::vector<platform::LineRenderer*> Lines() const;

    platform::Runtime runtime{{.layerFile = LONGHAUL_SOURCE_DIR "/content/layers.json"}};
    RouteCalculator* calculator = nullptr;
    platform::SceneObject* marker = nullptr;
    std::vector<Waypoint*> waypoints;
};

}  // namespace game
