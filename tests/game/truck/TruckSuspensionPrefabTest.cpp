// The seven truck prefabs' suspension as the player sees it: tyres on their colliders, shocks
// from crossmember to axle, leaf springs posed at the wheel's travel, the outer side of a hard
// turn compressed, and the cabin wheel's behaviour aimed at the cab's wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestTrack.h"
#include "game/driving/SteeringWheelTruck.h"
#include "game/truck/SimpleAxisController.h"
#include "game/truck/SuspensionAnimationController.h"
#include "game/truck/SuspensionController.h"
#include "game/truck/TruckWheelPose.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Animation.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game {
namespace {

using platform::SceneObject;
using platform::Vec3;
using platform::VehiclePlayerInput;

const char* const kModels[] = {"Pelkan", "Quillan", "Helgar", "Marvik",
                               "Senlow", "Brunex",  "Orvito"};

class TruckSuspension : public platform::test::TestTrack,
                        public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        VehiclePlayerInput::Reset();
        TestTrack::TearDown();
    }

    void Place() {
        truck_ = runtime_.Instantiate(std::string("Trucks/") + GetParam(), kStraightStart,
                                      platform::QuatIdentity());
        ASSERT_NE(truck_, nullptr);
        RunFor(3);
    }

    // The far end of a shock: its mount plus its stretched length down its z axis.
    static Vec3 ShockEnd(const SuspensionController& shock) {
        const platform::Transform& t = shock.GetTransform();
        return t.Position() + t.Forward() * (shock.suspensionSize * t.localScale.z);
    }

    // Each axle side's shock stretch, left sides at negative x.
    std::vector<SuspensionController*> Shocks() const {
        return truck_->GetComponentsInChildren<SuspensionController>();
    }
};

TEST_P(TruckSuspension, AtRestTyresSitOnTheirCollidersAndShocksReachTheAxle) {
    Place();
    const auto poses = truck_->GetComponentsInChildren<TruckWheelPose>();
    const auto colliders = truck_->GetComponentsInChildren<platform::WheelCollider>();
    ASSERT_EQ(poses.size(), colliders.size());
    for (const TruckWheelPose* pose : poses) {
        ASSERT_TRUE(pose->wheelCollider);
        ASSERT_TRUE(pose->wheelCollider->IsGrounded());
        Vec3 centre;
        platform::Quat turn;
        pose->wheelCollider->GetWorldPose(centre, turn);
        // One physics step behind at most, and the truck stands still.
        EXPECT_LT(glm::distance(pose->GetTransform().Position(), centre), 0.005f)
            << pose->Owner().Path();
    }

    const auto shocks = Shocks();
    ASSERT_EQ(shocks.size(), colliders.size());
    for (const SuspensionController* shock : shocks) {
        ASSERT_TRUE(shock->referenceShaft);
        EXPECT_NEAR(shock->GetTransform().localScale.z, 1, 0.25f) << shock->Owner().Path();
        EXPECT_LT(glm::distance(ShockEnd(*shock), shock->referenceShaft->transform.Position()),
                  0.01f)
            << shock->Owner().Path() << " ends off its axle";
    }

    // The leaf springs' clip stands at the share of travel the physics gives each wheel.
    const auto springs = truck_->GetComponentsInChildren<SuspensionAnimationController>();
    ASSERT_EQ(springs.size(), colliders.size());
    for (std::size_t i = 0; i < springs.size(); ++i) {
        ASSERT_TRUE(springs[i]->animationSuspension);
        EXPECT_NE(springs[i]->animationSuspension->FindClip("ArmatureAction"), nullptr);
        EXPECT_NEAR(springs[i]->animationTime, colliders[i]->Compression(), 0.02f)
            << springs[i]->Owner().Path();
    }
}

TEST_P(TruckSuspension, HardRightTurnShortensEveryAxlesLeftShock) {
    Place();
    auto& vehicle = *truck_->GetComponent<platform::VehicleController>();
    VehiclePlayerInput::throttle = 1;
    RunUntil(30, [&] { return vehicle.speed >= 35; });
    VehiclePlayerInput::throttle = 0.4f;
    VehiclePlayerInput::steer = 1;
    RunFor(1.5f);
    EXPECT_GT(glm::dot(truck_->transform.Right(), Vec3(0, 1, 0)), 0.005f)
        << "the body rolls onto its left springs";
    // Left and right of each axle, in that order.
    const auto shocks = Shocks();
    ASSERT_EQ(shocks.size() % 2, 0u);
    for (std::size_t i = 0; i < shocks.size(); i += 2) {
        const SuspensionController& left = *shocks[i];
        const SuspensionController& right = *shocks[i + 1];
        ASSERT_LT(truck_->transform.InverseTransformPoint(left.GetTransform().Position()).x, 0);
        const float shorter =
            (right.GetTransform().localScale.z - left.GetTransform().localScale.z) *
            left.suspensionSize;
        EXPECT_GT(shorter, 0.005f) << left.Owner().Path() << ": metres shorter than the right";
    }
}

TEST_P(TruckSuspension, TurnsTheCabWheelAboutItsZByAFewTurnsAtFullLock) {
    Place();
    const auto* turner = truck_->GetComponent<SteeringWheelTruck>();
    ASSERT_NE(turner, nullptr);
    ASSERT_TRUE(turner->steeringWheel);
    EXPECT_EQ(turner->steeringWheel->name, "SteeringWheel");
    EXPECT_TRUE(turner->rotatioAxisZ);
    EXPECT_FALSE(turner->rotatioAxisX || turner->rotatioAxisY);
    const float fullLock = SteeringWheelTruck::kWheelInputShare * turner->steeringSpeed *
                           SteeringWheelTruck::kDegreesFactor;
    EXPECT_GE(fullLock, 360.0f);
    EXPECT_LE(fullLock, 720.0f);
}

INSTANTIATE_TEST_SUITE_P(Store, TruckSuspension, ::testing::ValuesIn(kModels),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace game
