// Material choice per sub-mesh and the renderer's reflected fields.
#include "MeshRenderer.h"

namespace platform {

// Picks a sub-mesh's material by clamping its index to the last entry: with two materials,
// sub-mesh 5 gets materials[1]. The result points into the vector, so resizing or replacing the
// list can leave it dangling.
const Material* MeshRenderer::MaterialFor(std::size_t index) const {
    if (materials.empty()) return nullptr;
    return &materials[index < materials.size() ? index : materials.size() - 1];
}

LONGHAUL_REGISTER_TYPE(MeshRenderer) {
    type.Base<Component>()
        .Field("materials", &MeshRenderer::materials)
        .Field("isStatic", &MeshRenderer::isStatic)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows);
}

}  // namespace platform
