// Finds the waypoint nearest to a point through a uniform grid, with the same answer as a
// scan of every waypoint in child order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "CompressedRows.h"
#include "WaypointId.h"

namespace game {

class NearestWaypointIndex {
public:
    NearestWaypointIndex() = default;
    explicit NearestWaypointIndex(std::span<const glm::vec3> positions);

    // The waypoint with the smallest straight-line distance (3D, single precision), the
    // lowest id among equal distances; kNoWaypoint when there is none. A distance that is
    // not below the largest finite float never counts, as in the plain scan.
    WaypointId Nearest(glm::vec3 from) const;
    // The same among waypoints whose entry in `allowed` is non-zero; ids past the end of
    // `allowed` are not allowed.
    WaypointId Nearest(glm::vec3 from, std::span<const std::uint8_t> allowed) const;

    // The distance both the grid and the plain scan compare.
    static float Distance(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b); }

private:
    template <typename Allowed>
    WaypointId Search(glm::vec3 from, const Allowed& allowed) const;
    int CellColumn(double x) const;
    int CellRow(double z) const;

    std::vector<glm::vec3> positions_;
    // The grid spans the waypoints on the ground plane (x, z); each cell lists its ids in
    // ascending order.
    double originX_ = 0.0;
    double originZ_ = 0.0;
    double cellSize_ = 1.0;
    double slack_ = 0.0;
    int columns_ = 0;
    int rows_ = 0;
    CompressedRows cells_;
};

}  // namespace game
