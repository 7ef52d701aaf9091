// The test track with the test truck settled on it and the driving bot ready, stepped in frames of
// 1/60 s like the headless game.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "game/autodrive/AutoDriver.h"
#include "platform/core/Runtime.h"
#include "platform/vehicle/VehicleController.h"

namespace game::test {

// What a drive did, measured every frame.
struct DriveRecord {
    float gameSeconds = 0;
    float worstOffset = 0;  // m, farthest the truck got from the route
    float topSpeed = 0;     // km/h
    bool controlsInRange = true;
};

class AutoDriveTrack {
public:
    // The posted limit of the track unless a test sets another.
    static constexpr float kTrackLimit = 50;

    // The truck (a prefab path) at `start` facing +z, settled for a second.
    explicit AutoDriveTrack(platform::Vec3 start = {0, 0.2f, 0},
                            std::string_view truckPrefab = "Vehicles/TestTruck");
    ~AutoDriveTrack();

    // Runs frames until the bot stops driving or `maxSeconds` of game time pass; `eachFrame` sees
    // every frame after the step.
    DriveRecord Drive(std::span<const platform::Vec3> route, float radius, float maxSeconds,
                      const std::function<void()>& eachFrame = {});
    void Frame() { runtime.Tick(1.0 / 60.0); }
    platform::Vec3 TruckPosition() const { return truck->GetTransform().Position(); }

    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    platform::VehicleController* truck = nullptr;
    AutoDriver* driver = nullptr;
};

// Distance on the ground from `p` to the polyline.
float OffsetFromRoute(platform::Vec3 p, std::span<const platform::Vec3> route);

}  // namespace game::test
