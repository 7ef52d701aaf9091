// A trailer on a character joint (twist 5, swing 30, second swing 0 degrees) behind the test
// truck: the limits hold and the coupling never parts while the truck pulls and turns hard.
#include <gtest/gtest.h>

#include "TestTrack.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace platform::test {
namespace {

// Hangs a box trailer on the settled test truck by a joint at the king pin, then drives full
// throttle and both full turns while measuring the coupling. A probe handed to RunUntil runs after
// each frame and keeps the worst gap and angles, so a brief excursion counts as much as a lasting
// one. The truck must be placed first, because the trailer is positioned relative to the same
// start point and joins the truck's body.
class TrailerJoint : public TestTrack {
protected:
    SceneObject& MakeTrailer(RigidBody& truckBody) {
        SceneObject& trailer = runtime_.CreateObject("Trailer");
        trailer.transform.localPosition = kStraightStart + Vec3(0, 0, -9);
        trailer.AddComponent<RigidBody>().mass = 6000;
        SceneObject& deck = runtime_.CreateObject("Deck", &trailer);
        deck.transform.localPosition = {0, 2.6f, 0};
        deck.AddComponent<BoxCollider>().size = {2.5f, 1.2f, 10};
        // The four wheels all sit behind the trailer's origin, so the coupling has to carry part
        // of the load at the front.
        for (float x : {-1.1f, 1.1f}) {
            for (float z : {-3.5f, -4.6f}) {
                SceneObject& wheel = runtime_.CreateObject("Wheel", &trailer);
                wheel.transform.localPosition = {x, 0.75f, z};
                auto& w = wheel.AddComponent<WheelCollider>();
                w.spring = 120000;
                w.damper = 14000;
            }
        }
        auto& joint = trailer.AddComponent<CharacterJoint>();
        joint.connectedBody = &truckBody;
        joint.anchor = kAnchor;
        joint.lowTwistLimit = -5;
        joint.highTwistLimit = 5;
        joint.swing1Limit = 30;
        joint.swing2Limit = 0;
        joint.enableCollision = true;
        return trailer;
    }

    static constexpr Vec3 kAnchor{0, 2.0f, 4.5f};  // the king pin, over the truck's rear axles
};

TEST_F(TrailerJoint, LimitsHoldAndTheCouplingNeverPartsUnderHardPullingAndTurning) {
    VehicleController& truck = PlaceTruck(kStraightStart);
    SceneObject& trailer = MakeTrailer(*truck_->GetComponent<RigidBody>());
    auto& joint = *trailer.GetComponent<CharacterJoint>();
    RunFor(1);
    ASSERT_TRUE(joint.IsConnected());
    // Taken after the settling second, this fixes the pin as a point on the truck. Later gaps are
    // measured from that settled pose, not from where the parts were first placed.
    const Vec3 pinOnTruck =
        truck_->transform.InverseTransformPoint(trailer.transform.TransformPoint(kAnchor));

    float worstGap = 0, maxYaw = 0, maxPitch = 0, maxRoll = 0;
    auto watch = [&] {
        Vec3 a = trailer.transform.TransformPoint(kAnchor);
        Vec3 b = truck_->transform.TransformPoint(pinOnTruck);
        worstGap = std::max(worstGap, glm::length(a - b));
        // The trailer's axes in the truck's frame.
        Quat relative = glm::inverse(truck_->transform.Rotation()) * trailer.transform.Rotation();
        // A trailer turned 30 degrees has forward (0.5, 0, 0.87) here, and atan2(0.5, 0.87) gives
        // the 30 back. The absolute value lets left and right turns share one maximum.
        Vec3 forward = relative * Vec3(0, 0, 1);
        Vec3 right = relative * Vec3(1, 0, 0);
        maxYaw = std::max(maxYaw, glm::degrees(std::abs(std::atan2(forward.x, forward.z))));
        maxPitch = std::max(maxPitch, glm::degrees(std::abs(std::asin(forward.y))));
        maxRoll = std::max(maxRoll, glm::degrees(std::abs(std::asin(right.y))));
        // Returning false keeps RunUntil going for its full time.
        return false;
    };
    VehiclePlayerInput::throttle = 1;
    RunUntil(12, watch);
    VehiclePlayerInput::throttle = 0.6f;
    VehiclePlayerInput::steer = 1;
    RunUntil(15, watch);
    VehiclePlayerInput::steer = -1;
    RunUntil(15, watch);

    EXPECT_GT(truck.speed, 5.0f);
    EXPECT_TRUE(joint.IsConnected());
    EXPECT_LT(worstGap, 0.1f);
    EXPECT_GT(maxYaw, 10.0f);  // the turns did bend the coupling
    // Each bound is the joint's limit plus 1.5 degrees of give: 30 for yaw, 5 for pitch and 0 for
    // roll.
    EXPECT_LT(maxYaw, 31.5f);
    EXPECT_LT(maxPitch, 6.5f);
    EXPECT_LT(maxRoll, 1.5f);
}

}  // namespace
}  // namespace platform::test
