// Setting up the rig's views: clip planes, the cabin layer, cabin models and HUD pieces, the
// key that cycles the views, fixed mounts, trailer specs and the chopper container.
#include <gtest/gtest.h>

#include "CameraRigFixture.h"

namespace game {
namespace {

using platform::Vec3;
using V = VehicleCameraType;

// Switches the camera rig from view to view and checks what each switch leaves on the cameras, the
// cabin models, the HUD pieces and the rig's own position. Most tests go through Show, which puts
// the rig into one view; the others press the key, call RotateCameras or call SetupCamera with a
// trailer. The view's enum value is the shared index: it picks the mount, and the truck's entry
// for it has a field of view of 40 plus that value. Tests that change specs, mounts or overrides
// do so before the view is set up.
struct ViewCase {
    std::string name;
    V view;
    float nearClip;
    bool cabinLayerDrawn;
    float fieldOfView;
};

class EachView : public CameraRig, public testing::WithParamInterface<ViewCase> {};

// Each case comes from the cab view, so whatever the cab turned off must come back on.
TEST_P(EachView, SetsClipPlaneCabinLayerAndZoomOnEveryCamera) {
    const ViewCase& c = GetParam();
    Show(V::first_person);
    Show(c.view);

    EXPECT_EQ(rig->cameraType, c.view);
    // Both cameras must get the same clip plane and zoom; the owner's name in the message tells
    // which one failed.
    for (platform::Camera* camera : {mainCamera, mirrorCamera}) {
        EXPECT_FLOAT_EQ(camera->nearClipPlane, c.nearClip) << camera->Owner().name;
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.fieldOfView) << camera->Owner().name;
    }
    EXPECT_EQ(MainDrawsCabin(), c.cabinLayerDrawn);
    // The mirror goes on drawing the outer cabin in every view, even in the cab, where the main
    // camera drops that layer.
    EXPECT_TRUE(mirrorCamera->DrawsLayer(platform::Layers::NameToLayer("CabinExternal")));
    EXPECT_EQ(orbitTouchArea->ActiveSelf(), c.view == V::orbit);
}

// The entries' fields of view climb in steps of one, so a setup that read a neighbouring entry
// would miss by a degree and fail.
INSTANTIATE_TEST_SUITE_P(
    Views, EachView,
    testing::Values(ViewCase{"FirstPerson", V::first_person, 0.3f, false, 40},
                    ViewCase{"ThirdPerson", V::third_person, 1, true, 41},
                    ViewCase{"LeftSide", V::left_side, 1, true, 42},
                    ViewCase{"RightSide", V::right_side, 1, true, 43},
                    ViewCase{"Roof", V::roof, 1, true, 44}, ViewCase{"Top", V::top, 1, true, 45},
                    ViewCase{"Chopper", V::chopper, 1, true, 46},
                    // The orbit starts at the zoom slider's top end, not the entry's.
                    ViewCase{"Orbit", V::orbit, 1, true, 55}),
    CameraCaseName());

// The first two flags are the input and the last two what the cab view must show. The cabin layer
// is dropped only if there is an outside cabin to hide, and the HUD is hidden only if an inside
// cabin replaces it.
struct CabinCase {
    std::string name;
    bool hasOutside;
    bool hasInside;
    bool cabinLayerDrawn;
    bool hudShown;
};

class CabVariants : public CameraRig, public testing::WithParamInterface<CabinCase> {};

TEST_P(CabVariants, CabViewSwapsOnlyTheCabinsTheTruckHas) {
    const CabinCase& c = GetParam();
    // Only the reference in the specs is cleared. The cabin objects stay in the scene, so the
    // checks below can still ask whether they are active.
    if (!c.hasOutside) specs->cabinExternal = nullptr;
    if (!c.hasInside) specs->cabinInternal = nullptr;
    Show(V::first_person);

    EXPECT_EQ(MainDrawsCabin(), c.cabinLayerDrawn);
    EXPECT_EQ(minimap->ActiveSelf(), c.hudShown);
    EXPECT_EQ(tachometer->ActiveSelf(), c.hudShown);
    EXPECT_EQ(cabinInternal->ActiveSelf(), c.hasInside);

    // Leaving the cab must restore the same state in all four cases, including those where a cabin
    // is missing from the specs.
    Show(V::third_person);
    EXPECT_TRUE(MainDrawsCabin());
    EXPECT_TRUE(minimap->ActiveSelf());
    EXPECT_TRUE(tachometer->ActiveSelf());
    EXPECT_FALSE(cabinInternal->ActiveSelf());
    EXPECT_TRUE(cabinExternal->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Trucks, CabVariants,
                         testing::Values(CabinCase{"BothCabins", true, true, false, false},
                                         CabinCase{"NoInsideCabin", true, false, false, true},
                                         CabinCase{"NoOutsideCabin", false, true, true, false},
                                         CabinCase{"NoCabinAtAll", false, false, true, true}),
                         CameraCaseName());

struct KeyCase {
    std::string name;
    V from;
    V to;
};

class ChangeKey : public CameraRig, public testing::WithParamInterface<KeyCase> {};

TEST_P(ChangeKey, GoesToTheNextViewAndSetsItUp) {
    const KeyCase& c = GetParam();
    Show(c.from);
    PressKey("C");
    // The checks need this frame after the key press; RotateCameras, tested further down, switches
    // within the call itself.
    Frame();

    EXPECT_EQ(rig->cameraType, c.to);
    // The last type records the view just entered, not the one left: after going from orbit to the
    // cab, both fields read first_person.
    EXPECT_EQ(rig->lastCameraType, c.to);
    // For the chopper, whose value is 6, this expects 40 + 6 = 46.
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 40.0f + static_cast<float>(c.to));
    EXPECT_EQ(rig->target.Get(), mounts[static_cast<std::size_t>(c.to)]);
}

INSTANTIATE_TEST_SUITE_P(Views, ChangeKey,
                         testing::Values(KeyCase{"OrbitToFirstPerson", V::orbit, V::first_person},
                                         KeyCase{"FirstPersonToChase", V::first_person,
                                                 V::third_person},
                                         KeyCase{"TopToChopper", V::top, V::chopper}),
                         CameraCaseName());

TEST_F(CameraRig, CabViewSitsOnItsMountAfterTheKeyFromOrbit) {
    Show(V::orbit);
    PressKey("C");
    Frame();
    EXPECT_FLOAT_EQ(mainCamera->nearClipPlane, 0.3f);
    // Mount 0 belongs to the cab view, so the rig must have dropped its orbit position within that
    // one frame.
    EXPECT_TRUE(Near(rigObject->transform.Position(), mounts[0]->transform.Position()));
}

TEST_F(CameraRig, RotateCamerasWrapsFromOrbitToTheCab) {
    Show(V::orbit);
    rig->RotateCameras();
    EXPECT_EQ(rig->cameraType, V::first_person);
}

TEST_F(CameraRig, FixedViewsCopyTheirMountAsTheTruckMoves) {
    Show(V::roof);
    // The truck moves and turns only after the view is set up, so a pose copied once in the setup
    // would fail; the mount has to be read again each frame.
    truck->transform.localPosition = Vec3(-20, 3, 7);
    truck->transform.SetLocalEulerAngles(Vec3(0, 90, 0));
    Frame();
    EXPECT_TRUE(Near(rigObject->transform.Position(), mounts[4]->transform.Position()));
    EXPECT_TRUE(Near(rigObject->transform.Forward(), mounts[4]->transform.Forward()));
}

TEST_F(CameraRig, FixedPositionOverrideReplacesTheMount) {
    platform::SceneObject& spot = runtime.CreateObject("Spot");
    spot.transform.localPosition = Vec3(5, 6, 7);
    // The override is set before the view is shown and wins over the mount in the left side's own
    // entry.
    rig->targetFixedPosition = &spot;
    Show(V::left_side);
    EXPECT_TRUE(Near(rigObject->transform.Position(), Vec3(5, 6, 7)));
}

TEST_F(CameraRig, ViewWithoutMountLeavesTheRigWhereItIs) {
    Info(V::right_side).target = nullptr;
    rigObject->transform.localPosition = Vec3(1, 2, 3);
    Show(V::right_side);
    // Several frames are run so that a rig drifting a little per frame without a mount would be
    // noticed too.
    Frames(3);
    EXPECT_TRUE(Near(rigObject->transform.Position(), Vec3(1, 2, 3)));
}

TEST_F(CameraRig, TrailerSpecsServeChaseAndSideViewsOneEntryDown) {
    platform::SceneObject& trailer = runtime.CreateObject("Trailer");
    CameraSpecs& trailerSpecs = trailer.AddComponent<CameraSpecs>();
    for (float fov : {70.0f, 71.0f, 72.0f}) {
        CameraInfo info;
        info.fieldOfView = fov;
        trailerSpecs.listOfCamerasInfo.push_back(info);
    }
    rig->vehicle = truck;
    // The right side is view 3, and the trailer's list starts at view 1, so it uses entry 3 - 1 =
    // 2 with a field of view of 72, not the truck's 43.
    rig->SetupCamera(V::right_side, platform::Ref<platform::SceneObject>(&trailer));
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 72);

    // The trailer stays recorded; views outside 1..3 still use the truck.
    rig->SetupCamera(V::roof, nullptr);
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 44);
    rig->SetupCamera(V::third_person, nullptr);
    // A null trailer does not clear the recorded one: the chase view is 1 and takes trailer entry
    // 0, which gives 70 instead of the truck's 41.
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 70);
}

TEST_F(CameraRig, ChopperKeepsItsWorldOffsetAndLooksAtTheTruck) {
    Show(V::chopper);
    platform::SceneObject* container = rigObject->Parent();
    ASSERT_NE(container, nullptr);
    // The offset is measured in world space before the truck moves, from mount 6, the chopper's.
    const Vec3 offset = mounts[6]->transform.Position() - truck->transform.Position();
    EXPECT_TRUE(Near(rig->chopperFollowSettings.positionVariation, offset));

    truck->transform.localPosition = Vec3(0, 0, 300);
    // The turn matters: an offset that rotated with the truck would put the rig elsewhere, while
    // the position expected below adds the unrotated offset.
    truck->transform.SetLocalEulerAngles(Vec3(0, 120, 0));
    Frame();
    EXPECT_TRUE(Near(rigObject->transform.Position(), Vec3(0, 0, 300) + offset));
    const Vec3 toTruck =
        glm::normalize(truck->transform.Position() - rigObject->transform.Position());
    EXPECT_TRUE(Near(rigObject->transform.Forward(), toTruck));

    // Leaving the chopper view must take the rig out of its container and drop the reference, or
    // the next view would still hang below it.
    Show(V::orbit);
    EXPECT_EQ(rigObject->Parent(), nullptr);
    EXPECT_FALSE(rig->chopperFollowSettings.cameraContainer);
}

}  // namespace
}  // namespace game
