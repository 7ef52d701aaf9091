// The spin and its registration.
#include "RotateObject.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

// Scales the speed by the frame's game time, so the spin does not depend on frame rate: 90 degrees
// per second over 0.02 seconds turns 1.8 degrees.
void RotateObject::Update() { GetTransform().Rotate(axisSpeed * platform::Time::DeltaTime()); }

LONGHAUL_REGISTER_TYPE(RotateObject) {
    type.Base<platform::Behaviour>().Field("axisSpeed", &RotateObject::axisSpeed);
}

}  // namespace game
