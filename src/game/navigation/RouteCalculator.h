// The driving scene's GPS: the road graph of its child waypoints, route requests from the
// truck, and the route line on the minimap with the destination marker.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "NearestWaypointIndex.h"
#include "RoadGraph.h"
#include "RouteSearch.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"

namespace game {

class Waypoint;

class RouteCalculator : public platform::Behaviour {
public:
    // Length of the route last drawn through the waypoints' real positions, world units.
    static inline float totalDistance = 0.0f;
    // The live calculator; every static operation works on it and does nothing without it.
    static inline platform::Ref<RouteCalculator> instance;

    platform::Material material;
    platform::Ref<platform::SceneObject> destinationMapIcon;
    platform::Ref<platform::SceneObject> routeLineObject;

    void Awake() override;
    // Builds the graph once from the children in child order: waypoints added or relinked
    // later are not seen, and their positions are taken as they stand now.
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    // Destination first, start last; empty when `finish` cannot be reached from `start`.
    static std::vector<Waypoint*> ShortestPath(const Waypoint& start, const Waypoint& finish);
    // The waypoint nearest to `position` that is not in `deadStarts`, the earlier child
    // among equal distances; null when none is left.
    static Waypoint* GetNearestWaypoint(platform::Vec3 position,
                                        std::span<const Waypoint* const> deadStarts);
    // The route a request draws: from the waypoint nearest to `truckPosition` from which
    // `destination` can be reached; empty when no waypoint reaches it.
    static std::vector<Waypoint*> PlanRoute(platform::Vec3 truckPosition,
                                            const Waypoint& destination);
    // The route request of the driving scene: plans and draws the route; with no route
    // the old line goes and false is returned.
    static bool RequestRoute(platform::Vec3 truckPosition, const Waypoint& destination);

    // Replaces the route line by one through `route` (destination first) and sets
    // totalDistance; an empty route leaves no line and a distance of 0.
    static void DrawPath(std::span<Waypoint* const> route);
    // Removes the route line; the distance and the marker stay.
    static void HidePath();
    // The drawn route's points from the start to the destination; empty with no line.
    static std::span<const platform::Vec3> Route();

    static constexpr float kLineWidth = 10.0f;
    static constexpr float kLineHeight = -80.0f;
    static constexpr float kMarkerHeight = -70.0f;

private:
    WaypointId IdOf(const Waypoint& waypoint) const;
    std::vector<Waypoint*> ToWaypoints(std::span<const WaypointId> route) const;
    void Draw(std::span<Waypoint* const> route);
    void RemoveLine();

    std::vector<platform::Vec3> route_;           // start first
    std::vector<platform::Ref<Waypoint>> nodes_;  // by id, which is the child order
    std::unordered_map<const Waypoint*, WaypointId> ids_;
    RoadGraph graph_;
    NearestWaypointIndex nearest_;
    RouteSearch search_;
};

}  // namespace game
