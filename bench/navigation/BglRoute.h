// The Boost Graph Library's Dijkstra search over the road graph, as a benchmark peer.
#pragma once

#include <cstddef>
#include <vector>

#include <boost/graph/compressed_sparse_row_graph.hpp>

#include "game/navigation/RoadGraph.h"

namespace game {

class BglRoute {
public:
    explicit BglRoute(const RoadGraph& graph);

    // One whole search from `start`, every link weighing 1.
    void Search(WaypointId start);
    // Destination first, from the last search's start; empty when it was not reached.
    std::vector<WaypointId> RouteTo(WaypointId finish) const;

private:
    using Graph = boost::compressed_sparse_row_graph<boost::directedS>;
    using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

    Graph graph_;
    Vertex start_ = 0;
    std::vector<Vertex> predecessor_;
    std::vector<int> distance_;
};

}  // namespace game
