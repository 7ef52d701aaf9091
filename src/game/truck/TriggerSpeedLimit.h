// A speed-limit zone: an invisible volume named "Speed" and its limit, such as Speed60.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class TriggerSpeedLimit : public platform::Behaviour {
public:
    int speedLimit = 0;  // km/h, from the zone's name
    platform::Ref<platform::Text> textCurrentSpeedLimit;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
