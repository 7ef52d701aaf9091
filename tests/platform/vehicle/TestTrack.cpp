// Loads the test track and places the test truck for the vehicle tests.
#include "TestTrack.h"

#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleInputSettings.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace platform::test {

void TestTrack::SetUp() {
    VehiclePlayerInput::Reset();
    VehicleInputSettings::Reset();
    ASSERT_TRUE(runtime_.LoadSceneNow("TestTrack"));
}

void TestTrack::TearDown() { VehiclePlayerInput::Reset(); }

VehicleController& TestTrack::PlaceTruck(Vec3 position, float massKg) {
    truck_ = runtime_.Instantiate("Vehicles/TestTruck", position, QuatIdentity());
    EXPECT_NE(truck_, nullptr);
    if (massKg > 0) {
        // A heavier or lighter load gets springs and brakes in proportion, as a tuned
        // truck model of that mass would.
        RigidBody* body = truck_->GetComponent<RigidBody>();
        const float scale = massKg / body->mass;
        body->mass = massKg;
        for (WheelCollider* w : truck_->GetComponentsInChildren<WheelCollider>()) {
            w->spring *= scale;
            w->damper *= scale;
        }
    }
    RunFor(1.0f);
    return *truck_->GetComponent<VehicleController>();
}

float TestTrack::RunUntil(float maxSeconds, const std::function<bool()>& done) {
    const float start = GameTime();
    while (GameTime() - start < maxSeconds) {
        runtime_.Tick(1.0 / 60.0);
        if (done()) break;
    }
    return GameTime() - start;
}

}  // namespace platform::test
