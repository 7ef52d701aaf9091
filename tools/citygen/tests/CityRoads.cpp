// Parses the generated prefab with no engine in the way, so faults name the waypoint.
#include "CityRoads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/Math.h"

namespace game::citygen {
namespace {

using Json = nlohmann::ordered_json;

// Turns the prefab text into a waypoint graph and lists of ground boxes, noting broken rules as
// lines of text instead of stopping at the first. The constructor drives it all: waypoints first,
// then pavements, then the streamed blocks, and last the buildings, which are gathered out of
// those blocks. Node ids are positions in the calculator's list of children, so ids_ and nodes_
// must stay in step. After construction the object is only read.
const Json* Child(const Json& object, const std::string& name) {
    if (!object.contains("children")) return nullptr;
    for (const Json& child : object["children"]) {
        if (child.value("name", "") == name) return &child;
    }
    return nullptr;
}

glm::vec3 Vec(const Json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

}  // namespace

CityRoads::CityRoads(const std::string& prefabText, const std::vector<BlockFile>& blocks) {
    // The false turns exceptions off: bad text comes back as a discarded value, which the next
    // line turns into a fault.
    const Json city = Json::parse(prefabText, nullptr, false);
    if (city.is_discarded()) {
        faults_.push_back("not JSON");
        return;
    }
    if (const Json* calculator = Child(city, "RouteCalculator")) {
        ReadWaypoints(*calculator);
    } else {
        faults_.push_back("no RouteCalculator object");
    }
    if (const Json* group = Child(city, "Pavements")) pavements_ = Footprints(*group, "Pavement");
    if (const Json* areas = Child(city, "Blocks")) ReadBlocks(*areas, blocks);
    // Has to follow ReadBlocks, since BlockParts walks blocks_ and would find nothing before.
    buildings_ = BlockParts("Building");
}

void CityRoads::ReadBlocks(const Json& areas, const std::vector<BlockFile>& blocks) {
    // A caller that passes no blocks gets no faults about block areas and simply has no buildings.
    if (blocks.empty()) return;
    for (const Json& area : areas["children"]) {
        std::string name;
        for (const Json& c : area["components"]) {
            if (c.value("type", "") == "CityCreatorController") {
                name = c["fields"].value("templateName", "");
            }
        }
        // The area holds a resource path and the block a bare name, so the folder is put in front
        // before comparing. An area without the component keeps an empty name and ends up as a
        // fault.
        const auto block = std::find_if(blocks.begin(), blocks.end(), [&](const BlockFile& b) {
            return "World/Blocks/" + b.name == name;
        });
        if (block == blocks.end()) {
            faults_.push_back(area.value("name", "") + ": no block '" + name + "'");
            continue;
        }
        // Only the area's position is kept; its pieces are later shifted by it, not turned.
        blocks_.push_back({Vec(area["transform"]["position"]), Json::parse(block->text)});
    }
}

std::vector<Footprint> CityRoads::BlockParts(const std::string& name) const {
    std::vector<Footprint> out;
    for (const PlacedBlock& block : blocks_) {
        for (const Footprint& f : Footprints(block.prefab, name, block.offset)) out.push_back(f);
    }
    return out;
}

glm::vec2 CityRoads::Forward(float headingDegrees) {
    // The result packs z into the second component: a heading of 0 gives (0, 1).
    const glm::vec3 f = platform::QuatFromEulerDegrees({0, headingDegrees, 0}) * glm::vec3(0, 0, 1);
    return {f.x, f.z};
}

glm::vec2 CityRoads::RightOf(float headingDegrees) {
    const glm::vec3 r = platform::QuatFromEulerDegrees({0, headingDegrees, 0}) * glm::vec3(1, 0, 0);
    return {r.x, r.z};
}

glm::vec2 CityRoads::RightOf(glm::vec2 direction) {
    // x goes first because yaw is measured from the z axis: direction (0, 1) gives 0 degrees and
    // (1, 0) gives 90.
    return RightOf(std::atan2(direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>);
}

WaypointId CityRoads::IdOf(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? kNoWaypoint : it->second;
}

void CityRoads::ReadWaypoints(const Json& calculator) {
    const Json& components = calculator["components"];
    if (components.size() != 1 || components[0]["type"] != "RouteCalculator") {
        faults_.push_back("the calculator object carries no RouteCalculator");
    }
    const Json& children = calculator["children"];
    // All ids are entered before a link is read, because a waypoint may point to one further down
    // the list.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::string id = children[i].value("id", "");
        // emplace keeps the first holder of a repeated id, so links to it lead there and the later
        // child is the one reported. The empty id is never entered.
        if (id.empty() || !ids_.emplace(id, static_cast<WaypointId>(i)).second) {
            faults_.push_back("child " + std::to_string(i) + " has no id of its own");
        }
    }
    for (const Json& child : children) {
        const std::string id = child.value("id", "");
        const Json& parts = child["components"];
        if (parts.size() != 1 || parts[0]["type"] != "Waypoint") {
            faults_.push_back(id + ": a child of the calculator that is not a waypoint");
            // An empty node fills the place, or the nodes after it would slip by one against the
            // indices in ids_.
            nodes_.emplace_back();
            continue;
        }
        RoadNode node;
        node.position = Vec(child["transform"]["position"]);
        const Json& fields = parts[0].value("fields", Json::object());
        // Pairs each field name with the slot it fills, so one loop resolves all three links by
        // writing through the pointer.
        const std::array<std::pair<const char*, WaypointId*>, 3> links = {
            {{"next", &node.next}, {"left", &node.left}, {"right", &node.right}}};
        for (const auto& [name, slot] : links) {
            // An absent link is allowed; only one that is present and leads nowhere is a fault.
            if (!fields.contains(name)) continue;
            const std::string target = fields[name].value("ref", "");
            *slot = IdOf(target);
            if (*slot == kNoWaypoint) faults_.push_back(id + "." + name + " names no waypoint");
        }
        // Absent links all hold kNoWaypoint and would look equal, so a pair counts only when the
        // link is set.
        const bool same =
            (node.next != kNoWaypoint && (node.next == node.left || node.next == node.right)) ||
            (node.left != kNoWaypoint && node.left == node.right);
        if (same) faults_.push_back(id + ": two links to one waypoint");
        nodes_.push_back(node);
    }
}

std::vector<Footprint> CityRoads::Footprints(const Json& group, const std::string& name,
                                             glm::vec3 offset) {
    std::vector<Footprint> out;
    for (const Json& child : group["children"]) {
        if (child.value("name", "") != name) continue;
        // Scale is read as the full size about the centre: position 10 and scale 4 on an axis give
        // 8 to 12. A child's own turn is not applied.
        const glm::vec3 centre = Vec(child["transform"]["position"]) + offset;
        const glm::vec3 half = Vec(child["transform"]["scale"]) * 0.5f;
        out.push_back({centre - half, centre + half});
    }
    return out;
}

}  // namespace game::citygen
