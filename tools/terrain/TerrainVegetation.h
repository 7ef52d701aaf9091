// Trees and rocks scattered over the countryside, kept off the ring road's verge, the crops,
// the lake, its beach and steep ground, each placed in the chunk it stands on.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace game::terrain {

enum class Species { Broadleaf, Pine, Birch };

struct Tree {
    Species species;
    glm::vec3 foot;
    float size;  // 1 is the species' usual height
    float turn;  // degrees about y
};

struct Rock {
    glm::vec3 centre;
    glm::vec3 scale;
    glm::vec3 euler;
};

struct Vegetation {
    std::vector<Tree> trees;
    std::vector<Rock> rocks;
};

class TerrainVegetation {
public:
    static Vegetation Scatter();
    // Whether a tree may stand here.
    static bool Plantable(float x, float z);
    // The chunk column or row of a coordinate.
    static int ChunkOf(float coordinate);
};

}  // namespace game::terrain
