// A gas station's trigger volume: offers the refuel button while the player's truck is inside.
#pragma once

#include "game/drive/TruckVisit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace game {

class RefuelController : public platform::Behaviour {
public:
    // The station's visible marker, hidden while the truck is inside.
    platform::Ref<platform::MeshRenderer> meshRenderer;

    bool WantsFrameHooks() const override { return false; }
    bool TruckInside() const { return visit_.TruckInside(); }

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    // A station switched off with the truck inside takes its button away.
    void OnDisable() override;

private:
    void Offer(bool truckInside);

    TruckVisit visit_;
};

}  // namespace game
