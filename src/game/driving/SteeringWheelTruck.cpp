// The cabin wheel's input and its turn each frame.
#include "SteeringWheelTruck.h"

#include <algorithm>
#include <numeric>

#include "GameController.h"
#include "game/cockpit/SteeringWheel.h"
#include "game/core/Constants.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/settings/Prefs.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game {

void SteeringWheelTruck::Start() {
    const GameController* controller = GameController::Instance.Get();
    if (!controller || !controller->steeringWheelController) return;
    steeringWheelController = controller->steeringWheelController;
    controlType = platform::Prefs::GetInt(Constants::KEY_CONTROL_TYPE);
}

float SteeringWheelTruck::TiltAverage() {
    buffer.push_back(platform::Input::Acceleration().x);
    if (bufferSize <= 0) {
        // A window of no samples averages nothing, and must not grow without end.
        buffer.clear();
        return 0;
    }
    const auto size = static_cast<std::size_t>(bufferSize);
    if (buffer.size() <= size) return 0;
    // Down to the window even when the list came in longer (a prefab or the console).
    buffer.erase(buffer.begin(), buffer.end() - static_cast<std::ptrdiff_t>(size));
    return std::accumulate(buffer.begin(), buffer.end(), 0.0f) / static_cast<float>(bufferSize);
}

float SteeringWheelTruck::Input() {
    if (controlType == Constants::CONTROL_TYPE_ACCELEROMETER) return TiltAverage();
    if (!steeringWheelController) return 0;
    // Keys, a gamepad and the on-screen wheel all end up in the player's steering; the
    // on-screen wheel alone would leave the cabin's still under keys or a gamepad.
    const float steer = std::clamp(platform::VehiclePlayerInput::steer, -1.0f, 1.0f);
    return steer * kWheelInputShare;
}

void SteeringWheelTruck::Update() {
    const float angle = -(Input() * steeringSpeed * kDegreesFactor);
    platform::SceneObject* wheel = steeringWheel.Get();
    const int axis = rotatioAxisX ? 0 : rotatioAxisY ? 1 : rotatioAxisZ ? 2 : -1;
    if (!wheel || axis < 0) return;
    platform::Vec3 euler = wheel->transform.LocalEulerAngles();
    euler[axis] = angle;
    wheel->transform.SetLocalEulerAngles(euler);
}

LONGHAUL_REGISTER_TYPE(SteeringWheelTruck) {
    type.Base<platform::Behaviour>()
        .Field("steeringWheel", &SteeringWheelTruck::steeringWheel)
        .Field("steeringSpeed", &SteeringWheelTruck::steeringSpeed)
        .Field("rotatioAxisX", &SteeringWheelTruck::rotatioAxisX)
        .Field("rotatioAxisY", &SteeringWheelTruck::rotatioAxisY)
        .Field("rotatioAxisZ", &SteeringWheelTruck::rotatioAxisZ)
        .Field("controlType", &SteeringWheelTruck::controlType)
        .Field("buffer", &SteeringWheelTruck::buffer)
        .Field("bufferSize", &SteeringWheelTruck::bufferSize)
        .Field("steeringWheelController", &SteeringWheelTruck::steeringWheelController);
}

}  // namespace game
