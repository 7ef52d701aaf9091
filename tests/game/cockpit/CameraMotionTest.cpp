// The rig's per-frame motion: the chase camera's speed terms and heading, the orbit's pitch
// limits, radius and zoom.
#include <gtest/gtest.h>

#include "CameraRigFixture.h"
#include "platform/core/Device.h"

namespace game {
namespace {

using platform::Vec3;
using V = VehicleCameraType;

// Checks where the camera ends up, which way it points and how wide it sees once a view is set up
// and frames have run. Three tables feed one check each with several inputs: truck speed and
// direction for the chase, look axis and lowest angle for the orbit, device and wheel for the
// zoom. Changes to a view's entry go in before Show, because the set-up reads them, while axis
// values go in with the frame that uses them.
constexpr int kSettle = 600;  // ten seconds of frames: every smoothing has caught up

// direction is 1 forwards and -1 in reverse; the two extras are what the speed should add to the
// entry's own distance and height.
struct SpeedCase {
    std::string name;
    float speed;
    int direction;
    float extraBack;
    float extraUp;
};

class ChaseSpeed : public CameraRig, public testing::WithParamInterface<SpeedCase> {};

TEST_P(ChaseSpeed, PullsBackAndUpWithSpeedWhicheverWayTheTruckGoes) {
    const SpeedCase& c = GetParam();
    // The truck itself stands still and only its speed and direction readings change, so the
    // expected place stays fixed while the smoothing settles.
    drive->speed = c.speed;
    drive->direction = c.direction;
    Show(V::third_person);
    Frames(kSettle);

    const CameraInfo& info = Info(V::third_person);
    const Vec3 aim = mounts[1]->transform.Position();
    // The truck faces +z, so behind it is minus z: at speed 80 the camera stands distance + 6 back
    // from the mount and height + 2 above it.
    const Vec3 expected = aim + Vec3(0, info.height + c.extraUp, -(info.distance + c.extraBack));
    EXPECT_TRUE(Near(rigObject->transform.Position(), expected))
        << rigObject->transform.Position().y << " " << rigObject->transform.Position().z;
    // The aim leaves out extraUp: speed lifts the camera, but not the point it looks at.
    const Vec3 lookPoint =
        aim + Vec3(0, info.height * rig->smoothFollowSettings.viewHeightRatio, 0);
    EXPECT_TRUE(Near(rigObject->transform.Forward(),
                     glm::normalize(lookPoint - rigObject->transform.Position())));
}

// The extras grow in proportion to speed, 0.075 back and 0.025 up per unit: 80 gives 6 and 2, 10
// gives 0.75 and 0.25. Reversing adds them with the same sign.
INSTANTIATE_TEST_SUITE_P(Speeds, ChaseSpeed,
                         testing::Values(SpeedCase{"AtRest", 0, 1, 0, 0},
                                         SpeedCase{"Highway", 80, 1, 6, 2},
                                         SpeedCase{"Reversing", 10, -1, 0.75f, 0.25f}),
                         CameraCaseName());

TEST_F(CameraRig, ChaseTakesDistanceHeightAndTurnRateFromTheEntry) {
    CameraInfo& info = Info(V::third_person);
    info.distance = 20;
    info.height = 6;
    info.rotationDamping = 1.5f;
    Show(V::third_person);
    EXPECT_FLOAT_EQ(rig->smoothFollowSettings.distance, 20);
    EXPECT_FLOAT_EQ(rig->smoothFollowSettings.height, 6);
    EXPECT_FLOAT_EQ(rig->smoothFollowSettings.rotationDamping, 1.5f);
    // The rig's own damping of height is kept.
    EXPECT_FLOAT_EQ(rig->smoothFollowSettings.heightDamping, 2);
}

TEST_F(CameraRig, ChaseSwingsBehindTheDirectionOfTravel) {
    Show(V::third_person);
    // Sliding sideways at 30 units a second while still facing +z.
    for (int i = 0; i < kSettle; ++i) {
        // Half a unit a frame, at 60 frames a second. The move comes before the frame so that the
        // rig sees the new place in it.
        truck->transform.localPosition += Vec3(0.5f, 0, 0);
        Frame();
    }
    const Vec3 behind = mounts[1]->transform.Position() - rigObject->transform.Position();
    // This is mount minus camera, so a positive x puts the camera on the side the truck came from,
    // and a z near 0 means it has left its place behind the tail altogether.
    EXPECT_GT(behind.x, 13.0f);
    EXPECT_NEAR(behind.z, 0.0f, 0.5f);
}

TEST_F(CameraRig, ChaseWithoutTargetStaysWhereItIs) {
    // Cleared before the set-up: with nothing to follow, both the set-up and the ten frames must
    // leave the rig where it was put by hand.
    Info(V::third_person).target = nullptr;
    rigObject->transform.localPosition = Vec3(4, 5, 6);
    Show(V::third_person);
    Frames(10);
    EXPECT_TRUE(Near(rigObject->transform.Position(), Vec3(4, 5, 6)));
}

TEST_F(CameraRig, TrailerChaseUsesTheTrailerDistances) {
    Show(V::third_person);
    // Called on top of a normal chase set-up, so the trailer's figures have to replace those just
    // taken from the same entry.
    rig->SetupCameraTrailer();
    const CameraInfo& info = Info(V::third_person);
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, info.fieldOfViewTrailer);
    EXPECT_FLOAT_EQ(rig->smoothFollowSettings.distance, info.distanceTrailer);
    EXPECT_FLOAT_EQ(rig->smoothFollowSettings.height, info.heightTrailer);
}

// A positive lookY lowers the pitch and a negative one raises it; pitch is the angle expected
// after that one frame.
struct PitchCase {
    std::string name;
    float entryFloor;
    float lookY;  // one frame of the vertical look axis
    float pitch;
};

class OrbitPitch : public CameraRig, public testing::WithParamInterface<PitchCase> {};

TEST_P(OrbitPitch, StaysBetweenTheEntryFloorAndEighty) {
    const PitchCase& c = GetParam();
    Info(V::orbit).orbitMinVerticalAngle = c.entryFloor;
    Show(V::orbit);
    FrameWithAxis("Mouse Y", c.lookY);
    // The angle is limited within the same frame, whereas the camera's place is read only after
    // the long run below.
    EXPECT_FLOAT_EQ(rig->m_orbitY, c.pitch);

    Frames(kSettle);
    const Vec3 aim = mounts[7]->transform.Position();
    EXPECT_NEAR(glm::length(rigObject->transform.Position() - aim), 20.0f, 1e-3f);
    const Vec3 wanted =
        platform::QuatFromEulerDegrees(Vec3(c.pitch, rig->m_orbitX, 0)) * Vec3(0, 0, 1);
    EXPECT_TRUE(Near(rigObject->transform.Forward(), wanted));
}

// A look of 100 runs into the floor, be it 1.8 or the entry's -10, and -100 runs into 80. A look
// of -10 ends at 26.8, which touches neither limit and so shows the plain turn.
INSTANTIATE_TEST_SUITE_P(Limits, OrbitPitch,
                         testing::Values(PitchCase{"DefaultFloor", 1.8f, 100, 1.8f},
                                         PitchCase{"Ceiling", 1.8f, -100, 80},
                                         PitchCase{"LowerFloorFromTheTruck", -10, 100, -10},
                                         PitchCase{"WithinLimits", 1.8f, -10, 26.8f}),
                         CameraCaseName());

struct ZoomCase {
    std::string name;
    platform::DeviceKind device;
    float wheel;
    float fieldOfView;
};

class OrbitZoom : public CameraRig, public testing::WithParamInterface<ZoomCase> {};

TEST_P(OrbitZoom, WheelZoomsWithinFiveToSixtyOnDesktopsOnly) {
    const ZoomCase& c = GetParam();
    // Set before Show, so the view is set up on this device too. The state outlives the test, and
    // the fixture's TearDown puts it back.
    platform::Device::State().kind = c.device;
    Show(V::orbit);
    FrameWithAxis("Mouse ScrollWheel", c.wheel);
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, c.fieldOfView);
    EXPECT_FLOAT_EQ(mirrorCamera->fieldOfView, c.fieldOfView);
}

// The view stays at 55 where the wheel is ignored, and one step in takes ten degrees off: 55 - 10
// = 45. Ten steps would reach -45 or 155, so they stop at 5 and 60.
INSTANTIATE_TEST_SUITE_P(
    Wheel, OrbitZoom,
    testing::Values(ZoomCase{"In", platform::DeviceKind::Desktop, 1, 45},
                    ZoomCase{"PastTheClosest", platform::DeviceKind::Desktop, 10, 5},
                    ZoomCase{"PastTheWidest", platform::DeviceKind::Desktop, -10, 60},
                    ZoomCase{"IgnoredOnPhones", platform::DeviceKind::Phone, 1, 55},
                    ZoomCase{"IgnoredOnTablets", platform::DeviceKind::Tablet, -10, 55}),
    CameraCaseName());

// A drag on the orbit area turns the view as the look axes would. The mouse that drags moves the
// axes in the same frame, and the turn counts once, as the drag; without a drag the axes turn it.
TEST_F(CameraRig, ADragOnTheOrbitAreaTurnsTheViewOnce) {
    Show(V::orbit);
    const CameraOrbitSettings& s = rig->orbitSettings;
    const float yaw = rig->m_orbitX;
    const float pitch = rig->m_orbitY;
    // Two drags in one frame add up to (3, -1). A negative y raises the pitch, so the turn is 3 *
    // horizontalSpeed and +1 * verticalSpeed, and the axes' 5 and 2 must add nothing.
    rig->AddLookInput({2, -1});
    rig->AddLookInput({1, 0});
    runtime.InputNow().axes["Mouse Y"] = 2;
    FrameWithAxis("Mouse X", 5);
    EXPECT_FLOAT_EQ(rig->m_orbitX - yaw, 3 * s.horizontalSpeed);
    EXPECT_FLOAT_EQ(rig->m_orbitY - pitch, s.verticalSpeed);

    const float turned = rig->m_orbitX;
    runtime.InputNow().axes["Mouse Y"] = 0;
    // No drag this time, so the axis turns the view again; a drag left over from the last frame
    // would show as extra turn.
    FrameWithAxis("Mouse X", 1);
    EXPECT_FLOAT_EQ(rig->m_orbitX - turned, s.horizontalSpeed);
}

TEST_F(CameraRig, ZoomSliderSetsEveryCamera) {
    Show(V::orbit);
    // No frame runs between the call and the checks, so the handler itself must reach both
    // cameras.
    rig->OnSlideZoomValueChange(30);
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 30);
    EXPECT_FLOAT_EQ(mirrorCamera->fieldOfView, 30);
}

}  // namespace
}  // namespace game
