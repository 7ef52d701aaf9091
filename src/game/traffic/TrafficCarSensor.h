// Hands a road-graph car the events of its front volume, which stands on a child object of
// the car and so reaches only that child.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class TrafficSystemVehicle;

class TrafficCarSensor : public platform::Component {
public:
    platform::Ref<TrafficSystemVehicle> car;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
