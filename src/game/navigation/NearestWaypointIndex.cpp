// Uniform-grid nearest-waypoint query, searched in square rings around the query's cell.
#include "NearestWaypointIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

bool IsFinite(glm::vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

int ClampedCell(double offset, double cellSize, int count) {
    const double cell = std::floor(offset / cellSize);
    return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(count - 1)));
}

}  // namespace

NearestWaypointIndex::NearestWaypointIndex(std::span<const glm::vec3> positions)
    : positions_(positions.begin(), positions.end()) {
    // A waypoint with a non-finite coordinate is at an infinite or undefined distance from
    // everything, so it can never be the nearest and stays out of the grid.
    std::vector<WaypointId> indexed;
    double minX = 0.0, maxX = 0.0, minZ = 0.0, maxZ = 0.0;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const glm::vec3 p = positions_[i];
        if (!IsFinite(p)) {
            continue;
        }
        if (indexed.empty()) {
            minX = maxX = p.x;
            minZ = maxZ = p.z;
        }
        minX = std::min(minX, double{p.x});
        maxX = std::max(maxX, double{p.x});
        minZ = std::min(minZ, double{p.z});
        maxZ = std::max(maxZ, double{p.z});
        indexed.push_back(static_cast<WaypointId>(i));
    }
    if (indexed.empty()) {
        return;
    }

    // About two waypoints a cell; a flat line of waypoints still gets cells along it.
    const double extentX = maxX - minX;
    const double extentZ = maxZ - minZ;
    const double targetCells = std::max(1.0, static_cast<double>(indexed.size()) / 2.0);
    cellSize_ = std::max(std::sqrt(extentX * extentZ / targetCells),
                         std::max(extentX, extentZ) / targetCells);
    if (!(cellSize_ > 0.0) || !std::isfinite(cellSize_)) {
        cellSize_ = 1.0;
    }
    // Cell bounds come from a division in double; this margin covers its rounding.
    slack_ = 1e-9 * (std::max(extentX, extentZ) + cellSize_);
    originX_ = minX;
    originZ_ = minZ;
    columns_ = static_cast<int>(std::floor(extentX / cellSize_)) + 1;
    rows_ = static_cast<int>(std::floor(extentZ / cellSize_)) + 1;

    std::vector<std::size_t> cellOf;
    cellOf.reserve(indexed.size());
    for (const WaypointId id : indexed) {
        const glm::vec3 p = positions_[static_cast<std::size_t>(id)];
        cellOf.push_back(static_cast<std::size_t>(CellRow(p.z)) * columns_ + CellColumn(p.x));
    }
    cells_ = CompressedRows::GroupBy(static_cast<std::size_t>(columns_) * rows_, indexed, cellOf);
}

int NearestWaypointIndex::CellColumn(double x) const {
    return ClampedCell(x - originX_, cellSize_, columns_);
}

int NearestWaypointIndex::CellRow(double z) const {
    return ClampedCell(z - originZ_, cellSize_, rows_);
}

WaypointId NearestWaypointIndex::Nearest(glm::vec3 from) const {
    return Search(from, [](WaypointId) { return true; });
}

WaypointId NearestWaypointIndex::Nearest(glm::vec3 from,
                                         std::span<const std::uint8_t> allowed) const {
    return Search(from, [allowed](WaypointId id) {
        const auto i = static_cast<std::size_t>(id);
        return i < allowed.size() && allowed[i] != 0;
    });
}

template <typename Allowed>
WaypointId NearestWaypointIndex::Search(glm::vec3 from, const Allowed& allowed) const {
    // From a non-finite point every distance is infinite or undefined: nothing is nearest.
    if (columns_ == 0 || !IsFinite(from)) {
        return kNoWaypoint;
    }
    float best = std::numeric_limits<float>::max();
    WaypointId nearest = kNoWaypoint;
    const auto visitCell = [&](int column, int row) {
        const std::size_t cell = static_cast<std::size_t>(row) * columns_ + column;
        for (const WaypointId id : cells_.Row(cell)) {
            if (!allowed(id)) {
                continue;
            }
            const float d = Distance(from, positions_[static_cast<std::size_t>(id)]);
            if (d < best || (d == best && nearest != kNoWaypoint && id < nearest)) {
                best = d;
                nearest = id;
            }
        }
    };

    // A query outside the grid starts from the nearest edge cell; the ring bound below
    // still holds because a cell r rings away is at least r - 1 cells away on one axis.
    const int cx = CellColumn(from.x);
    const int cz = CellRow(from.z);
    const int lastRing = std::max({cx, columns_ - 1 - cx, cz, rows_ - 1 - cz});
    for (int ring = 0; ring <= lastRing; ++ring) {
        // The ground-plane gap is a lower bound of the 3D distance; the factor keeps a
        // float distance rounded down from ever tying with one that was skipped.
        const double gap = (ring - 1) * cellSize_ - slack_;
        if (nearest != kNoWaypoint && gap > double{best} * (1.0 + 1e-6)) {
            break;
        }
        const int rowLow = std::max(cz - ring, 0);
        const int rowHigh = std::min(cz + ring, rows_ - 1);
        const int columnLow = std::max(cx - ring, 0);
        const int columnHigh = std::min(cx + ring, columns_ - 1);
        for (int row = rowLow; row <= rowHigh; ++row) {
            if (row == cz - ring || row == cz + ring) {
                for (int column = columnLow; column <= columnHigh; ++column) {
                    visitCell(column, row);
                }
                continue;
            }
            if (cx - ring >= 0) {
                visitCell(cx - ring, row);
            }
            if (cx + ring < columns_) {
                visitCell(cx + ring, row);
            }
        }
    }
    return nearest;
}

}  // namespace game
