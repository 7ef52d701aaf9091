// The GPS road network as a compact directed graph of waypoints, indexed in child order.
#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "CompressedRows.h"
#include "WaypointId.h"

namespace game {

// One waypoint as the scene describes it: where it stands and where its lanes lead.
struct RoadNode {
    glm::vec3 position{0.0f};
    WaypointId next = kNoWaypoint;
    WaypointId left = kNoWaypoint;
    WaypointId right = kNoWaypoint;
};

class RoadGraph {
public:
    RoadGraph() = default;
    // Links that name no node of the graph are dropped, and a repeated link is kept once,
    // so successors always name distinct nodes.
    explicit RoadGraph(std::span<const RoadNode> nodes);

    std::size_t Size() const { return positions_.size(); }
    bool Contains(WaypointId id) const {
        return id >= 0 && static_cast<std::size_t>(id) < positions_.size();
    }

    glm::vec3 Position(WaypointId id) const { return positions_[Index(id)]; }
    std::span<const glm::vec3> Positions() const { return positions_; }

    // In the order next, left, right: the order a search must expand them in.
    std::span<const WaypointId> Successors(WaypointId id) const {
        return successors_.Row(Index(id));
    }
    // Every node that links to this one, by ascending id.
    std::span<const WaypointId> Predecessors(WaypointId id) const {
        return predecessors_.Row(Index(id));
    }

private:
    static std::size_t Index(WaypointId id) { return static_cast<std::size_t>(id); }

    std::vector<glm::vec3> positions_;
    CompressedRows successors_;
    CompressedRows predecessors_;
};

}  // namespace game
