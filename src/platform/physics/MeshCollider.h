// A triangle-mesh collider for scenery (roads, terrain, buildings): the triangles of a mesh
// resource by name, or its own vertex list with three indices per triangle.
#pragma once

#include <string>
#include <vector>

#include "Collider.h"

namespace platform {

class MeshCollider : public Collider {
public:
    // A mesh of content/resources/Meshes (all its sub-meshes); when set, the lists are unused.
    std::string mesh;
    std::vector<Vec3> vertices;  // in the object's local space
    std::vector<int> triangles;

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeSceneryShape(Vec3 scale) const override;

private:
    std::unique_ptr<btCollisionShape> Build(Vec3 scale, bool treeNow) const;
};

}  // namespace platform
