// The HUD instrument panel: speedometer, tachometer, gear indicator and speed-alert lamp, and
// the home of the two values other systems share: the truck's speed and the limit in force.
#pragma once

#include <string>

#include "game/drive/DriveState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
class VehicleController;
}  // namespace platform

namespace game {

class DashBoard : public platform::Behaviour {
public:
    enum class Unit { Kmh = 0, Mph = 1 };

    static constexpr float kMinimumSpeedoMeterFactor = 0.5f;
    // The cabin dials' fixed scale; the HUD's tachometer spans each engine's own range.
    static constexpr float kRpmPerTachoDegree = 50.0f;
    static constexpr platform::Color kOverLimitColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr platform::Color kWithinLimitColor{1.0f, 1.0f, 1.0f, 1.0f};

    // km/h, never negative.
    static constexpr float& speedoMeterVelo = DriveState::speed;
    // km/h; set by the speed-limit zones and kept across visits to the driving scene.
    static constexpr float& currentSpeedLimit = DriveState::speedLimit;

    platform::Ref<platform::Image> imageSpeedAlert;
    platform::Ref<platform::Image> tachoMeterNeedle;
    float tachoMeterNeedleAngle = 0.0f;  // degrees at 0 rpm
    float tachoMeterSweep = 240.0f;      // degrees from 0 rpm to the engine's max rpm
    float actualtachoMeterNeedleAngle = 0.0f;
    // Shown only when there is no speedometer needle.
    platform::Ref<platform::Text> textSpeedometer;
    platform::Ref<platform::Image> speedoMeterNeedle;
    float speedoMeterNeedleAngle = 0.0f;  // degrees at 0 km/h
    float actualspeedoMeterNeedleAngle = 0.0f;
    float speedoMeterFactor = kMinimumSpeedoMeterFactor;  // degrees per km/h
    Unit digitalSpeedoUnit = Unit::Kmh;
    platform::Ref<platform::Text> textGearPosition;

    void FixedUpdate() override;

    // "N" in neutral or mid-shift, the 1-based gear forward, "R" in reverse.
    static std::string GearText(const platform::VehicleController& vehicle);
    // The speed rounded half to even, then the unit's name; the number stays in km/h.
    static std::string SpeedText(float speed, Unit unit);
    // Degrees past the 0 rpm mark, held at the scale's end beyond the max rpm.
    static float TachoAngle(float rpm, float maxRpm, float sweep);

private:
    void ReadVehicle(const platform::VehicleController& vehicle);
};

}  // namespace game
