// Road distances for the jobs, on the same graph and the same search as the game's GPS.
#include "RoadRoutes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "game/navigation/RouteSearch.h"

namespace game::jobgen {
namespace {

using Json = RoadRoutes::Json;

// Searches depth first and returns a pointer into the tree it was given, so that tree must outlive
// the result. An object is tested before its children, so an outer match wins over one nested in
// it.
const Json* FindRouteCalculator(const Json& object) {
    if (!object.is_object()) return nullptr;
    if (object.value("name", "") == "RouteCalculator") return &object;
    auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return nullptr;
    for (const Json& child : *children) {
        if (const Json* found = FindRouteCalculator(child)) return found;
    }
    return nullptr;
}

// Checked before the numbers are read as floats, since converting a JSON value of another type
// would throw.
bool IsVector(const Json& value) {
    return value.is_array() && value.size() == 3 &&
           std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
}

// The waypoint component's links, by name; empty where a link is absent.
std::array<std::string, 3> Links(const Json& waypoint) {
    std::array<std::string, 3> out;
    for (const Json& component : waypoint.value("components", Json::array())) {
        if (!component.is_object() || component.value("type", "") != "Waypoint") continue;
        const Json fields = component.value("fields", Json::object());
        // This order is the contract with FromCity, which assigns the three names to a node's
        // next, left and right by position.
        const char* keys[] = {"next", "left", "right"};
        for (std::size_t k = 0; k < out.size(); ++k) {
            if (fields.contains(keys[k]) && fields[keys[k]].is_object()) {
                out[k] = fields[keys[k]].value("ref", "");
            }
        }
    }
    return out;
}

}  // namespace

std::optional<RoadRoutes> RoadRoutes::FromCity(const std::string& cityText, std::string& error) {
    // Parsing without exceptions turns bad JSON into a discarded value. That leaves calculator
    // null and children a null value, so unreadable text and a city without waypoints end in the
    // same error below.
    const Json city = Json::parse(cityText, nullptr, false);
    const Json* calculator = city.is_discarded() ? nullptr : FindRouteCalculator(city);
    const Json children = calculator ? calculator->value("children", Json::array()) : Json();
    if (!children.is_array() || children.empty()) {
        error = "the city prefab has no RouteCalculator with waypoints";
        return std::nullopt;
    }
    RoadRoutes routes;
    std::vector<std::array<std::string, 3>> links;
    for (const Json& waypoint : children) {
        const Json transform = waypoint.is_object() ? waypoint.value("transform", Json()) : Json();
        if (!waypoint.is_object() || !waypoint.contains("id") || !waypoint["id"].is_string() ||
            !transform.is_object() || !IsVector(transform.value("position", Json()))) {
            error = "a waypoint needs an id and a position: " + waypoint.dump().substr(0, 200);
            return std::nullopt;
        }
        const std::string name = waypoint["id"].get<std::string>();
        // The id is the count of names so far, taken before the name is added, so one id addresses
        // the same waypoint in names_, positions_ and links. Should a name repeat, the index keeps
        // the first.
        routes.index_.emplace(name, static_cast<WaypointId>(routes.names_.size()));
        routes.names_.push_back(name);
        routes.positions_.push_back(transform["position"]);
        links.push_back(Links(waypoint));
    }
    // Links are resolved in a second pass because a waypoint may point to one listed after it. A
    // name missing from the index becomes kNoWaypoint rather than an error.
    std::vector<RoadNode> nodes(routes.names_.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Json& p = routes.positions_[i];
        nodes[i].position = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        WaypointId* targets[] = {&nodes[i].next, &nodes[i].left, &nodes[i].right};
        for (std::size_t k = 0; k < links[i].size(); ++k) {
            *targets[k] = routes.Id(links[i][k]).value_or(kNoWaypoint);
        }
    }
    routes.graph_ = RoadGraph(nodes);
    return routes;
}

std::optional<WaypointId> RoadRoutes::Id(const std::string& waypoint) const {
    auto it = index_.find(waypoint);
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> RoadRoutes::Metres(const std::string& from, const std::string& to) const {
    const std::optional<WaypointId> start = Id(from);
    const std::optional<WaypointId> finish = Id(to);
    if (!start || !finish) return std::nullopt;
    // Answered before the search, so an empty path below can only mean that no route was found.
    if (*start == *finish) return 0.0;
    RouteSearch search;
    const std::vector<WaypointId> path = search.ShortestPath(graph_, *start, *finish);
    if (path.empty()) return std::nullopt;
    double metres = 0;
    // Adds the straight lines between neighbouring waypoints, so a bend is measured only as finely
    // as its waypoints are spaced.
    for (std::size_t i = 1; i < path.size(); ++i) {
        metres += glm::distance(graph_.Position(path[i - 1]), graph_.Position(path[i]));
    }
    return metres;
}

RoadRoutes::Approach RoadRoutes::ApproachTo(const std::string& waypoint, double metres) const {
    WaypointId at = Id(waypoint).value_or(0);
    double behind = 0;
    // Inside a junction a waypoint leads more than one way: a truck placed there would sit
    // across the crossing.
    const auto insideJunction = [&](WaypointId id) { return graph_.Successors(id).size() != 1; };
    std::vector<bool> seen(graph_.Size(), false);
    seen[static_cast<std::size_t>(at)] = true;
    for (;;) {
        // Tested before each step back, so the result can lie beyond the distance asked: with 300
        // wanted and 290 behind, a 20 metre step ends at 310, or further if that spot is inside a
        // junction.
        if (behind >= metres && !insideJunction(at)) break;
        const auto before = graph_.Predecessors(at);
        if (before.empty()) break;
        // Falls back to the first predecessor when none has this waypoint as its first successor.
        // A predecessor has at least one successor, so front() is valid in the loop.
        WaypointId previous = before.front();
        for (WaypointId p : before) {
            if (graph_.Successors(p).front() == at) {
                previous = p;  // its straight-on link
                break;
            }
        }
        if (seen[static_cast<std::size_t>(previous)]) break;  // round a loop and back
        seen[static_cast<std::size_t>(previous)] = true;
        behind += glm::distance(graph_.Position(previous), graph_.Position(at));
        at = previous;
    }
    Approach out;
    out.waypoint = names_[static_cast<std::size_t>(at)];
    out.position = positions_[static_cast<std::size_t>(at)];
    const auto ahead = graph_.Successors(at);
    if (!ahead.empty()) {
        const glm::vec3 d = graph_.Position(ahead.front()) - graph_.Position(at);
        // With x as the first argument the angle is measured from +z towards +x: a step along +x
        // gives 90, one along -x gives -90. It is rounded to hundredths of a degree. Without a
        // waypoint ahead the heading stays 0.
        out.heading = std::round(std::atan2(d.x, d.z) * 180.0 / std::numbers::pi * 100.0) / 100.0;
    }
    return out;
}

}  // namespace game::jobgen
