// Gear choice by engine speed, direction by held pedals at a standstill.
#include "VehicleGearbox.h"

#include <cmath>

namespace platform {
namespace {

// Decides direction, neutral and gear from pedals, forward speed and engine speed. Step settles
// direction first, since it defines which pedal drives, then neutral, then any running change, and
// only then picks a new gear.
constexpr float kPedalPressed = 0.1f;

}  // namespace

// The index is capped, so a shortened ratio list uses its last entry; an empty one gives 0 and no
// drive.
float VehicleGearbox::Ratio(const GearboxSettings& settings) const {
    if (direction_ < 0) return -settings.reverseRatio;
    const auto& ratios = *settings.forwardRatios;
    if (ratios.empty()) return 0;
    return ratios[static_cast<std::size_t>(gear_) < ratios.size() ? gear_ : ratios.size() - 1];
}

void VehicleGearbox::StartChange(int gear, const GearboxSettings& settings) {
    gear_ = gear;
    changing_ = settings.shiftTime > 0;
    changeLeft_ = settings.shiftTime;
}

void VehicleGearbox::Step(float dt, float throttle, float brake, float forwardSpeed,
                          float engineRpm, const GearboxSettings& settings) {
    const bool standing = std::abs(forwardSpeed) < kStandstillSpeed;
    // Holding the pedal that brakes, with the other released, turns the drive around.
    const bool wantsTurn = standing && BrakePedal(throttle, brake) >= kPedalPressed &&
                           DrivePedal(throttle, brake) < kPedalPressed;
    holdTime_ = wantsTurn ? holdTime_ + dt : 0;
    if (holdTime_ >= kDirectionHoldTime) {
        direction_ = -direction_;
        // The held pedal now drives, so holding it on does not turn the direction back.
        holdTime_ = 0;
        gear_ = 0;
        changing_ = false;
    }
    neutral_ = standing && DrivePedal(throttle, brake) < kPedalPressed;

    if (changing_) {
        changeLeft_ -= dt;
        if (changeLeft_ <= 0) changing_ = false;
        // No further shift is chosen until the current one ends.
        return;
    }
    if (direction_ < 0 || neutral_) {
        gear_ = 0;
        return;
    }
    const int top = static_cast<int>(settings.forwardRatios->size()) - 1;
    // Shift speeds need a gap: from first at 1900 rpm, second gives 1900 * 9.0 / 12.3, about 1390,
    // still above the default 1100.
    if (engineRpm > settings.shiftUpRPM && gear_ < top) {
        StartChange(gear_ + 1, settings);
    } else if (engineRpm < settings.shiftDownRPM && gear_ > 0) {
        StartChange(gear_ - 1, settings);
    }
}

}  // namespace platform
