// The test truck, and the trailer coupled behind it as the trailer joint test couples it, built
// both ways: ours from the prefab and our components, bare from Bullet alone with the same
// shapes, masses, wheels and joint limits.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include "BareBulletWorld.h"

namespace bench {

// Wheels of the test truck in the prefab's order: two steered at the front, four driven.
constexpr int kTruckWheels = 6;
constexpr bool IsSteeredWheel(int wheel) { return wheel < 2; }
constexpr bool IsDrivenWheel(int wheel) { return wheel >= 2; }

// The truck's origin, on the ground under its centre, facing +z.
platform::SceneObject& AddOurTruck(platform::Runtime& runtime, platform::Vec3 at);
// The trailer behind a truck placed at `truckAt`, on its own wheels and coupled to the truck.
platform::SceneObject& AddOurTrailer(platform::Runtime& runtime, platform::SceneObject& truck,
                                     platform::Vec3 truckAt);

// Shapes shared by every bare truck and trailer of a world.
class BareTestTruckKinds {
public:
    BareTestTruckKinds();
    BareTestTruckKinds(const BareTestTruckKinds&) = delete;
    BareTestTruckKinds& operator=(const BareTestTruckKinds&) = delete;

    btRaycastVehicle& AddTruck(BareBulletWorld& world, platform::Vec3 at) const;
    // The trailer of AddOurTrailer with the same joint, as a six-axis constraint.
    btRaycastVehicle& AddTrailer(BareBulletWorld& world, btRaycastVehicle& truck,
                                 platform::Vec3 truckAt) const;

private:
    btBoxShape chassisBox_;
    btBoxShape cabinBox_;
    btBoxShape deckBox_;
    btCompoundShape truckShape_;
    btCompoundShape trailerShape_;
    BareVehicleKind truck_;
    BareVehicleKind trailer_;
};

}  // namespace bench
