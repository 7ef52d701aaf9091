// The terrains' tree distances set once at start.
#include "TerrainVegetationController.h"

#include "platform/core/Reflection.h"

namespace game {

// Copies three whole-number tree settings to each listed terrain once, in Start; changing the
// fields afterwards does not reach the terrains by itself.
void TerrainVegetationController::Start() {
    for (const auto& terrain : listOfTerrains) {
        // An empty entry is skipped, and the terrains after it still get their distances.
        if (!terrain) continue;
        terrain->treeDistance = static_cast<float>(treeDistance);
        terrain->treeBillboardDistance = static_cast<float>(treeBillboardDistance);
        terrain->treeCrossFadeLength = static_cast<float>(treeCrossFadeLength);
    }
}

LONGHAUL_REGISTER_TYPE(TerrainVegetationController) {
    type.Base<platform::Behaviour>()
        .Field("treeDistance", &TerrainVegetationController::treeDistance)
        .Field("treeBillboardDistance", &TerrainVegetationController::treeBillboardDistance)
        .Field("treeCrossFadeLength", &TerrainVegetationController::treeCrossFadeLength)
        .Field("listOfTerrains", &TerrainVegetationController::listOfTerrains);
}

}  // namespace game
