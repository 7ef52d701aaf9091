// A small driving scene for the camera rig: a truck with a mount per view, a rig with two
// cameras, and the HUD pieces the views show and hide.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/cockpit/CameraSpecs.h"
#include "game/cockpit/VehicleCameraController.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

// Names each case of a parameterised suite after its `name` member.
struct CameraCaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

bool Near(platform::Vec3 a, platform::Vec3 b, float tolerance = 1e-3f);

class CameraRig : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Frame() { runtime.Tick(1.0 / 60.0); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void PressKey(const std::string& key) { runtime.InputNow().PressKey(key); }
    // Look and wheel axes last one frame, as the window reports them.
    void FrameWithAxis(const std::string& axis, float value) {
        runtime.InputNow().axes[axis] = value;
        Frame();
    }
    // Sets a view up through the rig and lets the per-frame step run once.
    void Show(VehicleCameraType view) {
        rig->SetupCamera(platform::Ref<platform::SceneObject>(truck), view);
        Frame();
    }
    CameraInfo& Info(VehicleCameraType view) {
        return specs->listOfCamerasInfo[static_cast<std::size_t>(view)];
    }
    bool MainDrawsCabin() const;

    platform::Runtime runtime{{.layerFile = LONGHAUL_SOURCE_DIR "/content/layers.json"}};
    platform::SceneObject* truck = nullptr;
    platform::SceneObject* cabinExternal = nullptr;
    platform::SceneObject* cabinInternal = nullptr;
    std::array<platform::SceneObject*, 8> mounts{};
    CameraSpecs* specs = nullptr;
    platform::VehicleController* drive = nullptr;

    platform::SceneObject* rigObject = nullptr;
    VehicleCameraController* rig = nullptr;
    platform::Camera* mainCamera = nullptr;
    platform::Camera* mirrorCamera = nullptr;
    platform::SceneObject* minimap = nullptr;
    platform::SceneObject* tachometer = nullptr;
    platform::SceneObject* orbitTouchArea = nullptr;
    platform::Slider* zoom = nullptr;

private:
    platform::DeviceKind savedKind_{};
};

}  // namespace game
