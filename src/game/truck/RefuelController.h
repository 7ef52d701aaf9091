// A gas station's trigger volume: offers the refuel button while the player's truck is inside.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace game {

class RefuelController : public platform::Behaviour {
public:
    // The station's visible marker, hidden while the truck is inside.
    platform::Ref<platform::MeshRenderer> meshRenderer;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
