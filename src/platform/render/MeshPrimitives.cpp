// Generated geometry for the built-in primitives.
#include "MeshPrimitives.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace platform {
namespace {

// Builds the primitives from three helpers: AddFace adds a flat quad with its own vertices,
// AddGrid joins rows of vertices into triangles, and FaceOutwards corrects the winding afterwards.
// FaceOutwards judges by the normals, so a builder must fill them in before calling it. Finish
// comes last; it finds normals and uvs complete, leaves them alone and computes the bounds. Named
// builds the whole set on its first call and shares those instances from then on.
constexpr float kPi = 3.14159265358979f;

// A quad seen from outside along -normal: `right` and `up` as that viewer sees them.
void AddFace(Mesh& m, Vec3 centre, Vec3 right, Vec3 up, Vec3 normal) {
    const auto base = static_cast<uint32_t>(m.positions.size());
    const std::array<Vec2, 4> corners = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (Vec2 c : corners) {
        // The corners run from -1 to 1, so right and up are half extents: Plane's 5 gives a side
        // of 10.
        m.positions.push_back(centre + right * c.x + up * c.y);
        m.normals.push_back(normal);
        // Maps corners from -1..1 to 0..1, so (1, -1) becomes the uv (1, 0).
        m.uvs.push_back((c + Vec2(1)) * 0.5f);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// Generated surfaces are easier to write without minding the order of corners; this puts
// every triangle's front towards its vertices' normals.
void FaceOutwards(Mesh& m) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]];
        Vec3 c = m.positions[m.indices[i + 2]];
        Vec3 n =
            m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
        // Only the sign matters, so neither vector is normalised. Triangles without area give 0
        // and are left as they are.
        if (glm::dot(glm::cross(c - a, b - a), n) < 0)
            std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
}

// Expects (columns + 1) x (rows + 1) vertices stored row by row from index 0, as no base offset is
// added. With 16 columns, the cell at row 1, column 2 uses vertices 19 and 20 and, one row on, 36
// and 37.
void AddGrid(Mesh& m, int columns, int rows) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto i0 = static_cast<uint32_t>(r * (columns + 1) + c);
            uint32_t i1 = i0 + 1, i2 = i0 + static_cast<uint32_t>(columns) + 1, i3 = i2 + 1;
            for (uint32_t i : {i0, i2, i1, i1, i2, i3}) m.indices.push_back(i);
        }
    }
}

}  // namespace

Mesh MeshPrimitives::Cube() {
    Mesh m;
    const float h = 0.5f;
    // Each face brings its own four vertices, 24 in all, because corners shared between faces
    // could not hold three different normals.
    AddFace(m, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
    AddFace(m, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
    AddFace(m, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
    AddFace(m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
    AddFace(m, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
    AddFace(m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
    FaceOutwards(m);
    m.Finish();
    return m;
}

Mesh MeshPrimitives::Plane() {
    Mesh m;
    AddFace(m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
    FaceOutwards(m);
    m.Finish();
    return m;
}

Mesh MeshPrimitives::Quad() {
    Mesh m;
    AddFace(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    FaceOutwards(m);
    m.Finish();
    return m;
}

Mesh MeshPrimitives::Sphere(int slices, int stacks) {
    Mesh m;
    // Both loops include their end value. The extra column repeats the first one's positions with
    // u = 1, so the texture does not run backwards across the seam. Rows climb from the bottom
    // pole: with 10 stacks, row 5 has phi = pi / 2 and lies on the equator. Both counts must be
    // above zero, as they are divided by.
    for (int st = 0; st <= stacks; ++st) {
        float v = static_cast<float>(st) / static_cast<float>(stacks);
        float phi = v * kPi;
        for (int sl = 0; sl <= slices; ++sl) {
            float u = static_cast<float>(sl) / static_cast<float>(slices);
            float theta = u * 2 * kPi;
            Vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi),
                   std::sin(phi) * std::sin(theta));
            m.positions.push_back(n * 0.5f);
            m.normals.push_back(n);
            m.uvs.push_back({u, v});
        }
    }
    AddGrid(m, slices, stacks);
    FaceOutwards(m);
    m.Finish();
    return m;
}

Mesh MeshPrimitives::Cylinder(int slices) {
    Mesh m;
    for (int row = 0; row <= 1; ++row) {
        for (int sl = 0; sl <= slices; ++sl) {
            float u = static_cast<float>(sl) / static_cast<float>(slices);
            Vec3 n(std::cos(u * 2 * kPi), 0, std::sin(u * 2 * kPi));
            m.positions.push_back(Vec3(n.x * 0.5f, row == 0 ? -1.0f : 1.0f, n.z * 0.5f));
            m.normals.push_back(n);
            m.uvs.push_back({u, static_cast<float>(row)});
        }
    }
    // Works because the side's vertices are the first in the mesh; the caps index theirs from
    // their own centre vertex.
    AddGrid(m, slices, 1);
    for (float y : {-1.0f, 1.0f}) {
        const auto centre = static_cast<uint32_t>(m.positions.size());
        // The caps repeat the rim instead of sharing the side's vertices, since their normals
        // point along y and the side's point outwards.
        m.positions.push_back({0, y, 0});
        m.normals.push_back({0, y, 0});
        m.uvs.push_back({0.5f, 0.5f});
        for (int sl = 0; sl <= slices; ++sl) {
            float a = static_cast<float>(sl) / static_cast<float>(slices) * 2 * kPi;
            m.positions.push_back({0.5f * std::cos(a), y, 0.5f * std::sin(a)});
            m.normals.push_back({0, y, 0});
            m.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
            // The first rim point has no predecessor to form a triangle with, so 17 points make 16
            // triangles. Both caps use the same corner order, and FaceOutwards turns the one that
            // faces inwards.
            if (sl > 0) {
                auto last = static_cast<uint32_t>(m.positions.size() - 1);
                for (uint32_t i : {centre, last - 1, last}) m.indices.push_back(i);
            }
        }
    }
    FaceOutwards(m);
    m.Finish();
    return m;
}

std::shared_ptr<const Mesh> MeshPrimitives::Named(std::string_view name) {
    // Built once, even if several threads make the first call together, and not changed
    // afterwards, so lookups need no lock.
    static const std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes = {
        {"Cube", std::make_shared<const Mesh>(Cube())},
        {"Plane", std::make_shared<const Mesh>(Plane())},
        {"Quad", std::make_shared<const Mesh>(Quad())},
        {"Sphere", std::make_shared<const Mesh>(Sphere())},
        {"Cylinder", std::make_shared<const Mesh>(Cylinder())},
    };
    auto it = meshes.find(name);
    return it == meshes.end() ? nullptr : it->second;
}

}  // namespace platform
