// The automatic gearbox: drive direction from the pedals at a standstill, neutral while
// stopped without throttle, and gear changes by engine speed with a short changing phase.
#pragma once

#include <vector>

namespace platform {

struct GearboxSettings {
    const std::vector<float>* forwardRatios = nullptr;
    float reverseRatio = 1;
    float shiftUpRPM = 0;
    float shiftDownRPM = 0;
    float shiftTime = 0;  // seconds without drive while a gear changes
};

class VehicleGearbox {
public:
    // Below this forward speed (m/s) the vehicle counts as standing.
    static constexpr float kStandstillSpeed = 0.5f;
    // A pedal held this long at a standstill switches the drive direction.
    static constexpr float kDirectionHoldTime = 0.3f;

    // One fixed step. `forwardSpeed` is signed along the vehicle (m/s), `engineRpm` is the
    // engine speed in the current gear.
    void Step(float dt, float throttle, float brake, float forwardSpeed, float engineRpm,
              const GearboxSettings& settings);

    // The pedal that drives in the current direction (gas forward, brake in reverse), and
    // the one that brakes.
    float DrivePedal(float throttle, float brake) const {
        return direction_ > 0 ? throttle : brake;
    }
    float BrakePedal(float throttle, float brake) const {
        return direction_ > 0 ? brake : throttle;
    }
    // Overall gearbox ratio in the current gear, signed by direction.
    float Ratio(const GearboxSettings& settings) const;

    int Direction() const { return direction_; }
    int Gear() const { return gear_; }
    bool Neutral() const { return neutral_; }
    bool Changing() const { return changing_; }

private:
    void StartChange(int gear, const GearboxSettings& settings);

    int direction_ = 1;
    int gear_ = 0;
    bool neutral_ = true;
    bool changing_ = false;
    float changeLeft_ = 0;
    float holdTime_ = 0;
};

}  // namespace platform
