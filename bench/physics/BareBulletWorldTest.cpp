// The bare rigs stand for ours: at rest on the shared ground, the bare truck and trailer sit
// where our prefab truck and its coupled trailer sit.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/RigidBody.h"

#include "BareBulletWorld.h"
#include "BenchGround.h"
#include "TestTruckRigs.h"

namespace bench {
namespace {

using platform::Vec3;

// Settles the same rig in two separate simulations, the runtime's scene and a bare Bullet world,
// and compares where the centres of mass end up. Both start from one position and take equal steps
// of 0.02 s, 3 s in all. Each case builds both sides afresh, so nothing carries over from the lone
// truck to the coupled one.
constexpr int kSettleSteps = 150;
const Vec3 kAt{3, 0.2f, -7};

struct Rest {
    Vec3 truck;  // centres of mass
    Vec3 trailer;
};

Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Rest OursAtRest(bool withTrailer) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Warning);
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    runtime.NewScene("Rest");
    AddOurGround(runtime);
    platform::SceneObject& truck = AddOurTruck(runtime, kAt);
    platform::SceneObject* trailer = withTrailer ? &AddOurTrailer(runtime, truck, kAt) : nullptr;
    for (int i = 0; i < kSettleSteps; ++i) runtime.Tick(0.02);
    return {truck.GetComponent<platform::RigidBody>()->WorldCenterOfMass(),
            trailer ? trailer->GetComponent<platform::RigidBody>()->WorldCenterOfMass() : Vec3{}};
}

Rest BareAtRest(bool withTrailer) {
    BareBulletWorld world;
    BareTestTruckKinds kinds;
    btRaycastVehicle& truck = kinds.AddTruck(world, kAt);
    btRaycastVehicle* trailer = withTrailer ? &kinds.AddTrailer(world, truck, kAt) : nullptr;
    for (int i = 0; i < kSettleSteps; ++i) world.Step(0.02f);
    return {ToVec3(truck.getRigidBody()->getCenterOfMassPosition()),
            trailer ? ToVec3(trailer->getRigidBody()->getCenterOfMassPosition()) : Vec3{}};
}

TEST(BareTestTruckRigs, RestWhereOursRest) {
    for (const bool withTrailer : {false, true}) {
        SCOPED_TRACE(withTrailer ? "truck and trailer" : "truck alone");
        const Rest ours = OursAtRest(withTrailer);
        const Rest bare = BareAtRest(withTrailer);
        EXPECT_NEAR(glm::length(ours.truck - bare.truck), 0, 0.02f);
        // Without a trailer both sides return a zero vector, so this holds trivially.
        EXPECT_NEAR(glm::length(ours.trailer - bare.trailer), 0, 0.02f);
    }
}

}  // namespace
}  // namespace bench
