// Draws the mesh of its object's MeshFilter with one material per sub-mesh.
#pragma once

#include <vector>

#include "Material.h"
#include "platform/core/Component.h"

namespace platform {

class MeshRenderer : public Component {
public:
    // Sub-mesh i uses materials[i]; sub-meshes past the end reuse the last material.
    std::vector<Material> materials{Material{}};
    // A promise that the object does not move: the renderer may merge it with others.
    bool isStatic = false;
    bool castShadows = true;
    bool receiveShadows = true;

    // The material of sub-mesh `index`, or null when the list is empty.
    const Material* MaterialFor(std::size_t index) const;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform
