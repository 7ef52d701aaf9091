// Triangle meshes baked at the object's scale into a bounding-volume tree.
#include "MeshCollider.h"

#include "BulletConvert.h"
#include "OwnedMeshShape.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace platform {
std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    const int vertexCount = static_cast<int>(vertices.size());
    if (triangles.empty() || triangles.size() % 3 != 0) {
        Log::Warning("MeshCollider on ", Owner().Path(), ": needs whole triangles");
        return nullptr;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            int index = triangles[i + k];
            if (index < 0 || index >= vertexCount) {
                Log::Warning("MeshCollider on ", Owner().Path(), ": triangle index ", index,
                             " outside ", vertexCount, " vertices");
                return nullptr;
            }
        }
        mesh->addTriangle(ToBt(vertices[triangles[i]] * scale),
                          ToBt(vertices[triangles[i + 1]] * scale),
                          ToBt(vertices[triangles[i + 2]] * scale));
    }
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

LONGHAUL_REGISTER_TYPE(MeshCollider) {
    type.Base<Collider>()
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles);
}

}  // namespace platform
