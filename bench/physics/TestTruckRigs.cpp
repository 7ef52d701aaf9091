// Figures of content/resources/Vehicles/TestTruck.json and of the trailer of
// tests/platform/vehicle/TrailerJointTest.cpp, in one place for both sides.
#include "TestTruckRigs.h"

#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace bench {
namespace {

using platform::Vec3;

// The truck's body sits this high above its origin (the prefab's centre of mass).
constexpr float kTruckCenterOfMassHeight = 0.9f;
// Used for the bare truck only. Ours takes its mass from the prefab, so a change there must be
// repeated here.
constexpr float kTruckMass = 9000;

// The trailer's origin, which is also its centre of mass, behind the truck's.
const Vec3 kTrailerOffset{0, 0, -9};
constexpr float kTrailerMass = 6000;
// Measured from the trailer's origin; with a height of 1.2 the deck spans 2.0 to 3.2 above it.
const Vec3 kDeckCentre{0, 2.6f, 0};
const Vec3 kDeckSize{2.5f, 1.2f, 10};
constexpr float kTrailerSpring = 120000;
constexpr float kTrailerDamper = 14000;
// All four wheels sit behind the centre of mass, so part of the trailer's weight rests on the
// coupling in front.
const Vec3 kTrailerWheels[] = {
    {-1.1f, 0.75f, -3.5f}, {-1.1f, 0.75f, -4.6f}, {1.1f, 0.75f, -3.5f}, {1.1f, 0.75f, -4.6f}};
// The coupling in the trailer's frame and its limits in degrees: pitch, yaw, roll.
const Vec3 kAnchor{0, 2.0f, 4.5f};
constexpr float kTwistLimit = 5;
constexpr float kSwing1Limit = 30;
// Zero leaves no play, so the trailer cannot roll relative to the truck.
constexpr float kSwing2Limit = 0;

btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

// The position is that of the prefab's origin, not of its centre of mass.
platform::SceneObject& AddOurTruck(platform::Runtime& runtime, Vec3 at) {
    return *runtime.Instantiate("Vehicles/TestTruck", at, platform::QuatIdentity());
}

platform::SceneObject& AddOurTrailer(platform::Runtime& runtime, platform::SceneObject& truck,
                                     Vec3 truckAt) {
    platform::SceneObject& trailer = runtime.CreateObject("Trailer");
    // The trailer is placed from the truck's starting position, so the caller must pass the one
    // the truck was created with, or the coupling starts out of place.
    trailer.transform.localPosition = truckAt + kTrailerOffset;
    trailer.AddComponent<platform::RigidBody>().mass = kTrailerMass;
    platform::SceneObject& deck = runtime.CreateObject("Deck", &trailer);
    deck.transform.localPosition = kDeckCentre;
    deck.AddComponent<platform::BoxCollider>().size = kDeckSize;
    for (const Vec3& mount : kTrailerWheels) {
        platform::SceneObject& wheel = runtime.CreateObject("Wheel", &trailer);
        wheel.transform.localPosition = mount;
        // Only spring and damper are set. The other wheel figures stay at the collider's defaults,
        // which the defaults in BareVehicleKind have to equal for the two sides to match.
        auto& w = wheel.AddComponent<platform::WheelCollider>();
        w.spring = kTrailerSpring;
        w.damper = kTrailerDamper;
    }
    auto& joint = trailer.AddComponent<platform::CharacterJoint>();
    joint.connectedBody = truck.GetComponent<platform::RigidBody>();
    joint.anchor = kAnchor;
    joint.lowTwistLimit = -kTwistLimit;
    joint.highTwistLimit = kTwistLimit;
    joint.swing1Limit = kSwing1Limit;
    joint.swing2Limit = kSwing2Limit;
    joint.enableCollision = true;
    return trailer;
}

// Bullet boxes take half extents, so the deck of 2.5 by 1.2 by 10 becomes 1.25 by 0.6 by 5.
BareTestTruckKinds::BareTestTruckKinds()
    : chassisBox_(btVector3(1.25f, 0.7f, 4.0f)),
      cabinBox_(btVector3(1.25f, 0.9f, 1.1f)),
      deckBox_(Bt(kDeckSize * 0.5f)) {
    // Child poses from the centre of mass.
    truckShape_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, -0.5f)),
                              &chassisBox_);
    truckShape_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.9f, 2.3f)),
                              &cabinBox_);
    // Points at a shape held by this object; the bodies made from the kind share it and do not own
    // it.
    truck_.shape = &truckShape_;
    truck_.mass = kTruckMass;
    truck_.spring = 150000;
    truck_.damper = 18000;
    // Three axles with two wheels each. Mounts count from the centre of mass, so their height is
    // 0.75 - 0.9 = -0.15, and only the axle at 2.8 has the positive z that AddVehicle flags as
    // front.
    for (float z : {2.8f, -1.8f, -3.1f}) {
        for (float x : {-1.1f, 1.1f}) {
            truck_.wheelMounts.emplace_back(x, 0.75f - kTruckCenterOfMassHeight, z);
        }
    }

    trailerShape_.addChildShape(btTransform(btQuaternion::getIdentity(), Bt(kDeckCentre)),
                                &deckBox_);
    trailer_.shape = &trailerShape_;
    trailer_.mass = kTrailerMass;
    trailer_.spring = kTrailerSpring;
    trailer_.damper = kTrailerDamper;
    // Taken unchanged, because the trailer's origin is its centre of mass.
    for (const Vec3& mount : kTrailerWheels) trailer_.wheelMounts.push_back(Bt(mount));
}

btRaycastVehicle& BareTestTruckKinds::AddTruck(BareBulletWorld& world, Vec3 at) const {
    // AddVehicle expects the centre of mass, so an origin at height 0.2 becomes 1.1.
    return world.AddVehicle(truck_, Bt(at + Vec3(0, kTruckCenterOfMassHeight, 0)));
}

btRaycastVehicle& BareTestTruckKinds::AddTrailer(BareBulletWorld& world, btRaycastVehicle& truck,
                                                 Vec3 truckAt) const {
    btRaycastVehicle& trailer = world.AddVehicle(trailer_, Bt(truckAt + kTrailerOffset));
    btRigidBody& trailerBody = *trailer.getRigidBody();
    btRigidBody& truckBody = *truck.getRigidBody();
    // The joint's axes are the trailer's own (twist about x, first swing about y), as our
    // character joint lays them out by default.
    const btTransform inTrailer(btQuaternion::getIdentity(), Bt(kAnchor));
    // Takes the anchor from the trailer's frame to the world and then into the truck's, so both
    // frames coincide at the start and the joint has no error to pull in. Here the anchor lands at
    // (0, 2.0 - 0.9, 4.5 - 9) = (0, 1.1, -4.5) from the truck's centre of mass.
    const btTransform inTruck =
        truckBody.getWorldTransform().inverse() * trailerBody.getWorldTransform() * inTrailer;
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(trailerBody, truckBody, inTrailer,
                                                                  inTruck);
    // Equal lower and upper limits lock all three translations, leaving a joint that only turns.
    joint->setLinearLowerLimit(btVector3(0, 0, 0));
    joint->setLinearUpperLimit(btVector3(0, 0, 0));
    // Bullet wants radians. Negating them for the lower limit gives 5 degrees of pitch and 30 of
    // yaw either way, and locks roll at zero.
    const btVector3 limits(btRadians(kTwistLimit), btRadians(kSwing1Limit),
                           btRadians(kSwing2Limit));
    joint->setAngularLowerLimit(-limits);
    joint->setAngularUpperLimit(limits);
    // Hands the joint over to the world. True keeps contacts between truck and trailer, as
    // enableCollision does on our side.
    world.AddJoint(std::move(joint), true);
    return trailer;
}

}  // namespace bench
