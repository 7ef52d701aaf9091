// The driving bot: takes the player's truck along a route with the player's own pedals and wheel
// values, slowing for corners, waiting at red lights and behind cars, and stops it inside a target
// circle.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "AutoDriveLights.h"
#include "AutoDrivePath.h"
#include "AutoDriveTrailer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

enum class AutoDriveState { idle = 0, driving = 1, arrived = 2, failed = 3 };
// What the bot is slowing or standing for, besides the road itself.
enum class AutoDriveWait { nothing = 0, redLight = 1, carAhead = 2 };

class AutoDriver : public platform::Behaviour {
public:
    // km/h over the posted limit the bot drives on straight road (a script earning a ticket);
    // shared by every drive, set from the console as `AutoDriver.overSpeed`.
    static float overSpeed;

    // ---- tuning
    float minCornerSpeed = 8;          // km/h, the slowest a corner is taken
    float lateralAcceleration = 2.0f;  // m/s^2 allowed through corners
    float deceleration = 1.5f;         // m/s^2 planned for slowing down
    float minLookahead = 8;            // m, the aim point at a crawl
    float lookaheadTime = 0.8f;        // s of travel added to the aim distance
    float throttleGain = 0.15f;        // pedal per km/h below the target speed
    float brakeGain = 0.1f;            // pedal per km/h above it
    float arrivalSpeed = 1;            // km/h: slower than this inside the circle is a stop
    float carGap = 4;                  // m left to a car ahead when standing behind it
    float laneClearance = 1.1f;        // m each side of the path that must be free of cars
    // With a trailer: the share of lateralAcceleration corners are taken at, the share of the
    // trailer's cut inside a corner the truck swings out to, the most it swings out (m), and the
    // share of the look-ahead it aims at.
    float trailerCornering = 0.6f;
    float trailerSwingShare = 1.5f;
    float maxTrailerSwing = 3.0f;
    float trailerLookahead = 0.6f;  // share of the look-ahead distance

    // ---- the job (read by the console)
    platform::Ref<platform::VehicleController> vehicle;
    platform::Vec3 target{0.0f};
    float targetRadius = 6;
    AutoDriveState state = AutoDriveState::idle;
    std::string failure;
    AutoDriveWait waitingFor = AutoDriveWait::nothing;

    // Drives `truck` along `route` (in driving order) to the circle round `stop`, which ends the
    // route. Fails at once without a truck or a route.
    void Drive(platform::VehicleController* truck, std::span<const platform::Vec3> route,
               platform::Vec3 stop, float radius);
    // Lets go of every control and stands idle.
    void Release();

    bool IsDriving() const { return state == AutoDriveState::driving; }
    bool HasArrived() const { return state == AutoDriveState::arrived; }
    bool HasFailed() const { return state == AutoDriveState::failed; }

    // Late, so the values stand over whatever the on-screen controls wrote this frame.
    void LateUpdate() override;
    void OnDisable() override;

    // km/h on straight road: the limit in force and the over-speed, never below a corner's.
    float CruiseSpeed() const;

private:
    void Fail(std::string reason);
    // The wheel value that puts the truck on an arc through `aim`.
    float SteerTowards(const platform::VehicleController& truck, platform::Vec2 aim) const;
    struct Pedals {
        float throttle = 0;
        float brake = 0;
        float handbrake = 0;
    };
    // Pedals for a target speed; at a standstill the handbrake holds instead of the brake pedal,
    // which held there would turn the gearbox to reverse.
    Pedals PressPedals(float forwardKmh, float targetKmh) const;
    // The metres the truck's front may still roll before a red light's stop line or a car ahead,
    // and which of them it is; infinity and nothing when the way is clear.
    struct Hold {
        float distance;
        AutoDriveWait reason;
    };
    Hold HoldAhead(const platform::VehicleController& truck, float forwardMps) const;

    // The aim point moved out of a corner by as much as the trailer would cut inside it.
    platform::Vec2 SwungWide(platform::Vec2 aim, float distance) const;

    AutoDrivePath path_;
    std::optional<AutoDriveTrailer> trailer_;
    float progress_ = 0;   // distance along the path of the truck's nearest point
    float wheelbase_ = 0;  // m, from the steered axle to the middle of the others
    float front_ = 0;      // m from the truck's origin to its front bumper
    float sweepLift_ = 0;  // m above the truck's origin where the way ahead is looked along
    std::uint32_t trafficMask_ = 0;
    AutoDriveLights lights_;
};

}  // namespace game
