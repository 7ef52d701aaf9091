// A triangle-mesh collider for scenery (roads, terrain, buildings); the triangles index
// into the vertex list, three per triangle.
#pragma once

#include <vector>

#include "Collider.h"

namespace platform {

class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;  // in the object's local space
    std::vector<int> triangles;

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

}  // namespace platform
