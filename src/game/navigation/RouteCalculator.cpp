// The GPS of the driving scene over the fast route search, and its line on the minimap.
#include "RouteCalculator.h"

#include <cstdint>
#include <glm/geometric.hpp>

#include "MinimapLine.h"
#include "Waypoint.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace game {

// Turns the child waypoints into a graph of numeric ids once, then answers route questions on it
// and draws the result. Start fills nodes_, ids_, graph_ and nearest_, which share one numbering.
// The static functions reach the object through `instance`, so Awake must have run before them,
// and they give meaningful answers only after Start. A request goes from waypoints to ids, through
// the search, and back to waypoints. Draw then turns these into the line, the marker,
// totalDistance and route_, which Route hands to the turn arrow.
void RouteCalculator::Awake() { instance = this; }

void RouteCalculator::Start() {
    const platform::SceneObject& owner = Owner();
    for (const auto& child : owner.Children()) {
        Waypoint* waypoint = child->GetComponent<Waypoint>();
        if (!waypoint) {
            platform::Log::Warning("GPS: ", child->Path(), " is not a waypoint; left out");
            continue;
        }
        // The id is the size of nodes_ before the push below, so it is the slot this waypoint
        // gets, and the two statements must keep their order. Skipped children leave no gap:
        // waypoint, lamp, waypoint gives ids 0 and 1.
        ids_.emplace(waypoint, static_cast<WaypointId>(nodes_.size()));
        nodes_.emplace_back(waypoint);
    }
    const auto idOfLink = [this](const platform::Ref<Waypoint>& link) {
        return link ? IdOf(*link) : kNoWaypoint;
    };
    std::vector<RoadNode> roads;
    roads.reserve(nodes_.size());
    // A second pass, because a link may name a later child, whose id exists only once the first
    // loop is done. A link to a waypoint that is not among the children becomes kNoWaypoint, like
    // an empty one.
    for (const platform::Ref<Waypoint>& node : nodes_) {
        roads.push_back({.position = node->GetTransform().Position(),
                         .next = idOfLink(node->next),
                         .left = idOfLink(node->left),
                         .right = idOfLink(node->right)});
    }
    graph_ = RoadGraph(roads);
    // Built from the graph's own positions, so the index answers with the same ids the search
    // uses; PlanRoute relies on that.
    nearest_ = NearestWaypointIndex(graph_.Positions());
}

WaypointId RouteCalculator::IdOf(const Waypoint& waypoint) const {
    const auto found = ids_.find(&waypoint);
    return found == ids_.end() ? kNoWaypoint : found->second;
}

std::vector<Waypoint*> RouteCalculator::ToWaypoints(std::span<const WaypointId> route) const {
    std::vector<Waypoint*> waypoints;
    waypoints.reserve(route.size());
    for (const WaypointId id : route) {
        // Ids are not range-checked here, so only pass what the search returned. The order stays
        // destination first.
        waypoints.push_back(nodes_[static_cast<std::size_t>(id)].Get());
    }
    return waypoints;
}

std::vector<Waypoint*> RouteCalculator::ShortestPath(const Waypoint& start,
                                                     const Waypoint& finish) {
    RouteCalculator* self = instance.Get();
    if (!self) return {};
    return self->ToWaypoints(
        self->search_.ShortestPath(self->graph_, self->IdOf(start), self->IdOf(finish)));
}

Waypoint* RouteCalculator::GetNearestWaypoint(platform::Vec3 position,
                                              std::span<const Waypoint* const> deadStarts) {
    RouteCalculator* self = instance.Get();
    if (!self) return nullptr;
    WaypointId nearest = kNoWaypoint;
    if (deadStarts.empty()) {
        nearest = self->nearest_.Nearest(position);
    } else {
        // One byte per id, 1 where the waypoint may be chosen. With three nodes and id 1 dead, the
        // mask is 1, 0, 1.
        std::vector<std::uint8_t> allowed(self->nodes_.size(), 1);
        for (const Waypoint* dead : deadStarts) {
            // Null entries and waypoints outside the graph exclude nothing. Without the check, the
            // -1 of kNoWaypoint would turn into a huge index.
            const WaypointId id = dead ? self->IdOf(*dead) : kNoWaypoint;
            if (id != kNoWaypoint) allowed[static_cast<std::size_t>(id)] = 0;
        }
        nearest = self->nearest_.Nearest(position, allowed);
    }
    return nearest == kNoWaypoint ? nullptr : self->nodes_[static_cast<std::size_t>(nearest)].Get();
}

std::vector<Waypoint*> RouteCalculator::PlanRoute(platform::Vec3 truckPosition,
                                                  const Waypoint& destination) {
    RouteCalculator* self = instance.Get();
    if (!self) return {};
    // The search tries the plain nearest waypoint first and looks backwards from the destination
    // only when that one does not lead there. A destination outside the graph has no id and gives
    // an empty route.
    return self->ToWaypoints(self->search_.PlanRoute(self->graph_, self->nearest_, truckPosition,
                                                     self->IdOf(destination)));
}

bool RouteCalculator::RequestRoute(platform::Vec3 truckPosition, const Waypoint& destination) {
    // The route is also empty when there is no live calculator, so that case warns and returns
    // false too.
    const std::vector<Waypoint*> route = PlanRoute(truckPosition, destination);
    if (route.empty()) {
        // An old route would lead the driver to the previous job.
        platform::Log::Warning("GPS: no waypoint leads to ", destination.Owner().Path());
        HidePath();
        return false;
    }
    DrawPath(route);
    return true;
}

void RouteCalculator::DrawPath(std::span<Waypoint* const> route) {
    if (RouteCalculator* self = instance.Get()) self->Draw(route);
}

void RouteCalculator::Draw(std::span<Waypoint* const> route) {
    // Comes before the early return below, so the old line goes even when the new route is empty.
    RemoveLine();
    std::vector<platform::Vec3> positions;
    positions.reserve(route.size());
    for (const Waypoint* waypoint : route) {
        if (waypoint) positions.push_back(waypoint->GetTransform().Position());
    }
    // Summed over the real positions, so slopes count. Points (0,0,0), (30,0,0) and (30,0,40) give
    // 30 + 40 = 70; a single point gives 0.
    totalDistance = 0.0f;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        totalDistance += glm::distance(positions[i - 1], positions[i]);
    }
    platform::Runtime* runtime = platform::Runtime::Current();
    if (positions.empty() || !runtime) return;
    // Flat below the streets, where only the minimap's route camera looks.
    std::vector<platform::Vec3> points = positions;
    // Only the copy is flattened; route_ below keeps the true heights.
    for (platform::Vec3& p : points) p.y = kLineHeight;
    platform::SceneObject& line = runtime->CreateObject("Route Line");
    MinimapLine::Attach(line, material, kLineWidth, points);
    routeLineObject = &line;
    // The waypoints arrive destination first, and reading them backwards puts the start first, the
    // order in which Route promises them.
    route_.assign(positions.rbegin(), positions.rend());
    if (platform::SceneObject* marker = destinationMapIcon.Get()) {
        // The front is still the destination here. At -70 the marker lies 10 units above the line
        // at -80.
        marker->transform.SetPosition({positions.front().x, kMarkerHeight, positions.front().z});
        // The scene keeps it hidden until there is a destination to mark.
        marker->SetActive(true);
    }
}

void RouteCalculator::HidePath() {
    if (RouteCalculator* self = instance.Get()) self->RemoveLine();
}

void RouteCalculator::RemoveLine() {
    platform::SceneObject* line = routeLineObject.Get();
    platform::Runtime* runtime = platform::Runtime::Current();
    if (line && runtime) runtime->Destroy(*line);
    // Reference and points are cleared even when nothing was destroyed, so Route turns empty and
    // the turn arrow hides on its next update.
    routeLineObject = nullptr;
    route_.clear();
}

std::span<const platform::Vec3> RouteCalculator::Route() {
    // The span looks into route_, which the next draw or removal changes, so read it at once and
    // don't keep it.
    if (const RouteCalculator* self = instance.Get()) return self->route_;
    return {};
}

namespace {

// Waypoints cross the console as references; a missing one is skipped.
using WaypointRefs = std::vector<platform::Ref<Waypoint>>;

template <typename Pointer>
std::vector<Pointer> Pointers(const WaypointRefs& refs) {
    std::vector<Pointer> out;
    for (const auto& ref : refs) {
        if (ref) out.push_back(ref.Get());
    }
    return out;
}

WaypointRefs Refs(const std::vector<Waypoint*>& route) { return {route.begin(), route.end()}; }

}  // namespace

LONGHAUL_REGISTER_TYPE(RouteCalculator) {
    type.Base<platform::Behaviour>()
        .Field("material", &RouteCalculator::material)
        .Field("destinationMapIcon", &RouteCalculator::destinationMapIcon)
        .Field("routeLineObject", &RouteCalculator::routeLineObject)
        .Static("totalDistance", &RouteCalculator::totalDistance)
        .Static("instance", &RouteCalculator::instance)
        .StaticOperation("HidePath", &RouteCalculator::HidePath)
        .StaticOperation(
            "DrawPath",
            +[](WaypointRefs route) { RouteCalculator::DrawPath(Pointers<Waypoint*>(route)); })
        .StaticOperation(
            "ShortestPath",
            +[](platform::Ref<Waypoint> start, platform::Ref<Waypoint> finish) {
                // ShortestPath takes references, so empty refs must be caught before they are
                // dereferenced.
                if (!start || !finish) return WaypointRefs{};
                return Refs(RouteCalculator::ShortestPath(*start, *finish));
            })
        .StaticOperation(
            "GetNearestWaypoint", +[](platform::Vec3 position, WaypointRefs deadStarts) {
                const auto excluded = Pointers<const Waypoint*>(deadStarts);
                return platform::Ref<Waypoint>(
                    RouteCalculator::GetNearestWaypoint(position, excluded));
            });
}

}  // namespace game
