// The driving HUD's camera button: fans out one small button per camera view, the view in
// force tinted green, and folds them back.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class RectTransform;
}

namespace game {

class VehicleCameraController;

class ButtonShowCameras : public platform::Behaviour {
public:
    platform::Ref<VehicleCameraController> vehicleCameraController;
    float animationTime = 0;
    float offset = 0;
    float setp = 0;
    // Item i stands for the camera view i.
    std::vector<platform::Ref<platform::RectTransform>> listOfButtonRects;
    bool visible = false;

    void OnButtonShowCamerasClicked();
    void ShowCameras();
    // Folds even a folded fan: a camera choice always sends every button home.
    void HideCameras();

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
