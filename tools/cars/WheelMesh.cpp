// Sixteen sides: round enough at traffic distances, 64 triangles a tyre.
#include "WheelMesh.h"

#include <cmath>

namespace cars {
namespace {

// Builds the unit wheel as a ring of flat sides, going round from the top towards +z. Each side
// adds a smoothed tread quad, a black triangle on the inner wall and, for an outer tyre, a slice
// of the wheel picture. The caller sets size and side through the object's transform.
constexpr int kSides = 16;
constexpr float kPi = 3.14159265f;

void AddTyre(MeshBuilder& mesh, float radius, float width, float outerX, bool showFace) {
    const float inner = outerX - width;
    const glm::vec2 black = CellUv(TrimAtlas::kBlack, 0.5f, 0.5f);
    for (int i = 0; i < kSides; ++i) {
        // The last side ends at 2 pi, where the sine is not quite 0 in floats; the rounding in
        // MeshBuilder's key still joins its normals to the first side's.
        const float a0 = 2 * kPi * static_cast<float>(i) / kSides;
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / kSides;
        const glm::vec3 r0{0, std::cos(a0) * radius, std::sin(a0) * radius};
        const glm::vec3 r1{0, std::cos(a1) * radius, std::sin(a1) * radius};
        const float u0 = static_cast<float>(i) / kSides, u1 = static_cast<float>(i + 1) / kSides;
        const glm::vec3 out = (r0 + r1) * 0.5f;
        mesh.Quad(0, 1, {r0 + glm::vec3(outerX, 0, 0), CellUv(TrimAtlas::kTread, u0, 1)},
                  {r1 + glm::vec3(outerX, 0, 0), CellUv(TrimAtlas::kTread, u1, 1)},
                  {r1 + glm::vec3(inner, 0, 0), CellUv(TrimAtlas::kTread, u1, 0)},
                  {r0 + glm::vec3(inner, 0, 0), CellUv(TrimAtlas::kTread, u0, 0)}, out);
        const glm::vec3 hub{outerX, 0, 0};
        if (showFace) {
            // The face image: +z of the wheel to the right, up to the top.
            auto face = [&](glm::vec3 r) {
                return CellUv(TrimAtlas::kWheelFace, 0.5f + 0.5f * r.z / radius,
                              0.5f + 0.5f * r.y / radius);
            };
            mesh.Triangle(0, MeshBuilder::kFlat, {hub, CellUv(TrimAtlas::kWheelFace, 0.5f, 0.5f)},
                          {r0 + hub, face(r0)}, {r1 + hub, face(r1)}, {1, 0, 0});
        }
        const glm::vec3 back{inner, 0, 0};
        // One uv for the three corners paints the whole wall from a single spot of the black cell.
        mesh.Triangle(0, MeshBuilder::kFlat, {back, black}, {r0 + back, black}, {r1 + back, black},
                      {-1, 0, 0});
    }
}

}  // namespace

MeshBuilder WheelMesh::Build(bool twin) {
    MeshBuilder mesh(1);
    AddTyre(mesh, 1, 1, 0.5f, true);
    // The inner tyre a hand's width behind the outer one.
    if (twin) AddTyre(mesh, 1, 1, -0.65f, false);
    // 64 triangles for a single wheel; a twin adds 16 * 3 = 48, as its inner tyre has no face, and
    // comes to 112.
    return mesh;
}

}  // namespace cars
