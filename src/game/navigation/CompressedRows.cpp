// Groups ids into compressed rows with a counting sort.
#include "CompressedRows.h"

namespace game {

CompressedRows CompressedRows::GroupBy(std::size_t rowCount, std::span<const WaypointId> ids,
                                       std::span<const std::size_t> keys) {
    CompressedRows rows;
    rows.start_.assign(rowCount + 1, 0);
    for (const std::size_t key : keys) {
        // Counting one slot late lets the running sum produce row starts: keys 1, 0, 1 over two
        // rows give 0, 1, 2, then 0, 1, 3. Each key must be below rowCount.
        ++rows.start_[key + 1];
    }
    for (std::size_t k = 1; k <= rowCount; ++k) {
        rows.start_[k] += rows.start_[k - 1];
    }
    // Filling advances this copy, so the row starts stay intact.
    std::vector<std::uint32_t> cursor(rows.start_.begin(), rows.start_.end() - 1);
    rows.items_.resize(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        rows.items_[cursor[keys[i]]++] = ids[i];
    }
    return rows;
}

}  // namespace game
