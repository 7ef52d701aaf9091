// Reads the GPS graph and the boxes of a generated city prefab back, the way a test needs
// them: waypoints by id with their links, and the footprints of pavements and buildings.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "CityBlock.h"
#include "game/navigation/RoadGraph.h"

namespace game::citygen {

struct Footprint {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool Covers(glm::vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z;
    }
};

class CityRoads {
public:
    // `blocks` are the streamed block prefabs the city's block areas name.
    explicit CityRoads(const std::string& prefabText, const std::vector<BlockFile>& blocks = {});

    // Every rule the prefab breaks, one line each; empty when it keeps them all.
    const std::vector<std::string>& Faults() const { return faults_; }
    const std::vector<RoadNode>& Nodes() const { return nodes_; }
    // The node of a waypoint id, or kNoWaypoint.
    WaypointId IdOf(const std::string& id) const;
    // Boxes of the named group's children, on the ground plane.
    const std::vector<Footprint>& Pavements() const { return pavements_; }
    // The walls of every building in the blocks, in city coordinates.
    const std::vector<Footprint>& Buildings() const { return buildings_; }
    // The boxes of the block pieces of that name (their scale about their position), in city
    // coordinates.
    std::vector<Footprint> BlockParts(const std::string& name) const;

    // The engine's own idea of a yaw in degrees, on the ground (x, z): where an object
    // turned so faces, and its right-hand side.
    static glm::vec2 Forward(float headingDegrees);
    static glm::vec2 RightOf(float headingDegrees);
    static glm::vec2 RightOf(glm::vec2 direction);

private:
    void ReadWaypoints(const nlohmann::ordered_json& calculator);
    static std::vector<Footprint> Footprints(const nlohmann::ordered_json& group,
                                             const std::string& name,
                                             glm::vec3 offset = glm::vec3(0.0f));
    void ReadBlocks(const nlohmann::ordered_json& areas, const std::vector<BlockFile>& blocks);

    struct PlacedBlock {
        glm::vec3 offset;
        nlohmann::ordered_json prefab;
    };
    std::vector<PlacedBlock> blocks_;

    std::vector<std::string> faults_;
    std::vector<RoadNode> nodes_;
    std::unordered_map<std::string, WaypointId> ids_;
    std::vector<Footprint> pavements_;
    std::vector<Footprint> buildings_;
};

}  // namespace game::citygen
