// Passing drags on the orbit area to the camera rig.
#include "OrbitTouchArea.h"

#include "VehicleCameraController.h"
#include "platform/core/Reflection.h"

namespace game {

void OrbitTouchArea::OnDrag(const platform::PointerEventData& event) {
    if (vehicleCameraController) {
        vehicleCameraController->AddLookInput(event.delta * kAxisPerCanvasUnit);
    }
}

LONGHAUL_REGISTER_TYPE(OrbitTouchArea) {
    type.Base<platform::Behaviour>().Field("vehicleCameraController",
                                           &OrbitTouchArea::vehicleCameraController);
}

}  // namespace game
