// Loads the test track, places the test truck and records the bot's drives.
#include "AutoDriveTrack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/drive/DriveState.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleInputSettings.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game::test {

// Sets up a physics scene with a truck and a driving bot, then steps it frame by frame while
// measuring the drive. The input, the posted limit and the over-speed are static, so the
// constructor sets them before loading the scene and the destructor resets them for the next test.
// Sixty frames let the truck settle before a drive begins. Drive hands the route to the bot and
// after each step reads the controls, the truck's speed and, through OffsetFromRoute, its distance
// from the line.
AutoDriveTrack::AutoDriveTrack(platform::Vec3 start, std::string_view truckPrefab) {
    platform::VehiclePlayerInput::Reset();
    platform::VehicleInputSettings::Reset();
    DriveState::speedLimit = kTrackLimit;
    AutoDriver::overSpeed = 0;
    EXPECT_TRUE(runtime.LoadSceneNow("TestTrack"));
    platform::SceneObject* body = runtime.Instantiate(truckPrefab, start, platform::QuatIdentity());
    EXPECT_NE(body, nullptr);
    if (body) truck = body->GetComponent<platform::VehicleController>();
    driver = &runtime.CreateObject("AutoDriver").AddComponent<AutoDriver>();
    for (int i = 0; i < 60; ++i) Frame();
}

AutoDriveTrack::~AutoDriveTrack() {
    platform::VehiclePlayerInput::Reset();
    DriveState::speedLimit = 70;
    AutoDriver::overSpeed = 0;
}

DriveRecord AutoDriveTrack::Drive(std::span<const platform::Vec3> route, float radius,
                                  float maxSeconds, const std::function<void()>& eachFrame) {
    DriveRecord record;
    // The last point is passed apart as the goal, so the route must hold at least one point.
    driver->Drive(truck, route.first(route.size() - 1), route.back(), radius);
    const double start = runtime.Clock().gameTime;
    while (driver->IsDriving() && runtime.Clock().gameTime - start < maxSeconds) {
        Frame();
        using Input = platform::VehiclePlayerInput;
        // Once false it stays false, so a single frame out of range marks the whole drive.
        record.controlsInRange = record.controlsInRange && Input::throttle >= 0 &&
                                 Input::throttle <= 1 && Input::brake >= 0 && Input::brake <= 1 &&
                                 Input::steer >= -1 && Input::steer <= 1;
        record.worstOffset = std::max(record.worstOffset, OffsetFromRoute(TruckPosition(), route));
        record.topSpeed = std::max(record.topSpeed, truck->speed);
        if (eachFrame) eachFrame();
    }
    record.gameSeconds = static_cast<float>(runtime.Clock().gameTime - start);
    return record;
}

float OffsetFromRoute(platform::Vec3 p, std::span<const platform::Vec3> route) {
    const platform::Vec2 q{p.x, p.z};
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const platform::Vec2 a{route[i].x, route[i].z}, b{route[i + 1].x, route[i + 1].z};
        const platform::Vec2 leg = b - a;
        // The clamp keeps the nearest point on the leg. For a leg from (0, 0) to (0, 120) and a
        // truck at (3, 30), t is 3600 / 14400 = 0.25, the point is (0, 30) and the offset 3 m.
        // Neighbouring points must differ on the ground, as the leg's squared length is the
        // divisor.
        const float t = std::clamp(glm::dot(q - a, leg) / glm::dot(leg, leg), 0.0f, 1.0f);
        best = std::min(best, glm::distance(q, a + leg * t));
    }
    return best;
}

}  // namespace game::test
