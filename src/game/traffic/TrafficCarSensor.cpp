// Forwarding of the front volume's events.
#include "TrafficCarSensor.h"

#include "TrafficSystemVehicle.h"
#include "platform/core/Reflection.h"

namespace game {

// Passes the enter and exit events of its trigger volume on to the linked car unfiltered; while
// car refers to nothing, they are dropped.
void TrafficCarSensor::OnTriggerEnter(platform::Collider& other) {
    if (TrafficSystemVehicle* c = car.Get()) c->OnBlockerEnter(other);
}

void TrafficCarSensor::OnTriggerExit(platform::Collider& other) {
    if (TrafficSystemVehicle* c = car.Get()) c->OnBlockerExit(other);
}

LONGHAUL_REGISTER_TYPE(TrafficCarSensor) {
    type.Base<platform::Component>().Field("car", &TrafficCarSensor::car);
}

}  // namespace game
