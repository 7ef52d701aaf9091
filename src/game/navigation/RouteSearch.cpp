// Breadth-first route search, forwards for routes and backwards for reachability.
#include "RouteSearch.h"

#include <limits>

namespace game {

namespace {

std::size_t At(WaypointId id) { return static_cast<std::size_t>(id); }

constexpr auto kAnyLink = [](WaypointId, WaypointId) { return true; };

}  // namespace

void RouteSearch::Prepare(std::size_t nodeCount) {
    // Marks spare clearing the visits before each search; they restart when they run out
    // or the graph changes.
    if (visits_.size() != nodeCount || mark_ == std::numeric_limits<std::uint32_t>::max()) {
        visits_.assign(nodeCount, Visit{});
        mark_ = 0;
    }
    ++mark_;
    // One spare slot: a link is written to the queue before we know it is new.
    queue_.resize(nodeCount + 1);
}

template <typename Follow>
bool RouteSearch::SearchForward(const RoadGraph& graph, WaypointId start, WaypointId finish,
                                const Follow& follow) {
    if (!graph.Contains(start) || !graph.Contains(finish)) {
        return false;
    }
    Prepare(graph.Size());
    visits_[At(start)] = {mark_, kNoWaypoint};
    queue_[0] = start;
    // Seen is final: with unit weights the first node to reach another is one of its
    // nearest, so the search stops once `finish` is seen. The loop avoids branches on
    // whether a link is new, which the processor cannot predict.
    std::size_t tail = 1;
    for (std::size_t head = 0; head < tail && visits_[At(finish)].mark != mark_; ++head) {
        const WaypointId u = queue_[head];
        for (const WaypointId v : graph.Successors(u)) {
            Visit& visit = visits_[At(v)];
            const bool fresh = (visit.mark != mark_) & follow(u, v);
            queue_[tail] = v;
            tail += fresh;
            visit.predecessor = fresh ? u : visit.predecessor;
            visit.mark = fresh ? mark_ : visit.mark;
        }
    }
    return visits_[At(finish)].mark == mark_;
}

void RouteSearch::SearchBackward(const RoadGraph& graph, WaypointId finish) {
    reaching_.assign(graph.Size(), 0);
    hops_.resize(graph.Size());
    if (!graph.Contains(finish)) {
        return;
    }
    queue_.resize(graph.Size() + 1);
    reaching_[At(finish)] = 1;
    hops_[At(finish)] = 0;
    queue_[0] = finish;
    std::size_t tail = 1;
    for (std::size_t head = 0; head < tail; ++head) {
        const WaypointId u = queue_[head];
        const std::int32_t hops = hops_[At(u)] + 1;
        for (const WaypointId v : graph.Predecessors(u)) {
            const bool fresh = reaching_[At(v)] == 0;
            queue_[tail] = v;
            tail += fresh;
            hops_[At(v)] = fresh ? hops : hops_[At(v)];
            reaching_[At(v)] = 1;
        }
    }
}

std::vector<WaypointId> RouteSearch::RouteTo(WaypointId finish) const {
    std::vector<WaypointId> route;
    for (WaypointId u = finish; u != kNoWaypoint; u = visits_[At(u)].predecessor) {
        route.push_back(u);
    }
    return route;
}

std::vector<WaypointId> RouteSearch::ShortestPath(const RoadGraph& graph, WaypointId start,
                                                  WaypointId finish) {
    return SearchForward(graph, start, finish, kAnyLink) ? RouteTo(finish)
                                                         : std::vector<WaypointId>{};
}

std::span<const std::uint8_t> RouteSearch::NodesReaching(const RoadGraph& graph,
                                                         WaypointId finish) {
    SearchBackward(graph, finish);
    return reaching_;
}

std::vector<WaypointId> RouteSearch::PlanRoute(const RoadGraph& graph,
                                               const NearestWaypointIndex& index, glm::vec3 from,
                                               WaypointId destination) {
    // Usually the nearest waypoint leads to the destination and one search settles it.
    if (SearchForward(graph, index.Nearest(from), destination, kAnyLink)) {
        return RouteTo(destination);
    }
    SearchBackward(graph, destination);
    const WaypointId start = index.Nearest(from, reaching_);
    // Following only links that bring the destination one hop closer visits just the
    // shortest routes, and in the same order as the plain search, so the route it keeps
    // is the one ShortestPath would give.
    const auto closer = [this](WaypointId u, WaypointId v) {
        return (reaching_[At(v)] != 0) && (hops_[At(v)] + 1 == hops_[At(u)]);
    };
    return SearchForward(graph, start, destination, closer) ? RouteTo(destination)
                                                            : std::vector<WaypointId>{};
}

}  // namespace game
