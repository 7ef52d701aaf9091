// Builds the camera rig's test scene.
#include "CameraRigFixture.h"

#include "platform/core/Device.h"
#include "platform/core/Layers.h"

namespace game {

using platform::Vec3;

// Puts together a truck with eight mounts, a camera rig with two cameras and the HUD pieces, links
// them, and compares positions by straight-line distance. Set-up notes the device kind and then
// makes it a desktop; tear-down puts the noted kind back, so a test may change it. The links are
// in place before the one frame that ends the set-up.
bool Near(Vec3 a, Vec3 b, float tolerance) { return glm::length(a - b) <= tolerance; }

void CameraRig::SetUp() {
    savedKind_ = platform::Device::State().kind;
    platform::Device::State().kind = platform::DeviceKind::Desktop;
    runtime.NewScene("Drive");

    truck = &runtime.CreateObject("Truck");
    truck->transform.localPosition = Vec3(100, 0, 50);
    drive = &truck->AddComponent<platform::VehicleController>();
    cabinExternal = &runtime.CreateObject("CabinExternal", truck);
    cabinInternal = &runtime.CreateObject("CabinInternal", truck);
    cabinInternal->SetActive(false);
    specs = &truck->AddComponent<CameraSpecs>();
    specs->cabinExternal = cabinExternal;
    specs->cabinInternal = cabinInternal;
    // Every mount sits at its own spot so a test can tell which view's entry was taken.
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        mounts[i] = &runtime.CreateObject("Mount" + std::to_string(i), truck);
        mounts[i]->transform.localPosition = Vec3(0.1f * static_cast<float>(i), 2.5f, 1.0f);
        CameraInfo info;
        // The field of view also tells the entries apart: 40 plus the view's number, so entry 7
        // has 47.
        info.fieldOfView = 40.0f + static_cast<float>(i);
        info.target = mounts[i];
        // Entries go in by view number, because Info uses the view's number as the index into this
        // list.
        specs->listOfCamerasInfo.push_back(info);
    }

    minimap = &runtime.CreateObject("Minimap");
    tachometer = &runtime.CreateObject("Tachometer");
    orbitTouchArea = &runtime.CreateObject("OrbitTouchArea");
    zoom = &runtime.CreateObject("SliderZoom").AddComponent<platform::Slider>();
    zoom->minValue = 5;
    zoom->maxValue = 55;

    rigObject = &runtime.CreateObject("VehicleCamera");
    rig = &rigObject->AddComponent<VehicleCameraController>();
    platform::SceneObject& main = runtime.CreateObject("MainCamera", rigObject);
    main.tag = "MainCamera";
    mainCamera = &main.AddComponent<platform::Camera>();
    mirrorCamera =
        &runtime.CreateObject("MirrorCamera", rigObject).AddComponent<platform::Camera>();
    rig->listOfCameras = {mainCamera, mirrorCamera};
    rig->minimap = minimap;
    rig->tachometer = tachometer;
    rig->orbitTouchArea = orbitTouchArea;
    rig->sliderZoom = zoom;
    Frame();
}

void CameraRig::TearDown() { platform::Device::State().kind = savedKind_; }

// Judges by the CabinExternal layer alone, looked up by name, and asks only the main camera, not
// the mirror.
bool CameraRig::MainDrawsCabin() const {
    return mainCamera->DrawsLayer(platform::Layers::NameToLayer("CabinExternal"));
}

}  // namespace game
