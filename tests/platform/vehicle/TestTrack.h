// A runtime with the test track loaded and the test truck placed on it, stepped in frames
// of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

namespace platform::test {

class TestTrack : public ::testing::Test {
protected:
    // Where the lanes of the track start: flat straight, the 10% ramp, the wall.
    static constexpr Vec3 kStraightStart{0, 0.2f, 0};
    static constexpr Vec3 kRampLaneStart{50, 0.2f, 0};

    void SetUp() override;
    void TearDown() override;

    // The test truck at a place, facing +z, settled on its wheels for a second.
    VehicleController& PlaceTruck(Vec3 position, float massKg = 0);
    // Runs frames until `done` says so or the game time runs out; returns the game time used.
    float RunUntil(float maxSeconds, const std::function<bool()>& done);
    void RunFor(float seconds) {
        RunUntil(seconds, [] { return false; });
    }
    float GameTime() { return static_cast<float>(runtime_.Clock().gameTime); }

    Runtime runtime_{RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    SceneObject* truck_ = nullptr;
};

}  // namespace platform::test
