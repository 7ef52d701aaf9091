// Triangles, smoothing and the mesh file.
#include "MeshBuilder.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>

#include "PrefabNumbers.h"

namespace cars {
namespace {

// Normals meet where positions agree to a tenth of a millimetre.
std::tuple<long, long, long, int> Key(glm::vec3 p, int group) {
    // Rounds to a grid, so 0.49996 and 0.50004 both become 5000. The group in the key keeps
    // touching faces of different groups from sharing a normal.
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f), group};
}

// The renderer's frame is left-handed: (c - a) x (b - a) points out of a front face.
glm::vec3 FaceNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c) { return glm::cross(c - a, b - a); }

// Rounds to the nearest 1/steps. Adding 0.0 turns a negative zero into a plain one: -0.0002 at
// 1000 steps would otherwise be written as -0.0.
double Fixed(float value, float steps) { return std::nearbyint(value * steps) / steps + 0.0; }

}  // namespace

glm::vec2 CellUv(const AtlasCell& cell, float u, float v) {
    // Half a texel is 0.5 / 512, about 0.00098, so across kBlack u runs from 0.50098 to 0.62402
    // rather than 0.5 to 0.625.
    const float texel = 0.5f / static_cast<float>(TrimAtlas::kSize);
    return {cell.u0 + texel + (cell.u1 - cell.u0 - 2 * texel) * u,
            cell.v0 + texel + (cell.v1 - cell.v0 - 2 * texel) * v};
}

void MeshBuilder::Triangle(int material, int group, Corner a, Corner b, Corner c,
                           glm::vec3 outward) {
    const glm::vec3 n = FaceNormal(a.position, b.position, c.position);
    // The length is twice the triangle's area. Json normalizes this same product, which a
    // zero-length normal would turn into NaN.
    if (glm::length(n) < 1e-7f) return;
    // Swapping two corners reverses the normal, and each keeps its own uv. Only the side outward
    // points to matters, so it need not be unit length or exactly perpendicular.
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    triangles_[static_cast<std::size_t>(material)].push_back({{a, b, c}, group});
}

void MeshBuilder::Quad(int material, int group, Corner a, Corner b, Corner c, Corner d,
                       glm::vec3 outward) {
    // Split along a-c, with each half turned and tested by itself: a quad with two neighbouring
    // corners in one place still yields its one real triangle.
    Triangle(material, group, a, b, c, outward);
    Triangle(material, group, a, c, d, outward);
}

void MeshBuilder::Panel(int material, glm::vec3 origin, glm::vec3 right, glm::vec3 up,
                        AtlasCell cell) {
    // For right = +x and up = +y this gives -z, the back face in Box.
    const glm::vec3 outward = glm::cross(up, right);
    Quad(material, kFlat, {origin, CellUv(cell, 0, 0)}, {origin + right, CellUv(cell, 1, 0)},
         {origin + right + up, CellUv(cell, 1, 1)}, {origin + up, CellUv(cell, 0, 1)}, outward);
}

void MeshBuilder::Box(int material, glm::vec3 centre, glm::vec3 size, AtlasCell cell) {
    // Each face's `right` is the viewer's right looking at it from outside.
    const glm::vec3 lo = centre - size * 0.5f, hi = centre + size * 0.5f;
    const glm::vec3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
    Panel(material, {hi.x, lo.y, hi.z}, -x, y, cell);  // front (+z)
    Panel(material, {lo.x, lo.y, lo.z}, x, y, cell);   // back
    Panel(material, {hi.x, lo.y, lo.z}, z, y, cell);   // right (+x)
    Panel(material, {lo.x, lo.y, hi.z}, -z, y, cell);  // left
    Panel(material, {lo.x, hi.y, lo.z}, x, z, cell);   // top
}

int MeshBuilder::TriangleCount() const {
    int count = 0;
    for (const auto& list : triangles_) count += static_cast<int>(list.size());
    return count;
}

std::string MeshBuilder::Json() const {
    std::map<std::tuple<long, long, long, int>, glm::vec3> smooth;
    for (const auto& list : triangles_) {
        for (const Face& f : list) {
            if (f.group == kFlat) continue;
            const glm::vec3 n =
                FaceNormal(f.corners[0].position, f.corners[1].position, f.corners[2].position);
            // The sum is left unnormalized, so larger faces pull the shared normal harder. One map
            // serves all the material lists, so a group smooths across sub-meshes too.
            for (const Corner& c : f.corners) smooth[Key(c.position, f.group)] += n;
        }
    }
    game::prefab::Json positions = game::prefab::Json::array();
    game::prefab::Json normals = game::prefab::Json::array();
    game::prefab::Json uvs = game::prefab::Json::array();
    game::prefab::Json indices = game::prefab::Json::array();
    game::prefab::Json subMeshes = game::prefab::Json::array();
    int vertex = 0;
    for (const auto& list : triangles_) {
        const auto first = indices.size();
        for (const Face& f : list) {
            const glm::vec3 flat = glm::normalize(
                FaceNormal(f.corners[0].position, f.corners[1].position, f.corners[2].position));
            for (const Corner& c : f.corners) {
                glm::vec3 n = flat;
                if (f.group != kFlat) n = glm::normalize(smooth[Key(c.position, f.group)]);
                for (int k = 0; k < 3; ++k) {
                    positions.push_back(Fixed(c.position[k], 1000));
                    normals.push_back(Fixed(n[k], 1000));
                }
                uvs.push_back(Fixed(c.uv.x, 10000));
                uvs.push_back(Fixed(c.uv.y, 10000));
                // Corners are not shared between triangles, so the indices simply count up, and
                // they run on from one sub-mesh to the next.
                indices.push_back(vertex++);
            }
        }
        // First index and index count. A material without triangles still gets an entry, with
        // count 0, so the later ones keep their places.
        subMeshes.push_back({first, indices.size() - first});
    }
    game::prefab::Json mesh;
    mesh["positions"] = positions;
    mesh["normals"] = normals;
    mesh["uvs"] = uvs;
    mesh["indices"] = indices;
    mesh["subMeshes"] = subMeshes;
    return mesh.dump() + '\n';
}

}  // namespace cars
