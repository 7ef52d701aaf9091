// Triangle geometry shared by renderers: vertices, indices and sub-meshes (one per material).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Bounds.h"
#include "platform/core/Math.h"

namespace platform {

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class Mesh;

// One mesh of a combination, carried into the combined mesh's space by `matrix`.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    Mat4 matrix{1.0f};
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    // Front faces wind counter-clockwise as seen from outside (x right, y up, z forward).
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    // Empty means one sub-mesh of all indices.
    std::vector<SubMesh> subMeshes;

    // Unique per mesh instance (copies get their own), so GPU caches can key on it.
    uint64_t Id() const { return id_; }
    std::size_t VertexCount() const { return positions.size(); }
    std::size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh SubMeshAt(std::size_t index) const;

    const Bounds& LocalBounds() const { return bounds_; }
    void RecalculateBounds();
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    // Missing normals or uvs filled in, bounds computed: call after building by hand.
    void Finish();
    // True when every index points at a vertex and the attribute arrays agree in length.
    bool IsValid() const;
    // Appends `other` carried by `matrix`, merged into this mesh's index list.
    void Append(const Mesh& other, const Mat4& matrix);
    // A new mesh of every instance in order, all in one sub-mesh; instances without a mesh
    // are skipped.
    static Mesh Combine(const std::vector<CombineInstance>& instances);

private:
    uint64_t id_;
    Bounds bounds_;
};

}  // namespace platform
