// Chooses the blocks to loop round and writes their chains of WayPoints.
#include "NpcPaths.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "GroundRect.h"

namespace game::citygen {
namespace {

// Selects city blocks and writes a closed chain of waypoints round each for the NPC traffic. Make
// sorts the blocks by the lights at their corners, adds more until there are enough, asks
// LoopLanes for the lanes hugging each one, and thins their waypoints into nodes. The nodes refer
// to one another and to the object from Controller by id alone, so ids must be formed the same way
// wherever they are used.
bool IsGridBlock(const Block& b) {
    return b.column >= 1 && b.column <= 10 && b.row >= 1 && b.row <= 10;
}

// The junction nearest a point, and how far it is.
std::pair<const SignalJunction*, float> NearestSignal(const std::vector<SignalJunction>& signals,
                                                      glm::vec2 p) {
    // Stays null, with the largest float as distance, when there are no signals; LightsAround
    // tests for that before using it.
    const SignalJunction* best = nullptr;
    float distance = std::numeric_limits<float>::max();
    for (const SignalJunction& s : signals) {
        const float d = glm::length(s.centre - p);
        if (d < distance) {
            distance = d;
            best = &s;
        }
    }
    return {best, distance};
}

// 0: a corner without lights, 1: every signalled corner a group, -1: a single light somewhere.
int LightsAround(const Block& b, const std::vector<SignalJunction>& signals) {
    constexpr float kStreet = StreetPlan::kStreetWidth * 0.5f;
    int groups = 0;
    for (glm::vec2 corner :
         {b.min, glm::vec2(b.max.x, b.min.y), b.max, glm::vec2(b.min.x, b.max.y)}) {
        // Steps half a street outwards from the block's corner on both axes, which lands on the
        // middle of the junction. The min corner moves to -x and -z, the max corner to +x and +z.
        const glm::vec2 centre = corner + glm::vec2(corner.x == b.min.x ? -kStreet : kStreet,
                                                    corner.y == b.min.y ? -kStreet : kStreet);
        const auto [signal, d] = NearestSignal(signals, centre);
        if (!signal || d > 1.0f) continue;
        // One ungrouped signal settles the result, whatever the other corners hold.
        if (!signal->group) return -1;
        ++groups;
    }
    // All four corners must be grouped for a 1; three grouped corners and one without lights give
    // 0.
    return groups == 4 ? 1 : 0;
}

Json Ref(const std::string& id) { return {{"ref", id}}; }

}  // namespace

const std::vector<std::string>& NpcPaths::Models() {
    static const std::vector<std::string> models = {"Saloon", "Hatchback", "Van", "Pickup", "Bus"};
    return models;
}

// Starts from the first lane found beside the block and follows right turns or the way on until it
// is back there. A lane going straight past the corner fails `along`, since its middle lies beside
// the next block. The result is empty when no lane fits, when the chain breaks, or when it has not
// closed after four lanes.
std::vector<int> NpcPaths::LoopLanes(const LaneGraph& lanes, const Block& block) {
    const GroundRect kerb = GroundRect{block.min, block.max}.Grown(0.5f);
    // A lane runs along the block when a step to its right from its middle lands on the kerb.
    const auto along = [&](const Lane& lane) {
        const glm::vec3 mid =
            lanes.Waypoints()[static_cast<std::size_t>((lane.first + lane.last) / 2)].position;
        const glm::vec2 kerbSide =
            glm::vec2(mid.x, mid.z) + LaneGraph::RightOf(lane.direction) * 3.5f;
        return kerb.Contains(kerbSide);
    };
    std::vector<int> loop;
    for (std::size_t i = 0; i < lanes.Lanes().size() && loop.empty(); ++i) {
        if (along(lanes.Lanes()[i])) loop.push_back(static_cast<int>(i));
    }
    while (!loop.empty() && loop.size() <= 4) {
        const Lane& lane = lanes.Lanes()[static_cast<std::size_t>(loop.back())];
        // Where the road only bends, the bend is its way straight on.
        const LaneWaypoint& end = lanes.Waypoints()[static_cast<std::size_t>(lane.last)];
        const auto next =
            std::find_if(lanes.Lanes().begin(), lanes.Lanes().end(), [&](const Lane& l) {
                // A missing link is -1 and can match no lane, as `first` is at least 0.
                return (l.first == end.right || l.first == end.next) && along(l);
            });
        if (next == lanes.Lanes().end()) return {};
        const int index = static_cast<int>(next - lanes.Lanes().begin());
        if (index == loop.front()) return loop;
        loop.push_back(index);
    }
    return {};
}

Json NpcPaths::Controller() {
    Json templates = Json::array();
    // Gives paths such as "Vehicles/Cars/VanNpc", so each name in Models needs a template of that
    // form.
    for (const std::string& model : Models()) templates.push_back("Vehicles/Cars/" + model + "Npc");
    Json controller = prefab::PrefabObject::WithId(
        kControllerId, prefab::PrefabObject::Named("NPCPathController"));
    controller["components"] = Json::array(
        {{{"type", "NPCPathController"}, {"fields", {{"listOfNPCs", std::move(templates)}}}}});
    return controller;
}

Json NpcPaths::Make(const StreetPlan& plan, const LaneGraph& lanes,
                    const std::vector<SignalJunction>& signals, const std::set<int>& busStops) {
    // The blocks inside light groups first, then the others spread over the city.
    std::vector<const Block*> chosen, others;
    for (const Block& b : plan.Blocks()) {
        if (!IsGridBlock(b)) continue;
        const int lights = LightsAround(b, signals);
        // Blocks that scored -1 go into neither list and never get a loop.
        if (lights == 1) chosen.push_back(&b);
        if (lights == 0) others.push_back(&b);
    }
    // Fills up to kLoops by taking, each time, the block whose nearest chosen block is farthest
    // away. Blocks with grouped lights are all kept, even if they alone exceed kLoops.
    while (static_cast<int>(chosen.size()) < kLoops && !others.empty()) {
        auto far = others.begin();
        float farthest = -1.0f;
        for (auto it = others.begin(); it != others.end(); ++it) {
            // With nothing chosen yet the gap stays at the maximum for every block, and the strict
            // comparison below then picks the first one.
            float gap = std::numeric_limits<float>::max();
            for (const Block* c : chosen) {
                gap =
                    std::min(gap, glm::length(((*it)->min + (*it)->max - c->min - c->max) * 0.5f));
            }
            if (gap > farthest) {
                farthest = gap;
                far = it;
            }
        }
        // Copied out before the erase, which invalidates `far`.
        chosen.push_back(*far);
        others.erase(far);
    }

    Json group = prefab::PrefabObject::Group("NPCPaths");
    for (const Block* block : chosen) {
        const std::vector<int> loop = LoopLanes(lanes, *block);
        // A block without a closed loop is dropped and not replaced, so there can be fewer paths
        // than kLoops.
        if (loop.empty()) continue;
        // Every other lane waypoint, the lanes' ends (the corners) and the bus stops kept.
        std::vector<int> nodes;
        for (int l : loop) {
            const Lane& lane = lanes.Lanes()[static_cast<std::size_t>(l)];
            for (int w = lane.first; w <= lane.last; ++w) {
                // For a lane with waypoints 10 to 15 this keeps 10, 12, 14 and 15; a bus stop at
                // 13 would be kept as well.
                if ((w - lane.first) % 2 == 0 || w == lane.last || busStops.count(w)) {
                    nodes.push_back(w);
                }
            }
        }
        const std::string name =
            "Loop_" + std::to_string(block->column) + "_" + std::to_string(block->row);
        const std::string id =
            "npc-path-" + std::to_string(block->column) + "-" + std::to_string(block->row);
        Json path = prefab::PrefabObject::WithId(id, prefab::PrefabObject::Group(name));
        // Left at the origin so that the nodes below can use the lane waypoints' city positions as
        // they are.
        path["transform"] = prefab::PrefabObject::Transform(kCityNumbers, glm::vec3(0.0f));
        path["components"] = Json::array(
            {{{"type", "NPCPath"},
              {"fields", {{"pathName", name}, {"loopPath", true}, {"showPath", false}}}}});
        // Wraps round, so the last node's `nextWayPoint` is node 0 and the loop closes. Ids count
        // from 0, while the names below count from 1.
        const auto nodeId = [&](std::size_t k) {
            return id + "-w" + std::to_string(k % nodes.size());
        };
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            // The wait happens before the vehicle drives on to the pause node: the node after
            // the stop.
            const bool pause = busStops.count(nodes[(k + nodes.size() - 1) % nodes.size()]) > 0;
            Json fields = {{"nextWayPoint", Ref(nodeId(k + 1))},
                           {"index", static_cast<int>(k)},
                           {"speedAmount", 1},
                           {"npcPathController", Ref(kControllerId)}};
            if (pause) {
                fields["isPausePoint"] = true;
                fields["pauseTime"] = kPauseTime;
            }
            Json node = prefab::PrefabObject::WithId(
                nodeId(k),
                prefab::PrefabObject::Named(name + "-w-" + std::to_string(k + 1), "Trigger"));
            node["transform"] = prefab::PrefabObject::Transform(
                kCityNumbers, lanes.Waypoints()[static_cast<std::size_t>(nodes[k])].position);
            // The node itself stays on the ground, so the trigger box is lifted through its
            // centre. `fields` is moved away here, so anything added to it, such as the pause, has
            // to come earlier.
            node["components"] =
                Json::array({{{"type", "BoxCollider"},
                              {"fields",
                               {{"isTrigger", true},
                                {"center", kCityNumbers.Of(glm::vec3(0.0f, kTriggerRise, 0.0f))},
                                {"size", kCityNumbers.Of(glm::vec3(kTriggerSize))}}}},
                             {{"type", "WayPoint"}, {"fields", std::move(fields)}}});
            // Shows the node while the paths are laid out; the WayPoint hides it.
            node["children"] =
                Json::array({prefab::PrefabObject::Mesh({.name = "Marker",
                                                         .position = {0.0f, 0.5f, 0.0f},
                                                         .scale = glm::vec3(0.6f),
                                                         .material = "CityLineYellow",
                                                         .castShadows = false},
                                                        kCityNumbers)});
            path["children"].push_back(std::move(node));
        }
        group["children"].push_back(std::move(path));
    }
    return group;
}

}  // namespace game::citygen
