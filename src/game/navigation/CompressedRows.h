// Lists of waypoint ids stored back to back, one list per row, for cache-friendly walks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "WaypointId.h"

namespace game {

class CompressedRows {
public:
    // Rows hold ids in the order they are appended.
    void Append(WaypointId id) { items_.push_back(id); }
    void EndRow() { start_.push_back(static_cast<std::uint32_t>(items_.size())); }

    // Row k gets every ids[i] with keys[i] == k, in the order of `ids`.
    static CompressedRows GroupBy(std::size_t rowCount, std::span<const WaypointId> ids,
                                  std::span<const std::size_t> keys);

    std::size_t RowCount() const { return start_.size() - 1; }
    std::span<const WaypointId> Row(std::size_t row) const {
        return {items_.data() + start_[row], start_[row + 1] - start_[row]};
    }

private:
    std::vector<std::uint32_t> start_{0};  // row k is items_[start_[k], start_[k + 1])
    std::vector<WaypointId> items_;
};

}  // namespace game
