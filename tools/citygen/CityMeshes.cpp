// Builds the city's sphere and cylinder with few sides, faces wound as the built-in meshes are.
#include "CityMeshes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "PrefabObjects.h"

namespace game::citygen {
namespace {

// A crown seen from a truck is a blob of leaves; twelve sides keep its outline round enough.
constexpr int kCrownSlices = 12;
// Eight bands from pole to pole, 22.5 degrees each.
constexpr int kCrownStacks = 8;
constexpr int kPoleSlices = 10;

// Positions, normals and uvs run in parallel, one entry per vertex; adding vertices only through
// Vertex keeps them the same length, so that one index serves all three.
struct MeshData {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    // The renderer's front faces turn clockwise seen from outside.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // The summed normals point outward, and only the sign of the dot product counts, so they
        // need no normalising. Callers may pass corners in either order, but the normals must
        // already be right.
        const glm::vec3 n = normals[a] + normals[b] + normals[c];
        const glm::vec3 face = glm::cross(positions[c] - positions[a], positions[b] - positions[a]);
        if (glm::dot(face, n) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // Rows of `columns + 1` vertices from `first`, joined into quads; triangles with no area
    // (at a sphere's poles) are left out.
    void Grid(std::uint32_t first, int columns, int rows) {
        // Example for the crown: 12 columns give a stride of 13, so the quad at row 1, column 2
        // has corners 15, 16, 28 and 29.
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const std::uint32_t i0 =
                    first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
                const std::uint32_t i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
                for (auto [a, b, d] : {std::array{i0, i2, i1}, std::array{i1, i2, i3}}) {
                    const glm::vec3 face =
                        glm::cross(positions[d] - positions[a], positions[b] - positions[a]);
                    // At the crown's poles a whole row of vertices falls on one point, so one
                    // triangle of each quad there collapses: 8 * 12 * 2 - 24 = 168 remain. The
                    // small threshold, not zero, also catches the pole where the float sine of pi
                    // is not exactly 0.
                    if (glm::length(face) > 1e-6f) Triangle(a, b, d);
                }
            }
        }
    }

    // Flattens the vectors into plain number lists, three per position and normal, two per uv, so
    // entry i of a vertex list starts at 3i or 2i.
    std::string Text() const {
        // Tenths of a millimetre: the pieces are scaled up to a few metres at most.
        const auto round = [](float v) { return std::round(v * 10000.0f) / 10000.0f; };
        Json p = Json::array(), n = Json::array(), uv = Json::array();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            for (int k = 0; k < 3; ++k) {
                p.push_back(round(positions[i][k]));
                n.push_back(round(normals[i][k]));
            }
            uv.push_back(round(uvs[i].x));
            uv.push_back(round(uvs[i].y));
        }
        Json mesh;
        mesh["positions"] = std::move(p);
        mesh["normals"] = std::move(n);
        mesh["uvs"] = std::move(uv);
        mesh["indices"] = indices;
        return mesh.dump() + "\n";
    }
};

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// Rings climb from the bottom pole, where v is 0 and y is -0.5, to the top. Each ring repeats its
// first point at u = 1, giving 9 * 13 = 117 vertices, so the texture does not run backwards across
// the seam.
MeshData Crown() {
    MeshData m;
    for (int st = 0; st <= kCrownStacks; ++st) {
        const float v = static_cast<float>(st) / kCrownStacks;
        const float phi = v * std::numbers::pi_v<float>;
        for (int sl = 0; sl <= kCrownSlices; ++sl) {
            const float u = static_cast<float>(sl) / kCrownSlices;
            const glm::vec3 n(std::sin(phi) * std::cos(u * kTurn), -std::cos(phi),
                              std::sin(phi) * std::sin(u * kTurn));
            // On a unit sphere the position is also the normal; halving it gives diameter 1.
            m.Vertex(n * 0.5f, n, {u, v});
        }
    }
    m.Grid(0, kCrownSlices, kCrownStacks);
    return m;
}

// The wall comes first, with normals pointing sideways, then two caps with vertices of their own:
// sharing the rim would blend the normals and round off the edge in the shading.
MeshData Pole() {
    MeshData m;
    for (int row = 0; row <= 1; ++row) {
        for (int sl = 0; sl <= kPoleSlices; ++sl) {
            const float u = static_cast<float>(sl) / kPoleSlices;
            const glm::vec3 n(std::cos(u * kTurn), 0.0f, std::sin(u * kTurn));
            m.Vertex({n.x * 0.5f, row == 0 ? -1.0f : 1.0f, n.z * 0.5f}, n,
                     {u, static_cast<float>(row)});
        }
    }
    m.Grid(0, kPoleSlices, 1);
    // `y` is both the cap's height and the direction of its normal.
    for (float y : {-1.0f, 1.0f}) {
        const glm::vec3 up(0.0f, y, 0.0f);
        const std::uint32_t centre = m.Vertex(up, up, {0.5f, 0.5f});
        for (int sl = 0; sl < kPoleSlices; ++sl) {
            std::uint32_t rim[2];
            for (int k = 0; k < 2; ++k) {
                const float a = static_cast<float>(sl + k) / kPoleSlices * kTurn;
                // Maps the cap to a circle of radius 0.5 about the texture's middle, so uvs stay
                // within 0 to 1.
                rim[k] = m.Vertex({0.5f * std::cos(a), y, 0.5f * std::sin(a)}, up,
                                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
            }
            // Both caps list the rim in the same turning order, which suits only the top one;
            // Triangle swaps the corners for the bottom.
            m.Triangle(centre, rim[0], rim[1]);
        }
    }
    return m;
}

}  // namespace

// Each name must be the constant that pieces use to refer to the mesh.
std::vector<MeshFile> CityMeshes::Files() {
    return {{std::string(kCrown), Crown().Text()}, {std::string(kPole), Pole().Text()}};
}

}  // namespace game::citygen
