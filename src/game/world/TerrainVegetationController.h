// Sets the tree drawing distances of the listed terrains when the scene starts.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Terrain.h"

namespace game {

class TerrainVegetationController : public platform::Behaviour {
public:
    int treeDistance = 0;
    int treeBillboardDistance = 0;
    int treeCrossFadeLength = 0;
    std::vector<platform::Ref<platform::Terrain>> listOfTerrains;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
