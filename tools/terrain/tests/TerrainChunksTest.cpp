// The ground's chunks as the renderer and the physics read them.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TerrainChunks.h"

namespace game::terrain {
namespace {

// Front faces are those with cross(c - a, b - a) along the outward normal (the renderer's own
// primitives wind so): a chunk wound the other way is culled from above and never drawn.
TEST(TerrainChunks, EveryTriangleFacesUpAsTheRendererDrawsIt) {
    for (const Chunk& chunk : TerrainChunks::Build()) {
        for (const auto& list : chunk.trianglesByCover) {
            for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
                const glm::vec3 a = chunk.positions[list[i]], b = chunk.positions[list[i + 1]],
                                c = chunk.positions[list[i + 2]];
                ASSERT_GT(glm::cross(c - a, b - a).y, 0)
                    << "chunk " << chunk.column << "_" << chunk.row << " near " << a.x << ", "
                    << a.z;
            }
        }
    }
}

}  // namespace
}  // namespace game::terrain
