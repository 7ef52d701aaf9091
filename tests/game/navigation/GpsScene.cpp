// Builds the calculator, its waypoints and the destination marker in a fresh scene.
#include "GpsScene.h"

#include <algorithm>
#include <string>

namespace game {

// Turns a table of road nodes into live waypoints under one calculator, keeping table order so
// that a node's index is also its waypoint's id. Ids relies on that order to translate a route
// back into indices. The links and the marker are set before the closing Frame, in which the
// calculator starts.
GpsScene::GpsScene(std::span<const RoadNode> nodes) {
    runtime.NewScene("Gps");
    platform::SceneObject& root = runtime.CreateObject("Route Calculator");
    calculator = &root.AddComponent<RouteCalculator>();
    calculator->material.color = {1.0f, 0.5f, 0.0f, 1.0f};
    marker = &runtime.CreateObject("Destination Marker");
    calculator->destinationMapIcon = marker;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        platform::SceneObject& child = root.CreateChild("Waypoint " + std::to_string(i));
        child.transform.localPosition = nodes[i].position;
        waypoints.push_back(&child.AddComponent<Waypoint>());
    }
    // Linking needs a second pass, because a node may point to one further down the table whose
    // waypoint does not exist during the first.
    const auto link = [this](WaypointId id) { return id == kNoWaypoint ? nullptr : &At(id); };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        waypoints[i]->next = link(nodes[i].next);
        waypoints[i]->left = link(nodes[i].left);
        waypoints[i]->right = link(nodes[i].right);
    }
    Frame();
}

void GpsScene::Frame() { runtime.Tick(1.0 / 60.0); }

std::vector<WaypointId> GpsScene::Ids(std::span<Waypoint* const> route) const {
    std::vector<WaypointId> ids;
    for (Waypoint* waypoint : route) {
        // A pointer that is not among the scene's waypoints, null included, becomes kNoWaypoint
        // and keeps its place in the result.
        const auto found = std::find(waypoints.begin(), waypoints.end(), waypoint);
        ids.push_back(found == waypoints.end()
                          ? kNoWaypoint
                          : static_cast<WaypointId>(found - waypoints.begin()));
    }
    return ids;
}

std::vector<platform::LineRenderer*> GpsScene::Lines() const {
    return runtime.FindObjectsOfType<platform::LineRenderer>();
}

}  // namespace game
