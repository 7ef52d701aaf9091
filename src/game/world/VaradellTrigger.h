// The dealership's forecourt: driving the truck onto it leaves the drive for the truck store.
#pragma once

#include "game/drive/TruckVisit.h"
#include "platform/core/Behaviour.h"

namespace game {

class VaradellTrigger : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider& other) override;
    bool WantsFrameHooks() const override { return false; }

private:
    TruckVisit visit_;
    // The fade to the store takes a while: rolling out and back in meanwhile must not start a
    // second scene change.
    bool storeOpening_ = false;
};

}  // namespace game
