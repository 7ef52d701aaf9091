// The built-in meshes scenes name: "Cube", "Plane", "Sphere", "Cylinder", "Quad".
#pragma once

#include <memory>
#include <string_view>

#include "Mesh.h"

namespace platform {

class MeshPrimitives {
public:
    // Unit cube centred on the origin.
    static Mesh Cube();
    // 10 x 10 on the x-z plane facing up.
    static Mesh Plane();
    // 1 x 1 on the x-y plane facing a camera that looks along +z.
    static Mesh Quad();
    // Diameter 1.
    static Mesh Sphere(int slices = 16, int stacks = 10);
    // Diameter 1, height 2 along y.
    static Mesh Cylinder(int slices = 16);
    // The shared instance for a built-in name, or null.
    static std::shared_ptr<const Mesh> Named(std::string_view name);
};

}  // namespace platform
