// The traffic car prefabs: each road-graph car loads, stands upright on its four wheels, cruises
// at town speed on its motor alone and stops under its brakes; each path vehicle carries its
// mover, a probe origin ahead of its bumper and a probe that looks for what it should.
#include <gtest/gtest.h>

#include <string>

#include "TestTrack.h"
#include "game/navigation/Waypoint.h"
#include "game/scene/RotateObject.h"
#include "game/traffic/CarColor.h"
#include "game/traffic/NPCPathFollow.h"
#include "game/traffic/TrafficSystemVehicle.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

using platform::Vec3;

const char* const kModels[] = {"Saloon", "Hatchback", "Van", "Pickup", "Bus"};

class CarModel : public platform::test::TestTrack,
                 public ::testing::WithParamInterface<const char*> {
protected:
    platform::SceneObject* Place(const std::string& suffix) {
        car_ = runtime_.Instantiate("Vehicles/Cars/" + std::string(GetParam()) + suffix,
                                    kStraightStart, platform::QuatIdentity());
        return car_;
    }
    float SpeedKmh() const {
        return glm::length(car_->GetComponent<platform::RigidBody>()->Velocity()) * 3.6f;
    }

    platform::SceneObject* car_ = nullptr;
};

TEST_P(CarModel, RoadCarCarriesItsPartsAndStandsOnItsWheels) {
    ASSERT_NE(Place(""), nullptr);
    const auto* traffic = car_->GetComponent<TrafficSystemVehicle>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_EQ(car_->layer, platform::Layers::NameToLayer("NPC"));
    EXPECT_EQ(traffic->listOfWheels.size(), 4u);
    EXPECT_EQ(traffic->listOfWheelColliders.size(), 4u);
    for (const auto& w : traffic->listOfWheelColliders) EXPECT_TRUE(w);
    ASSERT_TRUE(traffic->mesheRenderer);
    // The body: paint first (the colour CarColor swaps), then the trim.
    EXPECT_EQ(traffic->mesheRenderer->materials.size(), 2u);
    const auto* colour = car_->GetComponent<CarColor>();
    ASSERT_NE(colour, nullptr);
    EXPECT_GE(colour->listOfMaterial.size(), 5u);

    const platform::SceneObject* body = car_->Find("NPCCollider");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->tag, "NPC");
    const platform::SceneObject* front = car_->Find("FrontTrigger");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->layer, platform::Layers::NameToLayer("Trigger"));
    const auto* volume = front->GetComponent<platform::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger);
    // The volume starts at the bumper: it must not hold the car's own body.
    const float bodyFront =
        body->transform.Position().z + body->GetComponent<platform::BoxCollider>()->size.z * 0.5f;
    EXPECT_GE(front->transform.Position().z - volume->size.z * 0.5f, bodyFront);

    RunFor(4.0f);
    for (const auto& w : traffic->listOfWheelColliders) EXPECT_TRUE(w->IsGrounded());
    EXPECT_GT(glm::dot(car_->transform.Up(), Vec3(0, 1, 0)), 0.99f) << "the car tips over";
    EXPECT_LT(SpeedKmh(), 0.5f) << "a parked car creeps";
}

TEST_P(CarModel, RoadCarCruisesAtTownSpeedAndStopsUnderBrake) {
    // A road-graph node far down the straight keeps the car driving at its decisions.
    platform::SceneObject& node = runtime_.CreateObject("Node");
    node.transform.SetPosition(kStraightStart + Vec3(0, 0, 3000));
    node.AddComponent<Waypoint>();
    ASSERT_NE(Place(""), nullptr);
    auto* traffic = car_->GetComponent<TrafficSystemVehicle>();
    ASSERT_NE(traffic, nullptr);
    RunFor(1.0f);
    // The motor stays on between decisions: the speed it settles at is the drag's doing.
    traffic->RotateWheels();
    RunFor(16.0f);
    EXPECT_GT(SpeedKmh(), 35.0f);
    EXPECT_LT(SpeedKmh(), 45.0f);
    EXPECT_LT(std::abs(car_->transform.Position().x - kStraightStart.x), 1.0f) << "it drifts";
    traffic->BrakeCar();
    const Vec3 braked = car_->transform.Position();
    const float seconds = RunUntil(10.0f, [&] { return SpeedKmh() < 1.0f; });
    EXPECT_LT(seconds, 5.0f);
    EXPECT_LT(glm::length(car_->transform.Position() - braked), 20.0f);
}

TEST_P(CarModel, PathVehicleCarriesItsMoverProbeAndSpinningWheels) {
    ASSERT_NE(Place("Npc"), nullptr);
    EXPECT_EQ(car_->tag, "NPC");
    EXPECT_EQ(car_->layer, platform::Layers::NameToLayer("NPC"));
    EXPECT_NE(car_->GetComponent<platform::CharacterMover>(), nullptr);
    const auto* follow = car_->GetComponent<NPCPathFollow>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->listOfWheels.size(), 4u);
    EXPECT_TRUE(follow->autostartPath);
    int mask = 0;
    for (const char* layer : {"NPC", "Truck", "TrafficBarrier"})
        mask |= 1 << platform::Layers::NameToLayer(layer);
    EXPECT_EQ(static_cast<int>(follow->layersToCollisionDetection), mask);
    ASSERT_TRUE(follow->raycastOrigem);
    // The probe starts at the front bumper, ahead of the wheels.
    const float origin = follow->raycastOrigem->transform.localPosition.z;
    for (const auto& wheel : follow->listOfWheels) {
        ASSERT_TRUE(wheel);
        EXPECT_GT(origin, wheel->GetTransform().localPosition.z + 0.5f);
    }
    EXPECT_NE(car_->GetComponent<CarColor>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cars, CarModel, ::testing::ValuesIn(kModels));

}  // namespace
}  // namespace game
