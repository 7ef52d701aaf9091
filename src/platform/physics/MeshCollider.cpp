// Triangle meshes baked at the object's scale into a bounding-volume tree.
#include "MeshCollider.h"

#include "BulletConvert.h"
#include "MeshFileTriangles.h"
#include "OwnedMeshShape.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Returns null, after a warning, on the first fault it meets, and Build passes that null on, so
// one bad index costs the collider its whole shape rather than a single triangle. The scale is
// multiplied into the vertices here, so a new scale needs a new mesh.
std::unique_ptr<btTriangleMesh> FromLists(const MeshCollider& c, Vec3 scale) {
    const int vertexCount = static_cast<int>(c.vertices.size());
    // The loop below reads i, i + 1 and i + 2, so the count must divide by three: 7 indices would
    // leave one without partners. An empty list is turned down here too.
    if (c.triangles.empty() || c.triangles.size() % 3 != 0) {
        Log::Warning("MeshCollider on ", c.Owner().Path(), ": needs whole triangles");
        return nullptr;
    }
    auto triangleMesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i < c.triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            int index = c.triangles[i + k];
            // All three corners are checked before the vertices are read with them. With 4
            // vertices the valid indices are 0 to 3, so 4 and -1 both fail.
            if (index < 0 || index >= vertexCount) {
                Log::Warning("MeshCollider on ", c.Owner().Path(), ": triangle index ", index,
                             " outside ", vertexCount, " vertices");
                return nullptr;
            }
        }
        triangleMesh->addTriangle(ToBt(c.vertices[c.triangles[i]] * scale),
                                  ToBt(c.vertices[c.triangles[i + 1]] * scale),
                                  ToBt(c.vertices[c.triangles[i + 2]] * scale));
    }
    return triangleMesh;
}

std::unique_ptr<btTriangleMesh> FromMeshFile(const MeshCollider& c, Vec3 scale) {
    // The local shared pointer keeps the cached triangles alive during the copy. Their indices
    // were checked against the positions when the file was parsed, so the loop below does not
    // check them again.
    const std::shared_ptr<const MeshFileTriangles> file = MeshFileTriangles::Find(c.mesh);
    if (!file) {
        Log::Warning("MeshCollider on ", c.Owner().Path(), ": no triangles from mesh '", c.mesh,
                     "'");
        return nullptr;
    }
    auto triangleMesh = std::make_unique<btTriangleMesh>();
    const std::vector<uint32_t>& index = file->indices;
    for (std::size_t i = 0; i < index.size(); i += 3) {
        triangleMesh->addTriangle(ToBt(file->positions[index[i]] * scale),
                                  ToBt(file->positions[index[i + 1]] * scale),
                                  ToBt(file->positions[index[i + 2]] * scale));
    }
    return triangleMesh;
}

}  // namespace

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    return Build(scale, true);
}

// The shape comes back without its search tree. Whoever uses it by itself must first call
// OwnedMeshShape::BuildTreeIfMissing.
std::unique_ptr<btCollisionShape> MeshCollider::MakeSceneryShape(Vec3 scale) const {
    return Build(scale, false);
}

std::unique_ptr<btCollisionShape> MeshCollider::Build(Vec3 scale, bool treeNow) const {
    std::unique_ptr<btTriangleMesh> triangleMesh =
        mesh.empty() ? FromLists(*this, scale) : FromMeshFile(*this, scale);
    if (!triangleMesh) return nullptr;
    // The triangles move into the shape, which keeps pointing at them while it lives.
    return std::make_unique<OwnedMeshShape>(
        std::move(triangleMesh), treeNow ? OwnedMeshShape::Tree::Now : OwnedMeshShape::Tree::Later);
}

LONGHAUL_REGISTER_TYPE(MeshCollider) {
    type.Base<Collider>()
        .Field("mesh", &MeshCollider::mesh)
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles);
}

}  // namespace platform
