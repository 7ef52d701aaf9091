// On a truck: when it starts, it wears the look saved or loaded last for its type in this run
// (its two paints and four decals); without one it keeps the look it was built with.
#pragma once

#include <string>
#include <vector>

#include "game/core/VehicleType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/DecalProjector.h"

namespace game {

class CreateCustomDecal : public platform::Behaviour {
public:
    // The truck's own model: a truck of another type keeps its own look.
    VehicleType vehicleType = VehicleType::none;
    platform::Ref<platform::DecalProjector> decalLeft;
    platform::Ref<platform::DecalProjector> decalRight;
    platform::Ref<platform::DecalProjector> decalHood;
    platform::Ref<platform::DecalProjector> decalBumper;
    // The names of the truck's paint materials; entries 0 and 1 are painted.
    std::vector<std::string> listOfMaterials{"Paint01", "Paint02"};

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
