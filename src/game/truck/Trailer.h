// A trailer's own body: its centre of mass, and its visible wheels kept on their colliders.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace game {

class Trailer : public platform::Behaviour {
public:
    // A small drive on the auxiliary wheel, the one the trailer rests on uncoupled.
    static constexpr float kAuxMotorTorque = 0.0001f;

    platform::Ref<platform::RigidBody> localBody;
    platform::Ref<platform::SceneObject> centerOfMass;     // marker anywhere under the body
    platform::Ref<platform::SceneObject> connectionPoint;  // the drawbar eye, for the scene
    platform::Ref<platform::WheelCollider> wheelAux;       // optional
    std::vector<platform::Ref<platform::SceneObject>> listOfWheels;
    // Index for index with listOfWheels; a wheel without a collider stays where it is.
    std::vector<platform::Ref<platform::WheelCollider>> listOfWheelColliders;

    void Start() override;
    void FixedUpdate() override;

    void SetupCenterOfMass();
};

}  // namespace game
