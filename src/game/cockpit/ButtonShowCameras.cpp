// Opening the camera fan with the view in force marked, and folding it.
#include "ButtonShowCameras.h"

#include "ButtonFan.h"
#include "VehicleCameraController.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

// Opens and folds the fan of camera buttons and marks the view in force. A click goes by the
// visible flag; opening reads the current view from the camera controller, tints the buttons and
// slides them out, while folding sends them all back through ButtonFan.
constexpr platform::Color kCurrentViewTint{0, 1, 0, 1};
constexpr platform::Color kOtherViewTint{1, 1, 1, 1};

}  // namespace

void ButtonShowCameras::OnButtonShowCamerasClicked() {
    if (visible) {
        HideCameras();
    } else {
        ShowCameras();
    }
}

void ButtonShowCameras::ShowCameras() {
    // Without a controller the current view is -1, which matches no button, so all of them get the
    // plain tint.
    const int current =
        vehicleCameraController ? static_cast<int>(vehicleCameraController->cameraType) : -1;
    for (std::size_t i = 0; i < listOfButtonRects.size(); ++i) {
        platform::RectTransform* button = listOfButtonRects[i].Get();
        if (!button) continue;
        if (auto* image = button->Owner().GetComponent<platform::Image>()) {
            // The tint is set only while opening, so each opening must also repaint the other
            // buttons, or the view marked last time would stay green.
            image->color = static_cast<int>(i) == current ? kCurrentViewTint : kOtherViewTint;
        }
        // The index picks both the view and the place in the row, so reordering the list changes
        // which button is marked as well as where it stands.
        ButtonFan::SlideOpen(*button, offset, setp, i, animationTime);
    }
    visible = true;
}

void ButtonShowCameras::HideCameras() {
    ButtonFan::FoldAll(listOfButtonRects, animationTime);
    visible = false;
}

LONGHAUL_REGISTER_TYPE(ButtonShowCameras) {
    using B = ButtonShowCameras;
    type.Base<platform::Behaviour>()
        .Field("vehicleCameraController", &B::vehicleCameraController)
        .Field("animationTime", &B::animationTime)
        .Field("offset", &B::offset)
        .Field("setp", &B::setp)
        .Field("listOfButtonRects", &B::listOfButtonRects)
        .Field("visible", &B::visible)
        .Operation("OnButtonShowCamerasClicked", &B::OnButtonShowCamerasClicked)
        .Operation("ShowCameras", &B::ShowCameras)
        .Operation("HideCameras", &B::HideCameras);
}

}  // namespace game
