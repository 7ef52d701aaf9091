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
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : MeshStorage{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

}  // namespace platform
