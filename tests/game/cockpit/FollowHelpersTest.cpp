// The follow helpers: the look-at finding its truck, its axis locks, the smooth follow after a
// long frame, and the truck's stand-in.
#include <gtest/gtest.h>

#include <string>

#include "CameraRigFixture.h"
#include "game/cockpit/DummyFollow.h"
#include "game/cockpit/FollowMath.h"
#include "game/cockpit/LookAt.h"
#include "game/cockpit/SmoothFollow3D.h"
#include "game/drive/DriveState.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

using platform::Quat;
using platform::Vec3;

// Runs the follow components on an object in a bare scene and compares its position and rotation
// after a few ticks. The truck is found through the static DriveState::truck, which Truck() fills,
// while a plain aim object is handed to a component's target directly. The parameterised suites
// reuse the fixture for the axis locks and for the share of the way covered in a frame; the lock
// arithmetic is also tested alone, without a scene.
class FollowHelpers : public testing::Test {
protected:
    void SetUp() override {
        runtime.NewScene("Yard");
        platform::Time::SetTimeScale(1);
        follower = &runtime.CreateObject("Follower");
    }
    // The truck dies with the fixture's runtime while the static lives on, so it is cleared first.
    void TearDown() override { DriveState::truck = nullptr; }

    platform::SceneObject& Truck(Vec3 at) {
        platform::SceneObject& truck = runtime.CreateObject("Truck");
        truck.transform.localPosition = at;
        DriveState::truck = &truck.AddComponent<platform::VehicleController>();
        return truck;
    }
    void Frame(double seconds = 1.0 / 60.0) { runtime.Tick(seconds); }
    // A quaternion and its negative turn the same way, hence the absolute value. The dot product
    // is the cosine of half the angle between the two, so the tolerance lets through about half a
    // degree.
    static bool SameRotation(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }

    platform::Runtime runtime;
    platform::SceneObject* follower = nullptr;
};

TEST_F(FollowHelpers, LookAtWaitsForATruckThenTurnsToIt) {
    LookAt& look = follower->AddComponent<LookAt>();
    follower->transform.SetLocalEulerAngles(Vec3(0, 30, 0));
    const Quat start = follower->transform.Rotation();
    Frame();
    Frame();
    EXPECT_FALSE(look.target);
    EXPECT_TRUE(SameRotation(follower->transform.Rotation(), start));

    platform::SceneObject& truck = Truck({10, 0, 0});
    // This frame only finds the truck; the turn comes with the next one, so the order of the
    // checks matters.
    Frame();
    EXPECT_EQ(look.target.Get(), &truck);
    EXPECT_TRUE(SameRotation(follower->transform.Rotation(), start));
    Frame();
    EXPECT_TRUE(Near(follower->transform.Forward(), Vec3(1, 0, 0)));
}

struct LockCase {
    std::string name;
    bool lockX, lockY, lockZ;
    Vec3 targetAt;
    // True where the lock leaves no usable rotation and the follower has to stay as it was.
    bool keepsStart;
};

class LookAtLocks : public FollowHelpers, public testing::WithParamInterface<LockCase> {};

TEST_P(LookAtLocks, LeavesAUnitRotation) {
    const LockCase& c = GetParam();
    LookAt& look = follower->AddComponent<LookAt>();
    look.lockX = c.lockX;
    look.lockY = c.lockY;
    look.lockZ = c.lockZ;
    platform::SceneObject& aim = runtime.CreateObject("Aim");
    aim.transform.localPosition = c.targetAt;
    // With the target given there is no frame spent on finding one, so a single frame turns the
    // follower.
    look.target = &aim;
    const Quat start = follower->transform.Rotation();
    Frame();

    const Quat turned = follower->transform.Rotation();
    EXPECT_NEAR(glm::length(turned), 1.0f, 1e-5f);
    // A quaternion off unit length scales what it turns.
    EXPECT_NEAR(glm::length(follower->transform.TransformDirection(Vec3(0, 0, 1))), 1.0f, 1e-4f);
    EXPECT_EQ(SameRotation(turned, start), c.keepsStart);
    // Holds in the kept case too, because the starting rotation has zero in x, y and z.
    if (c.lockX) {
        EXPECT_FLOAT_EQ(turned.x, 0);
    }
    if (c.lockY) {
        EXPECT_FLOAT_EQ(turned.y, 0);
    }
    if (c.lockZ) {
        EXPECT_FLOAT_EQ(turned.z, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LookAtLocks,
    testing::Values(
        LockCase{"PitchHeldOnATargetAboveAndAside", true, false, false, {6, 8, 5}, false},
        LockCase{"YawAndRollHeldOnATargetAbove", false, true, true, {4, 9, 3}, false},
        // A half turn about the locked axis leaves nothing of the quaternion.
        LockCase{"YawHeldOnATargetStraightBehind", false, true, false, {0, 0, -10}, true}),
    CameraCaseName());

// The transform renormalises what it is given, but a rotation written straight into
// localRotation would not be: the lock itself hands back a unit quaternion.
TEST(FollowMathLocks, HandBackAUnitQuaternionOrThePreviousOne) {
    const Quat previous = platform::QuatFromEulerDegrees(Vec3(0, 40, 0));
    const Quat tilted = platform::QuatFromEulerDegrees(Vec3(30, 60, 10));
    const Quat locked = FollowMath::Locked(tilted, true, false, false, previous);
    EXPECT_NEAR(glm::length(locked), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(locked.x, 0);
    // A half turn about y is close to (0, 1, 0, 0), so clearing y leaves a length near zero that
    // cannot be scaled to one. The previous rotation then comes back untouched, its own y of about
    // 0.34 included, although y is the locked axis.
    const Quat halfTurn = platform::QuatFromEulerDegrees(Vec3(0, 180, 0));
    EXPECT_EQ(FollowMath::Locked(halfTurn, false, true, false, previous), previous);
}

struct ShareCase {
    std::string name;
    double frameSeconds;
    float share;  // of the way to the wanted position
};

class SmoothFollow : public FollowHelpers, public testing::WithParamInterface<ShareCase> {};

TEST_P(SmoothFollow, MovesItsShareOfTheWayAndNeverPastIt) {
    const ShareCase& c = GetParam();
    platform::SceneObject& aim = runtime.CreateObject("Aim");
    SmoothFollow3D& follow = follower->AddComponent<SmoothFollow3D>();
    follow.target = &aim;
    follower->transform.localPosition = Vec3(0, 3, -23);
    Frame(c.frameSeconds);

    // Three up and three back from the target at the origin, so 20 units to go. An ordinary frame
    // covers 5/60 of that, about 1.67, and ends near z = -21.33; the hitch would cover 5/3 of it
    // and must stop at -3.
    const Vec3 wanted(0, 3, -3);
    EXPECT_TRUE(Near(follower->transform.Position(),
                     Vec3(0, 3, -23) + (wanted - Vec3(0, 3, -23)) * c.share))
        << follower->transform.Position().z;
    EXPECT_NEAR(glm::length(follower->transform.Rotation()), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Frames, SmoothFollow,
                         testing::Values(ShareCase{"OrdinaryFrame", 1.0 / 60.0, 5.0f / 60.0f},
                                         // A hitch: the frame is capped at a third of a second,
                                         // five times that is more than the whole way.
                                         ShareCase{"AfterAHitch", 0.5, 1.0f}),
                         CameraCaseName());

TEST_F(FollowHelpers, SmoothFollowFacesItsTargetAfterAHitch) {
    platform::SceneObject& aim = runtime.CreateObject("Aim");
    aim.transform.localPosition = Vec3(0, 0, 40);
    follower->AddComponent<SmoothFollow3D>().target = &aim;
    follower->transform.SetLocalEulerAngles(Vec3(0, 120, 0));
    Frame(0.5);
    // Measured after the frame, from where the follower has moved to; the direction from its start
    // would be a different one.
    const Vec3 toAim = glm::normalize(aim.transform.Position() - follower->transform.Position());
    EXPECT_TRUE(Near(follower->transform.Forward(), toAim));
}

TEST_F(FollowHelpers, DummyFollowSitsOnTheTruckOnceThereIsOne) {
    follower->AddComponent<DummyFollow>();
    follower->transform.localPosition = Vec3(1, 2, 3);
    Frame(0.05);
    EXPECT_TRUE(Near(follower->transform.Position(), Vec3(1, 2, 3)));

    platform::SceneObject& truck = Truck({20, 1, -7});
    truck.transform.SetLocalEulerAngles(Vec3(0, 75, 0));
    // One short frame brings it all the way: the truck's position and rotation are taken over with
    // no smoothing.
    Frame(0.05);
    EXPECT_TRUE(Near(follower->transform.Position(), Vec3(20, 1, -7)));
    EXPECT_TRUE(SameRotation(follower->transform.Rotation(), truck.transform.Rotation()));
}

}  // namespace
}  // namespace game
