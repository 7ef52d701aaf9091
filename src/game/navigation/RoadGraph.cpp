// Builds the forward and backward link rows of the road graph.
#include "RoadGraph.h"

#include <algorithm>
#include <array>

namespace game {

RoadGraph::RoadGraph(std::span<const RoadNode> nodes) {
    positions_.reserve(nodes.size());
    std::vector<WaypointId> linkSources;
    std::vector<std::size_t> linkTargets;
    for (std::size_t id = 0; id < nodes.size(); ++id) {
        const RoadNode& node = nodes[id];
        positions_.push_back(node.position);
        std::array<WaypointId, 3> kept{};
        std::size_t keptCount = 0;
        for (const WaypointId link : {node.next, node.left, node.right}) {
            const bool valid = link >= 0 && Index(link) < nodes.size();
            const auto keptEnd = kept.begin() + keptCount;
            if (valid && std::find(kept.begin(), keptEnd, link) == keptEnd) {
                kept[keptCount++] = link;
                successors_.Append(link);
                linkSources.push_back(static_cast<WaypointId>(id));
                linkTargets.push_back(Index(link));
            }
        }
        successors_.EndRow();
    }
    // Links are listed by ascending source, so each predecessor row is too.
    predecessors_ = CompressedRows::GroupBy(nodes.size(), linkSources, linkTargets);
}

}  // namespace game
