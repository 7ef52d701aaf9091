// Mesh bookkeeping: ids, bounds, normals and merging.
#include "Mesh.h"

#include <atomic>

namespace platform {
namespace {

// Hands out mesh ids from a process-wide atomic counter and derives bounds and normals from the
// public vertex arrays. Those arrays can be edited directly, so bounds and normals stay as they
// were until Finish or a Recalculate method runs; Append brings the bounds up to date itself.
// RecalculateNormals follows indices without checking them, so they must already name existing
// vertices.
uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// The declared copy operations suppress implicit moves, so std::move on a mesh also copies it and
// takes a new id.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      indices(other.indices),
      subMeshes(other.subMeshes),
      id_(NextMeshId()),
      bounds_(other.bounds_) {}

// The geometry changes here, so the id must too, or a cache keyed on it would keep the old shape.
// Self-assignment changes nothing and keeps the id.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    positions = other.positions;
    normals = other.normals;
    uvs = other.uvs;
    indices = other.indices;
    subMeshes = other.subMeshes;
    bounds_ = other.bounds_;
    id_ = NextMeshId();
    return *this;
}

// An index past the end gives a range of zero indices instead of reading outside the list.
SubMesh Mesh::SubMeshAt(std::size_t index) const {
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return index < subMeshes.size() ? subMeshes[index] : SubMesh{};
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from the first vertex keeps the box tight; starting from a default box could
    // include points the mesh does not have.
    bounds_ = {positions[0], positions[0]};
    for (const Vec3& p : positions) bounds_.Encapsulate(p);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec3 a = positions[indices[i]], b = positions[indices[i + 1]],
             c = positions[indices[i + 2]];
        // Counter-clockwise from outside in this left-handed frame: (c-a) x (b-a) points out.
        Vec3 n = glm::cross(c - a, b - a);
        // The cross product's length is twice the triangle's area, so adding it unnormalised gives
        // larger triangles more weight: legs of 2 and 2 at a right angle add a vector of length 4.
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (Vec3& n : normals) {
        float len = glm::length(n);
        // Vertices that no triangle uses, or whose sums cancel out, have no direction to normalise
        // and get straight up.
        n = len > 0 ? n / len : Vec3(0, 1, 0);
    }
}

void Mesh::Finish() {
    if (normals.size() != positions.size()) RecalculateNormals();
    if (uvs.size() != positions.size()) uvs.assign(positions.size(), Vec2(0));
    RecalculateBounds();
}

bool Mesh::IsValid() const {
    if (normals.size() != positions.size() || uvs.size() != positions.size()) return false;
    if (indices.size() % 3 != 0) return false;
    for (uint32_t i : indices) {
        if (i >= positions.size()) return false;
    }
    for (const SubMesh& s : subMeshes) {
        // The sum is made in 64 bits because 32 would wrap: 4294967295 + 2 would become 1 and
        // pass.
        if (static_cast<uint64_t>(s.firstIndex) + s.indexCount > indices.size()) return false;
    }
    return true;
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    const auto base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the matrix itself would tilt them.
    Mat4 normalMatrix = glm::transpose(glm::inverse(matrix));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vec3(matrix * Vec4(other.positions[i], 1.0f)));
        Vec3 n = i < other.normals.size() ? other.normals[i] : Vec3(0, 1, 0);
        Vec3 wn = Vec3(normalMatrix * Vec4(n, 0.0f));
        float len = glm::length(wn);
        normals.push_back(len > 0 ? wn / len : Vec3(0, 1, 0));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0));
    }
    // A mirroring matrix turns the winding inside out; swap two corners to keep faces front.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
    // The old ranges would not cover the appended triangles; an empty list stands for all of them.
    subMeshes.clear();
    if (base == 0) {
        RecalculateBounds();
    } else {
        // Only the other mesh's box is carried over, not its vertices, so its bounds must be
        // current before the call.
        bounds_.Encapsulate(other.bounds_.Transformed(matrix));
    }
}

Mesh Mesh::Combine(const std::vector<CombineInstance>& instances) {
    Mesh combined;
    for (const CombineInstance& instance : instances) {
        if (instance.mesh) combined.Append(*instance.mesh, instance.matrix);
    }
    return combined;
}

}  // namespace platform
