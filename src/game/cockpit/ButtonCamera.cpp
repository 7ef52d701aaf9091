// A camera button choosing its view and following the fan's slide.
#include "ButtonCamera.h"

#include "ButtonShowCameras.h"
#include "VehicleCameraController.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

constexpr int kViewCount = 8;

}  // namespace

void ButtonCamera::Start() { ownRect = Owner().GetComponent<platform::RectTransform>(); }

void ButtonCamera::OnButtonCameraClicked(int index) {
    if (index < 0 || index >= kViewCount) return;
    if (vehicleCameraController) {
        vehicleCameraController->SetupCamera(static_cast<VehicleCameraType>(index), nullptr);
    }
    if (buttonShowCameras) buttonShowCameras->HideCameras();
}

void ButtonCamera::OnUpdate(platform::Vec2 position) {
    // A slide can reach a button that has not started yet.
    if (!ownRect) ownRect = Owner().GetComponent<platform::RectTransform>();
    if (ownRect) ownRect->anchoredPosition = position;
}

LONGHAUL_REGISTER_TYPE(ButtonCamera) {
    using B = ButtonCamera;
    type.Base<platform::Behaviour>()
        .Field("vehicleCameraController", &B::vehicleCameraController)
        .Field("buttonShowCameras", &B::buttonShowCameras)
        .Field("ownRect", &B::ownRect)
        .Operation("OnButtonCameraClicked", &B::OnButtonCameraClicked)
        .Operation("OnUpdate", &B::OnUpdate);
}

}  // namespace game
