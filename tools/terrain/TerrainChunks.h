// The terrain's ground cut into square chunks the renderer can cull: per chunk a mesh with one
// sub-mesh per ground cover and the same triangles for its collider.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "TerrainShape.h"

namespace game::terrain {

inline constexpr int kChunksPerSide = 4;
inline constexpr float kGridStep = 32;  // metres between height samples

struct Chunk {
    int column = 0;  // along x
    int row = 0;     // along z
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    // Triangles by ground cover, in the order of `Ground`.
    std::array<std::vector<std::uint32_t>, kGroundKinds> trianglesByCover;
};

class TerrainChunks {
public:
    static std::vector<Chunk> Build();
};

}  // namespace game::terrain
