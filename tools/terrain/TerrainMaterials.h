// The countryside's looks, each written as Materials/<name>.json and named by the prefab, so a
// tint is tuned in one place and the prefab does not repeat it per tree.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game::terrain {

enum class Look {
    Grass,
    Meadow,
    Wheat,
    Ploughed,
    Dirt,
    Rock,
    Sand,
    Water,
    Bark,
    Leaves,
    LeavesDark,
    LeavesBirch,
    Stone,
    Hedge,
};

class TerrainMaterials {
public:
    static std::string NameOf(Look look);
    // Every look's file name (without folder and extension) and text.
    static std::vector<std::pair<std::string, std::string>> Files();
};

}  // namespace game::terrain
