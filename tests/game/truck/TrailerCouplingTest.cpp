// The trailer coupling: one joint per activation with the coupling's settings, none without a
// truck body, and a coupling that holds and bends within its limits behind a hard-driven truck.
#include <gtest/gtest.h>

#include <limits>

#include "TrailerRig.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game::test {
namespace {

using platform::CharacterJoint;
using platform::VehiclePlayerInput;

// Checks the joint that the coupling component makes when a hand-built trailer is activated behind
// a truck. The tests compare the joint's settings and anchors, repeat the activation and the
// connection call to see that one joint remains, take away links to see that none is made, and
// then pull and swing the trailer to measure gap and bend. Setup places the truck with its hitch;
// a test calls MakeTrailer and then Couple, and can change the links in between.
class TrailerCoupling : public TrailerRig {
protected:
    void SetUp() override {
        TrailerRig::SetUp();
        PlaceTruckWithHitch();
    }
};

TEST_F(TrailerCoupling, ActivatingCouplesWithTheCouplingsSettings) {
    MakeTrailer();
    // Taken before coupling, since the hitch passes through the trailer while the joint is made.
    // It is the anchor expected in the trailer's frame; the hitch's local position is the one
    // expected in the truck's.
    const Vec3 hitchInTrailer =
        trailer_->transform.InverseTransformPoint(hitch_->transform.Position());
    const Vec3 hitchOnTruck = hitch_->transform.localPosition;
    Couple();
    ASSERT_EQ(LiveJoints(), 1);
    const CharacterJoint& joint = *coupling_->characterJoint;
    EXPECT_EQ(joint.connectedBody.Get(), truck_->GetComponent<platform::RigidBody>());
    EXPECT_LT(glm::length(joint.anchor - hitchInTrailer), 1e-4f);
    EXPECT_LT(glm::length(joint.connectedAnchor - hitchOnTruck), 1e-4f);
    EXPECT_EQ(joint.axis, Vec3(1, 0, 0));
    EXPECT_EQ(joint.swingAxis, Vec3(0, 1, 0));
    EXPECT_TRUE(joint.autoConfigureConnectedAnchor);
    // Twist turns about x, the trailer's pitch; swing 1 about y is its yaw, and swing 2 is held at
    // 0, so roll is locked.
    EXPECT_FLOAT_EQ(joint.lowTwistLimit, -5);
    EXPECT_FLOAT_EQ(joint.highTwistLimit, 5);
    EXPECT_FLOAT_EQ(joint.swing1Limit, 30);
    EXPECT_FLOAT_EQ(joint.swing2Limit, 0);
    EXPECT_EQ(joint.breakForce, std::numeric_limits<float>::infinity());
    EXPECT_EQ(joint.breakTorque, std::numeric_limits<float>::infinity());
    // Joined bodies would otherwise pass through each other, and the truck could not stop a
    // jack-knifed trailer.
    EXPECT_TRUE(joint.enableCollision);
    // The hitch went through the trailer and is back on the truck where it was.
    EXPECT_EQ(hitch_->Parent(), truck_);
    EXPECT_LT(glm::length(hitch_->transform.localPosition - hitchOnTruck), 1e-4f);
    RunFor(0.5f);
    EXPECT_TRUE(coupling_->characterJoint->IsConnected());
}

// Cycles of deactivating and activating, ticking between them or all in one frame.
struct Cycling {
    const char* name;
    int cycles;
    bool tickBetween;
};

class TrailerCycling : public TrailerCoupling, public ::testing::WithParamInterface<Cycling> {};

TEST_P(TrailerCycling, LeavesExactlyOneConnectedJoint) {
    MakeTrailer();
    Couple();
    RunFor(0.2f);
    for (int i = 0; i < GetParam().cycles; ++i) {
        trailer_->SetActive(false);
        if (GetParam().tickBetween) {
            RunFor(0.1f);
            EXPECT_EQ(LiveJoints(), 0);
            EXPECT_EQ(coupling_->characterJoint.Get(), nullptr);
        }
        trailer_->SetActive(true);
        // This holds within one frame too: LiveJoints leaves out inactive and disabled joints, so
        // one still waiting for removal would not count.
        EXPECT_EQ(LiveJoints(), 1);
    }
    RunFor(0.2f);
    // Counts joints in whatever state, after time has passed, so a disabled leftover from an
    // earlier cycle would show.
    EXPECT_EQ(trailer_->GetComponents<CharacterJoint>().size(), 1u);
    ASSERT_TRUE(coupling_->characterJoint);
    EXPECT_TRUE(coupling_->characterJoint->IsConnected());
    EXPECT_EQ(hitch_->Parent(), truck_);
}

const Cycling kCycling[] = {
    {"Once", 1, true},
    {"FiveTimes", 5, true},
    {"ThreeTimesInOneFrame", 3, false},
};

INSTANTIATE_TEST_SUITE_P(Cycles, TrailerCycling, ::testing::ValuesIn(kCycling),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TrailerCoupling, PerformingTheConnectionAgainReplacesTheJoint) {
    MakeTrailer();
    Couple();
    RunFor(0.2f);
    coupling_->PerformConnection();
    RunFor(0.2f);
    EXPECT_EQ(trailer_->GetComponents<CharacterJoint>().size(), 1u);
    EXPECT_TRUE(coupling_->characterJoint->IsConnected());
}

// Without a truck body the trailer is left free rather than pinned to the world.
struct Unset {
    const char* name;
    bool truck;
    bool truckBody;
    bool point;
};

class TrailerUnset : public TrailerCoupling, public ::testing::WithParamInterface<Unset> {};

// MakeTrailer sets both links, and the row then takes away one thing. Nothing may be coupled, and
// setting the links later and calling PerformConnection has to suffice, without another
// activation.
TEST_P(TrailerUnset, CouplesNothingUntilTheSceneSetsBoth) {
    MakeTrailer();
    if (!GetParam().truck) coupling_->truck = nullptr;
    if (!GetParam().point) coupling_->connectionPoint = nullptr;
    if (!GetParam().truckBody) {
        // Has no RigidBody, so the truck link is set but there is nothing to join to.
        SceneObject& bare = runtime_.CreateObject("BareTruck");
        coupling_->truck = &bare;
    }
    Couple();
    EXPECT_EQ(trailer_->GetComponents<CharacterJoint>().size(), 0u);

    coupling_->truck = truck_;
    coupling_->connectionPoint = hitch_;
    coupling_->PerformConnection();
    RunFor(0.2f);
    EXPECT_EQ(LiveJoints(), 1);
    EXPECT_TRUE(coupling_->characterJoint->IsConnected());
}

const Unset kUnset[] = {
    {"NoTruck", false, true, true},
    {"TruckWithoutBody", true, false, true},
    {"NoConnectionPoint", true, true, false},
};

INSTANTIATE_TEST_SUITE_P(Unset, TrailerUnset, ::testing::ValuesIn(kUnset),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TrailerCoupling, HoldsAndBendsWithinItsLimitsUnderAHardPullAndSharpTurns) {
    MakeTrailer();
    Couple();
    RunFor(0.5f);
    float worstGap = 0;
    Vec3 most{0, 0, 0};
    auto watch = [&] {
        // The eye is fixed to the trailer and the hitch to the truck, so their distance is how far
        // the joint has come apart.
        const Vec3 eye = wheels_->connectionPoint->transform.Position();
        worstGap = std::max(worstGap, glm::length(eye - hitch_->transform.Position()));
        most = glm::max(most, glm::abs(Bend()));
        return false;
    };
    VehiclePlayerInput::throttle = 1;
    RunUntil(10, watch);
    VehiclePlayerInput::throttle = 0.6f;
    VehiclePlayerInput::steer = 1;
    RunUntil(12, watch);
    VehiclePlayerInput::steer = -1;
    RunUntil(12, watch);

    EXPECT_TRUE(coupling_->characterJoint->IsConnected());
    EXPECT_LT(worstGap, 0.1f);
    EXPECT_GT(most.x, 10.0f);  // the turns did bend the coupling
    // Each bound is the joint's limit plus 1.5 degrees of give: 30 for yaw, 5 for pitch, 0 for
    // roll.
    EXPECT_LT(most.x, 31.5f);
    EXPECT_LT(most.y, 6.5f);
    EXPECT_LT(most.z, 1.5f);
}

TEST_F(TrailerCoupling, AJackKnifedTrailerStopsAgainstTheTruck) {
    // A body right behind the eye: its front corner meets the truck's rear well inside the
    // joint's 30 degrees.
    MakeTrailer({.bodyGap = 0.1f, .auxWheel = false});
    Couple();
    RunFor(0.5f);
    float mostYaw = 0;
    auto swing = [&] {
        // Set again at each check, so contact cannot use the swing up: 1.5 rad/s over 1.5 seconds
        // would be about 129 degrees if nothing stopped it.
        trailer_->GetComponent<platform::RigidBody>()->SetAngularVelocity({0, 1.5f, 0});
        mostYaw = std::max(mostYaw, std::abs(Bend().x));
        return false;
    };
    RunUntil(1.5f, swing);
    EXPECT_GT(mostYaw, 5.0f);
    EXPECT_LT(mostYaw, 22.0f);
}

}  // namespace
}  // namespace game::test
