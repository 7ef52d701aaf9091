// The terrain prefab, its chunk meshes and materials as the text of the files the generator writes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game::terrain {

struct TerrainFiles {
    std::string prefab;  // World/Terrain.json
    // Meshes/<name>.json: the name and the text.
    std::vector<std::pair<std::string, std::string>> meshes;
    // Materials/<name>.json, the same way.
    std::vector<std::pair<std::string, std::string>> materials;
};

class TerrainPrefab {
public:
    static TerrainFiles Generate();
};

}  // namespace game::terrain
