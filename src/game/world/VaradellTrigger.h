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
    // Each of the truck's colliders reports its own entry, and the fade to the store takes a
    // while in which the truck may roll out and back in: one scene change is enough.
    bool storeOpening_ = false;
};

}  // namespace game
