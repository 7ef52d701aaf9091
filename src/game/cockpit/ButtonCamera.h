// One button of the camera fan: sets its view up and folds the fan, and stands wherever the
// fan's slide puts it.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class RectTransform;
}

namespace game {

class ButtonShowCameras;
class VehicleCameraController;

class ButtonCamera : public platform::Behaviour {
public:
    platform::Ref<VehicleCameraController> vehicleCameraController;
    platform::Ref<ButtonShowCameras> buttonShowCameras;
    platform::Ref<platform::RectTransform> ownRect;

    void Start() override;
    // `index` is a camera view; a number that names none is ignored.
    void OnButtonCameraClicked(int index);
    // Each step of the fan's slide.
    void OnUpdate(platform::Vec2 position);

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game
