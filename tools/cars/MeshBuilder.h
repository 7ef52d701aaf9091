// Collects the triangles of a generated mesh by material, each turned to face the way it is
// told, with normals smoothed only among faces of one smoothing group, and writes the mesh file
// the renderer reads (positions, normals, uvs, indices, one sub-mesh per material).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "TrimAtlas.h"

namespace cars {

class MeshBuilder {
public:
    explicit MeshBuilder(int materials) : triangles_(static_cast<std::size_t>(materials)) {}

    // Smoothing groups: faces of one group share normals where they meet; kFlat never does.
    static constexpr int kFlat = -1;

    struct Corner {
        glm::vec3 position;
        glm::vec2 uv;
    };
    // A triangle whose front faces `outward`; degenerate ones are left out.
    void Triangle(int material, int group, Corner a, Corner b, Corner c, glm::vec3 outward);
    // A quad a-b-c-d round its edge.
    void Quad(int material, int group, Corner a, Corner b, Corner c, Corner d, glm::vec3 outward);
    // A flat rectangle of a cell: `origin` its lower left as seen from outside, `right` and
    // `up` its sides.
    void Panel(int material, glm::vec3 origin, glm::vec3 right, glm::vec3 up, AtlasCell cell);
    // An axis-aligned box of one cell, bottom face left out (nobody looks under a car).
    void Box(int material, glm::vec3 centre, glm::vec3 size, AtlasCell cell);

    int TriangleCount() const;
    // The mesh file's JSON text.
    std::string Json() const;

private:
    struct Face {
        Corner corners[3];
        int group;
    };
    std::vector<std::vector<Face>> triangles_;
};

// The middle of a cell, nudged half a texel in from each edge so filtering keeps to the cell.
glm::vec2 CellUv(const AtlasCell& cell, float u, float v);

}  // namespace cars
