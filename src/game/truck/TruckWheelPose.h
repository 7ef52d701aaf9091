// Puts a truck's visible wheel where its wheel collider has it: up and down on the spring,
// turned by the steering and rolling, so the tyres and the suspension parts on the axle show
// the travel the physics gives the wheel.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/WheelCollider.h"

namespace game {

class TruckWheelPose : public platform::Behaviour {
public:
    platform::Ref<platform::WheelCollider> wheelCollider;

    void Start() override;
    void FixedUpdate() override;

private:
    // Where the model has the wheel (the spring at rest): kept while the wheel's ray meets
    // nothing, as on a parked body whose wheels the physics has not placed yet.
    platform::Vec3 restPosition_{0};
    platform::Quat restRotation_{1, 0, 0, 0};
};

}  // namespace game
