// The coupling: a ball joint at the hitch that lets the trailer yaw 30 degrees either way,
// pitch 5 and never roll against the truck, and never breaks.
#include "TrailerConnectionController.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/physics/RigidBody.h"

namespace game {

void TrailerConnectionController::PerformConnection() {
    if (!IsActiveAndEnabled()) return;
    Uncouple();
    platform::RigidBody* truckBody = truck ? truck->GetComponent<platform::RigidBody>() : nullptr;
    if (!connectionPoint || !truckBody) {
        // A joint without a connected body would pin the trailer to the world.
        platform::Log::Warning("trailer '", Owner().name, "' not coupled: ",
                               !connectionPoint ? "no connection point"
                               : truck          ? "its truck has no rigid body"
                                                : "no truck");
        return;
    }
    platform::SceneObject& trailer = Owner();
    platform::Transform& point = connectionPoint->transform;
    auto& joint = trailer.AddComponent<platform::CharacterJoint>();
    characterJoint = &joint;
    joint.connectedBody = truckBody;
    joint.connectedAnchor = point.localPosition;
    joint.axis = {1, 0, 0};
    joint.autoConfigureConnectedAnchor = true;
    connectionPoint->SetParent(&trailer, true);
    joint.anchor = point.localPosition;
    connectionPoint->SetParent(truck.Get(), true);
    joint.swingAxis = {0, 1, 0};
    joint.lowTwistLimit = -5;
    joint.highTwistLimit = 5;
    joint.swing1Limit = 30;
    joint.swing2Limit = 0;
    joint.breakForce = std::numeric_limits<float>::infinity();
    joint.breakTorque = std::numeric_limits<float>::infinity();
    joint.enableCollision = true;
}

void TrailerConnectionController::Uncouple() {
    platform::CharacterJoint* joint = characterJoint.Get();
    characterJoint = nullptr;
    if (!joint) return;
    // A joint waiting for its destroy is never woken again, so a coupling made in the same
    // frame is the only one acting.
    if (platform::Runtime* runtime = platform::Runtime::Current()) runtime->Destroy(*joint);
}

LONGHAUL_REGISTER_TYPE(TrailerConnectionController) {
    type.Base<platform::Behaviour>()
        .Field("connectionPoint", &TrailerConnectionController::connectionPoint)
        .Field("truck", &TrailerConnectionController::truck)
        .Field("characterJoint", &TrailerConnectionController::characterJoint)
        .Operation("PerformConnection", &TrailerConnectionController::PerformConnection);
}

}  // namespace game
