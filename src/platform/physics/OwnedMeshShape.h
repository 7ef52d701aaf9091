// A triangle-mesh shape that owns its triangles (Bullet's own only points at them).
#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace platform {

namespace detail {
struct MeshStorage {
    std::unique_ptr<btTriangleMesh> mesh;
};
}  // namespace detail

class OwnedMeshShape : private detail::MeshStorage, public btBvhTriangleMeshShape {
public:
    // Scenery that is merged only lends its triangles to its cell's mesh, so its own search
    // tree waits until it stands alone (`BuildTreeIfMissing`).
    enum class Tree { Now, Later };
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles, Tree tree = Tree::Now)
        : MeshStorage{std::move(triangles)},
          btBvhTriangleMeshShape(mesh.get(), true, tree == Tree::Now) {}

    static void BuildTreeIfMissing(btCollisionShape& shape) {
        if (shape.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return;
        auto& meshShape = static_cast<btBvhTriangleMeshShape&>(shape);
        if (!meshShape.getOptimizedBvh()) meshShape.buildOptimizedBvh();
    }
};

}  // namespace platform
