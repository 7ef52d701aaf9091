// The trailer's own behaviour: its centre of mass from the marker, visible wheels on their
// colliders, and the small drive on the auxiliary wheel only.
#include <gtest/gtest.h>

#include "TrailerRig.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game::test {
namespace {

using platform::VehiclePlayerInput;
using platform::WheelCollider;

// Drives a trailer coupled to the test truck and measures its rigid body, wheel objects and motor
// torques. SetUp() places the truck first, because the trailer is built against its hitch. Each
// test then calls MakeTrailer(), makes its changes while the trailer is still inactive, activates
// it with Couple() and steps the runtime before checking. The pointers inherited from the rig
// carry the trailer's parts between these steps.
class TrailerWheels : public TrailerRig {
protected:
    void SetUp() override {
        TrailerRig::SetUp();
        PlaceTruckWithHitch();
    }

    // Pairs wheels with colliders by index and returns the largest gap, or 0 for no wheels. It
    // needs at least as many colliders as wheels, so the spare-wheel test can't use it.
    float WorstWheelOffset() const {
        float worst = 0;
        for (size_t i = 0; i < wheels_->listOfWheels.size(); ++i) {
            Vec3 position;
            Quat rotation;
            wheels_->listOfWheelColliders[i]->GetWorldPose(position, rotation);
            worst = std::max(
                worst, glm::length(wheels_->listOfWheels[i]->transform.Position() - position));
        }
        return worst;
    }
};

// The marker straight under the root, or inside a moved group.
struct Marker {
    const char* name;
    bool nested;
};

class TrailerCentreOfMass : public TrailerWheels, public ::testing::WithParamInterface<Marker> {};

TEST_P(TrailerCentreOfMass, IsWhereTheMarkerIsInTheBody) {
    MakeTrailer();
    SceneObject& marker = *wheels_->centerOfMass;
    if (GetParam().nested) {
        SceneObject& group = runtime_.CreateObject("Chassis", trailer_);
        group.transform.localPosition = {0, 0.5f, -1};
        marker.SetParent(&group, false);
    }
    // Taken after the reparenting, so the group's offset counts, and in the trailer's own space,
    // so it still holds once the body moves.
    const Vec3 expected = trailer_->transform.InverseTransformPoint(marker.transform.Position());
    Couple();
    RunFor(0.1f);
    EXPECT_LT(glm::length(wheels_->localBody->centerOfMass - expected), 1e-4f);
    EXPECT_LT(glm::length(wheels_->localBody->WorldCenterOfMass() - marker.transform.Position()),
              1e-3f);
}

const Marker kMarkers[] = {{"UnderTheRoot", false}, {"InsideAGroup", true}};

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Markers, TrailerCentreOfMass, ::testing::ValuesIn(kMarkers),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TrailerWheels, VisibleWheelsRideAndRollWithTheirColliders) {
    MakeTrailer();
    Couple();
    RunFor(1);
    EXPECT_LT(WorstWheelOffset(), 0.002f);  // at rest on the springs
    const Quat spinBefore = wheels_->listOfWheels[0]->transform.Rotation();

    VehiclePlayerInput::throttle = 1;
    float worstMoving = 0;
    // The predicate never ends the run; it samples the offset throughout the 5 seconds.
    RunUntil(5, [&] {
        worstMoving = std::max(worstMoving, WorstWheelOffset());
        return false;
    });
    // A step behind their colliders, no more: 1/60 s of the speed.
    const float speed = glm::length(wheels_->localBody->Velocity());
    EXPECT_GT(speed, 4.0f);
    // At 6 m/s, for example, the limit is 6 / 60 + 0.02 = 0.12 m.
    EXPECT_LT(worstMoving, speed / 60 + 0.02f);
    const Quat spinAfter = wheels_->listOfWheels[0]->transform.Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle between them, so 0.9999 demands a difference of about 1.6
    // degrees.
    EXPECT_LT(std::abs(glm::dot(spinBefore, spinAfter)), 0.9999f) << "the wheel did not roll";
}

TEST_F(TrailerWheels, MoreWheelsThanCollidersLeavesTheSpareOnesWhereTheyAre) {
    MakeTrailer();
    wheels_->listOfWheelColliders.pop_back();
    SceneObject& spare = *wheels_->listOfWheels.back();
    // Local, because the world position changes whenever the trailer itself moves.
    const Vec3 before = spare.transform.localPosition;
    Couple();
    RunFor(0.5f);
    EXPECT_EQ(spare.transform.localPosition, before);
}

// The auxiliary wheel gets its drive; without one, no other wheel is driven.
struct Aux {
    const char* name;
    bool auxWheel;
};

class TrailerAuxWheel : public TrailerWheels, public ::testing::WithParamInterface<Aux> {};

TEST_P(TrailerAuxWheel, OnlyTheAuxiliaryWheelIsDriven) {
    MakeTrailer({.auxWheel = GetParam().auxWheel});
    Couple();
    RunFor(0.5f);
    // Covers the trailer's active colliders, not just the listed ones; when wheelAux is empty none
    // matches, so each must have zero torque.
    for (WheelCollider* wheel : trailer_->GetComponentsInChildren<WheelCollider>()) {
        const bool aux = wheel == wheels_->wheelAux.Get();
        EXPECT_FLOAT_EQ(wheel->motorTorque, aux ? Trailer::kAuxMotorTorque : 0.0f);
    }
    EXPECT_LT(WorstWheelOffset(), 0.002f);
}

const Aux kAux[] = {{"WithAuxiliaryWheel", true}, {"WithoutAuxiliaryWheel", false}};

INSTANTIATE_TEST_SUITE_P(Aux, TrailerAuxWheel, ::testing::ValuesIn(kAux),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game::test
