// The panel's gauges, read every physics step from the player's truck.
#include "DashBoard.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {

// Needles turn clockwise as their value grows.
void TurnNeedle(const platform::Ref<platform::Image>& needle, float angle) {
    if (needle) needle->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -angle});
}

}  // namespace

// The order of the tests matters: a shift in progress reads "N" whichever way the truck drives.
// currentGear counts from 0, so 0 shows as "1". DashBoardCabin::FixedUpdate compares this text
// with "R" to switch the reversing lights, so changing the letter changes them too.
std::string DashBoard::GearText(const platform::VehicleController& vehicle) {
    if (vehicle.neutralGear || vehicle.changingGear) return "N";
    if (vehicle.direction == 1) return std::to_string(vehicle.currentGear + 1);
    return "R";
}

std::string DashBoard::SpeedText(float speed, Unit unit) {
    // In the default rounding mode 62.5 becomes 62 and 63.5 becomes 64.
    const auto whole = static_cast<long>(std::nearbyint(speed));
    return std::to_string(whole) + " / " + (unit == Unit::Mph ? "Mph" : "Kmh");
}

float DashBoard::TachoAngle(float rpm, float maxRpm, float sweep) {
    // A truck with no range in its data gets a needle that stays at rest.
    if (!(maxRpm > 0.0f)) return 0.0f;
    // With a sweep of 240, 1500 rpm of 2500 gives 0.6 * 240 = 144 degrees; 3000 rpm is held at
    // 240.
    return std::clamp(rpm / maxRpm, 0.0f, 1.0f) * sweep;
}

void DashBoard::ReadVehicle(const platform::VehicleController& vehicle) {
    // speedoMeterVelo is a reference to DriveState::speed, so this assignment is what other
    // readers of the shared speed see. The absolute value keeps it positive in reverse.
    speedoMeterVelo = std::abs(vehicle.speed);
    // The rest angle is added after the clamp, so it shifts the whole scale without shortening the
    // sweep.
    actualtachoMeterNeedleAngle =
        TachoAngle(vehicle.engineRPM, vehicle.maxRPM, tachoMeterSweep) + tachoMeterNeedleAngle;
    if (textGearPosition) textGearPosition->text = GearText(vehicle);
}

void DashBoard::FixedUpdate() {
    // Without a truck the gauges hold their last reading.
    if (const platform::VehicleController* vehicle = DriveState::truck.Get()) {
        ReadVehicle(*vehicle);
    }
    // The raised factor is stored back in the field, so a prefab value of 0 becomes 0.5, and 80
    // km/h then turns the needle 40 degrees past its rest angle.
    speedoMeterFactor = std::max(speedoMeterFactor, kMinimumSpeedoMeterFactor);
    actualspeedoMeterNeedleAngle = speedoMeterVelo * speedoMeterFactor + speedoMeterNeedleAngle;

    TurnNeedle(tachoMeterNeedle, actualtachoMeterNeedleAngle);
    if (speedoMeterNeedle) {
        TurnNeedle(speedoMeterNeedle, actualspeedoMeterNeedleAngle);
    } else if (textSpeedometer) {
        textSpeedometer->text = SpeedText(speedoMeterVelo, digitalSpeedoUnit);
    }
    if (imageSpeedAlert) {
        // The comparison is strict: driving at exactly the limit keeps the lamp white.
        imageSpeedAlert->color =
            speedoMeterVelo > currentSpeedLimit ? kOverLimitColor : kWithinLimitColor;
    }
}

LONGHAUL_REGISTER_TYPE(DashBoard) {
    // Speed and limit are registered as statics because both refer to DriveState and belong to no
    // single panel.
    type.Base<platform::Behaviour>()
        .Static("speedoMeterVelo", &DashBoard::speedoMeterVelo)
        .Static("currentSpeedLimit", &DashBoard::currentSpeedLimit)
        .Field("imageSpeedAlert", &DashBoard::imageSpeedAlert)
        .Field("tachoMeterNeedle", &DashBoard::tachoMeterNeedle)
        .Field("tachoMeterNeedleAngle", &DashBoard::tachoMeterNeedleAngle)
        .Field("tachoMeterSweep", &DashBoard::tachoMeterSweep)
        .Field("actualtachoMeterNeedleAngle", &DashBoard::actualtachoMeterNeedleAngle)
        .Field("textSpeedometer", &DashBoard::textSpeedometer)
        .Field("speedoMeterNeedle", &DashBoard::speedoMeterNeedle)
        .Field("speedoMeterNeedleAngle", &DashBoard::speedoMeterNeedleAngle)
        .Field("actualspeedoMeterNeedleAngle", &DashBoard::actualspeedoMeterNeedleAngle)
        .Field("speedoMeterFactor", &DashBoard::speedoMeterFactor)
        .Field("digitalSpeedoUnit", &DashBoard::digitalSpeedoUnit)
        .Field("textGearPosition", &DashBoard::textGearPosition);
}

}  // namespace game
