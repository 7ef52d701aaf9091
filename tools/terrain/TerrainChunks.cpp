// A height sample every grid step; inside the city square, which is flat and hidden under the
// city's slab, each chunk has one quad instead.
#include "TerrainChunks.h"

#include <algorithm>
#include <map>
#include <utility>

#include <glm/geometric.hpp>

namespace game::terrain {
namespace {

constexpr float kChunkSize = 2 * TerrainShape::kHalfSize / kChunksPerSide;

bool InsideCity(float x, float z) {
    return std::max(std::abs(x), std::abs(z)) <= TerrainShape::kCityHalf;
}

class ChunkBuilder {
public:
    explicit ChunkBuilder(Chunk& chunk) : chunk_(chunk) {}

    std::uint32_t Vertex(float x, float z) {
        auto [it, fresh] = index_.try_emplace({x, z}, 0);
        if (fresh) {
            it->second = static_cast<std::uint32_t>(chunk_.positions.size());
            chunk_.positions.emplace_back(x, TerrainShape::Height(x, z), z);
            chunk_.normals.push_back(TerrainShape::Normal(x, z, kGridStep / 2));
        }
        return it->second;
    }

    // Two triangles, each with the cover at its middle. The renderer's front faces wind the
    // other way from the usual right-handed rule (cross(c - a, b - a) along the normal, like its
    // own primitives), so these are listed a, b, c to face up.
    void Quad(float x0, float z0, float x1, float z1) {
        const std::uint32_t a = Vertex(x0, z0), b = Vertex(x1, z0);
        const std::uint32_t c = Vertex(x1, z1), d = Vertex(x0, z1);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

private:
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3 pa = chunk_.positions[a], pb = chunk_.positions[b],
                        pc = chunk_.positions[c];
        const glm::vec3 normal = glm::normalize(glm::cross(pc - pa, pb - pa));
        const glm::vec3 middle = (pa + pb + pc) / 3.0f;
        const Ground cover = TerrainShape::CoverAt(middle.x, middle.z, normal.y);
        auto& list = chunk_.trianglesByCover[static_cast<std::size_t>(cover)];
        list.insert(list.end(), {a, b, c});
    }

    Chunk& chunk_;
    std::map<std::pair<float, float>, std::uint32_t> index_;
};

}  // namespace

std::vector<Chunk> TerrainChunks::Build() {
    std::vector<Chunk> chunks;
    const int cells = static_cast<int>(kChunkSize / kGridStep);
    for (int row = 0; row < kChunksPerSide; ++row) {
        for (int column = 0; column < kChunksPerSide; ++column) {
            Chunk& chunk = chunks.emplace_back();
            chunk.column = column;
            chunk.row = row;
            ChunkBuilder builder(chunk);
            const float x0 = -TerrainShape::kHalfSize + column * kChunkSize;
            const float z0 = -TerrainShape::kHalfSize + row * kChunkSize;
            for (int j = 0; j < cells; ++j) {
                for (int i = 0; i < cells; ++i) {
                    const float x = x0 + i * kGridStep, z = z0 + j * kGridStep;
                    if (InsideCity(x + kGridStep / 2, z + kGridStep / 2)) continue;
                    builder.Quad(x, z, x + kGridStep, z + kGridStep);
                }
            }
            const float city = TerrainShape::kCityHalf;
            const float lowX = std::max(x0, -city), highX = std::min(x0 + kChunkSize, city);
            const float lowZ = std::max(z0, -city), highZ = std::min(z0 + kChunkSize, city);
            if (lowX < highX && lowZ < highZ) builder.Quad(lowX, lowZ, highX, highZ);
        }
    }
    return chunks;
}

}  // namespace game::terrain
