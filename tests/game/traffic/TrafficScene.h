// A runtime on the game's layers with an empty scene, a flat ground and helpers that build
// lamps, lights, road-graph nodes and a traffic car in code; it waits on game time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/navigation/Waypoint.h"
#include "game/traffic/TrafficSystemVehicle.h"
#include "game/traffic/TraficLightController.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleComputerInput.h"

namespace game::test {

// Prefab values of a ~1200 kg saloon that make it drive at town speed.
struct CarTuning {
    float mass = 1200;
    float drag = 0.3f;
    float wheelRadius = 0.34f;
    float motorTorque = 400;
    float maxSpeed = 11;
    float arrivalDistance = 4;
    float rotationSpeed = 6;
};

class TrafficScene : public ::testing::Test {
protected:
    TrafficScene();

    void Ground();
    platform::MeshRenderer& Lamp(const std::string& name);
    // A light for traffic heading `heading` (degrees about y; 0 is +z) whose volume runs
    // `length` metres back from its stop line at `stopLine`.
    TraficLightController& Light(platform::Vec3 stopLine, float length = 45, float heading = 0);
    Waypoint& Node(platform::Vec3 position);
    // A car facing `heading` (degrees about y) at `position`, built as the car prefabs are.
    TrafficSystemVehicle& Car(platform::Vec3 position, float heading = 0, CarTuning tuning = {});
    // A kinematic stand-in for the player's truck: three colliders tagged "Truck".
    platform::SceneObject& Truck(platform::Vec3 position);

    // Runs frames of 1/60 s until the game clock reaches `gameSeconds`.
    void RunUntil(double gameSeconds);
    void RunFor(double seconds) { RunUntil(Now() + seconds); }
    // Runs until `done` or for at most `seconds`; returns whether `done` came.
    bool RunUntil(double seconds, const std::function<bool()>& done);
    double Now() const { return runtime->Clock().gameTime; }

    static platform::VehicleComputerInput& InputOf(const TrafficSystemVehicle& car);
    static float SpeedOf(const TrafficSystemVehicle& car);

    std::unique_ptr<platform::Runtime> runtime;
};

}  // namespace game::test
