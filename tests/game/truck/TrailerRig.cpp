// Builds the rig the trailer tests share.
#include "TrailerRig.h"

#include <cmath>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/WheelCollider.h"

namespace game::test {

using platform::WheelCollider;

// Builds a hitch on the truck and a matching trailer from plain parts, and reads the coupling's
// state back for the tests. PlaceTruckWithHitch has to run first, because MakeTrailer places the
// trailer from the hitch and links to both. The trailer is returned inactive with its links set,
// so a caller can still change them before activating it. LiveJoints and Bend then report on the
// trailer stored in the fixture.
void TrailerRig::PlaceTruckWithHitch() {
    PlaceTruck(kStraightStart);
    hitch_ = &runtime_.CreateObject("TrailerHitch", truck_);
    hitch_->transform.localPosition = kHitch;
}

SceneObject& TrailerRig::MakeTrailer(Shape shape) {
    SceneObject& trailer = runtime_.CreateObject("Trailer");
    trailer.SetActive(false);
    trailer_ = &trailer;
    const Vec3 eye{0, kHitch.y, kBodyLength * 0.5f + shape.bodyGap};
    // Solves position + rotation * eye = hitch for the position, so the eye starts on the hitch
    // and the joint has no gap to close.
    trailer.transform.SetPositionAndRotation(
        hitch_->transform.Position() - truck_->transform.Rotation() * eye,
        truck_->transform.Rotation());
    auto& body = trailer.AddComponent<platform::RigidBody>();
    body.mass = 4000;

    SceneObject& box = runtime_.CreateObject("Body", &trailer);
    box.transform.localPosition = {0, 2.0f, 0};
    // Centred at 2 with a height of 2, the box spans 1 to 3 metres above the trailer's origin,
    // higher than the wheel mounts at 0.68.
    box.AddComponent<platform::BoxCollider>().size = {kBodyWidth, 2.0f, kBodyLength};
    SceneObject& eyeObject = runtime_.CreateObject("ConnectionPoint", &trailer);
    eyeObject.transform.localPosition = eye;
    SceneObject& centre = runtime_.CreateObject("CenterOfMass", &trailer);
    centre.transform.localPosition = {0, 1.4f, 0.2f};

    auto& wheels = trailer.AddComponent<Trailer>();
    wheels_ = &wheels;
    wheels.localBody = &body;
    wheels.centerOfMass = &centre;
    wheels.connectionPoint = &eyeObject;
    for (float z : {0.6f, -0.6f}) {
        for (float x : {-1.0f, 1.0f}) {
            SceneObject& mount = runtime_.CreateObject("WheelMount", &trailer);
            mount.transform.localPosition = {x, 0.68f, z};
            auto& collider = mount.AddComponent<WheelCollider>();
            collider.spring = 82000;
            collider.damper = 11000;
            SceneObject& visible = runtime_.CreateObject("Wheel", &trailer);
            visible.transform.localPosition = mount.transform.localPosition;
            // Both lists grow in the same pass, so one index means the same wheel in each; the
            // order is front left, front right, rear left, rear right.
            wheels.listOfWheels.emplace_back(&visible);
            wheels.listOfWheelColliders.emplace_back(&collider);
        }
    }
    if (shape.auxWheel) {
        // The jockey wheel, wound up clear of the road while coupled.
        SceneObject& aux = runtime_.CreateObject("JockeyWheel", &trailer);
        aux.transform.localPosition = {0.5f, 0.7f, kBodyLength * 0.5f};
        auto& collider = aux.AddComponent<WheelCollider>();
        collider.radius = 0.15f;
        collider.suspensionDistance = 0.1f;
        wheels.wheelAux = &collider;
    }

    auto& coupling = trailer.AddComponent<TrailerConnectionController>();
    coupling_ = &coupling;
    coupling.truck = truck_;
    coupling.connectionPoint = hitch_;
    return trailer;
}

int TrailerRig::LiveJoints() const {
    int live = 0;
    for (auto* joint : trailer_->GetComponents<platform::CharacterJoint>()) {
        if (joint->IsActiveAndEnabled()) ++live;
    }
    return live;
}

// Returns yaw, pitch and roll in degrees as x, y and z. A trailer turned 30 degrees about y has
// forward (0.5, 0, 0.87) in the truck's frame; atan2(0.5, 0.87) gives the 30 back and the other
// two stay 0.
Vec3 TrailerRig::Bend() const {
    const Quat relative =
        glm::inverse(truck_->transform.Rotation()) * trailer_->transform.Rotation();
    const Vec3 forward = relative * Vec3(0, 0, 1);
    const Vec3 right = relative * Vec3(1, 0, 0);
    return {glm::degrees(std::atan2(forward.x, forward.z)), glm::degrees(std::asin(forward.y)),
            glm::degrees(std::asin(right.y))};
}

}  // namespace game::test
