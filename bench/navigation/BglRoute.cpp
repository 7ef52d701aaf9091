// Runs the Boost Graph Library's Dijkstra on a copy of the road graph's links.
#include "BglRoute.h"

#include <utility>

#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>

namespace game {

namespace {

// Copies the road graph's links into a Boost graph once, with waypoint ids as vertex numbers, then
// answers routes from the arrays the last search filled. Search() must therefore run before
// RouteTo(). Links() walks the sources in ascending order, which the constructor's
// edges_are_sorted relies on.
std::vector<std::pair<std::size_t, std::size_t>> Links(const RoadGraph& graph) {
    std::vector<std::pair<std::size_t, std::size_t>> links;
    for (std::size_t u = 0; u < graph.Size(); ++u) {
        for (const WaypointId v : graph.Successors(static_cast<WaypointId>(u))) {
            links.emplace_back(u, static_cast<std::size_t>(v));
        }
    }
    return links;
}

}  // namespace

BglRoute::BglRoute(const RoadGraph& graph) : predecessor_(graph.Size()), distance_(graph.Size()) {
    const auto links = Links(graph);
    // The explicit vertex count keeps waypoints that have no links in the graph.
    graph_ = Graph(boost::edges_are_sorted, links.begin(), links.end(), graph.Size());
}

void BglRoute::Search(WaypointId start) {
    using Edge = boost::graph_traits<Graph>::edge_descriptor;
    start_ = static_cast<Vertex>(start);
    const auto index = boost::get(boost::vertex_index, graph_);
    boost::dijkstra_shortest_paths(
        graph_, start_,
        boost::predecessor_map(boost::make_iterator_property_map(predecessor_.begin(), index))
            .distance_map(boost::make_iterator_property_map(distance_.begin(), index))
            .weight_map(boost::make_static_property_map<Edge>(1)));
}

std::vector<WaypointId> BglRoute::RouteTo(WaypointId finish) const {
    // The search leaves every vertex it did not reach as its own predecessor.
    auto v = static_cast<Vertex>(finish);
    // The start is its own predecessor too, so it is ruled out first; asking for it returns just
    // that waypoint.
    if (v != start_ && predecessor_[v] == v) {
        return {};
    }
    std::vector<WaypointId> route{finish};
    // After a search from 4 over links 4 to 7 to 2, RouteTo(2) gives 2, 7, 4.
    for (; v != start_; v = predecessor_[v]) {
        route.push_back(static_cast<WaypointId>(predecessor_[v]));
    }
    return route;
}

}  // namespace game
