// The seven truck prefabs: each carries what the driving scene and the cab view rely on, rests
// on its springs, and drives on the test track with figures that fit its class.
#include <gtest/gtest.h>

#include <string>

#include "TestTrack.h"
#include "game/cockpit/CameraSpecs.h"
#include "game/cockpit/DashBoardCabin.h"
#include "game/missions/TruckCargoController.h"
#include "game/quality/DisableCameraShadow.h"
#include "game/world/DayTimeController.h"
#include "game/world/NightLightsController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialGroup.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shaders.h"
#include "platform/render/TextMesh.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game {
namespace {

using platform::Vec3;
using platform::VehiclePlayerInput;

struct TruckCase {
    const char* model;
    float maxSecondsToSixty;
    float minTopKmh;
    float maxTopKmh;
};

// From the light, quick Pelkan to the heavy, slow Orvito.
const TruckCase kTrucks[] = {
    {"Pelkan", 11, 125, 140}, {"Quillan", 12, 118, 133}, {"Helgar", 13, 110, 125},
    {"Marvik", 14, 105, 120}, {"Senlow", 15, 100, 115},  {"Brunex", 16, 95, 110},
    {"Orvito", 20, 85, 100},
};

class TruckModel : public platform::test::TestTrack,
                   public ::testing::WithParamInterface<TruckCase> {
protected:
    // The model placed on the straight and settled for a second; null when it did not load.
    platform::VehicleController* Place() {
        truck_ = runtime_.Instantiate(std::string("Trucks/") + GetParam().model, kStraightStart,
                                      platform::QuatIdentity());
        if (!truck_) return nullptr;
        RunFor(1.0f);
        return truck_->GetComponent<platform::VehicleController>();
    }

    bool UsesShader(const platform::SceneObject& root, std::string_view shader) const {
        for (auto* r : root.GetComponentsInChildren<platform::MeshRenderer>(true)) {
            for (const auto& m : r->materials) {
                if (m.shader == shader) return true;
            }
        }
        return false;
    }
};

TEST_P(TruckModel, CarriesVehicleCargoListCameraMountsAndTwoCabins) {
    ASSERT_NE(Place(), nullptr);
    EXPECT_EQ(truck_->name, GetParam().model);
    EXPECT_EQ(truck_->tag, "Truck");
    ASSERT_NE(truck_->GetComponent<TruckCargoController>(), nullptr);

    const auto& vehicle = *truck_->GetComponent<platform::VehicleController>();
    ASSERT_GE(vehicle.wheels.size(), 4u);
    int steered = 0, driven = 0;
    for (const auto& w : vehicle.wheels) {
        EXPECT_TRUE(w.collider) << "a wheel entry names no wheel";
        steered += w.steer ? 1 : 0;
        driven += w.power ? 1 : 0;
    }
    EXPECT_GE(steered, 2);
    EXPECT_GE(driven, 2);

    auto colliders = truck_->GetComponentsInChildren<platform::Collider>(true);
    ASSERT_FALSE(colliders.empty());
    for (auto* c : colliders) EXPECT_EQ(c->Owner().tag, "Truck") << c->Owner().name;

    const auto* specs = truck_->GetComponent<CameraSpecs>();
    ASSERT_NE(specs, nullptr);
    ASSERT_EQ(specs->listOfCamerasInfo.size(), 8u);
    for (const CameraInfo& info : specs->listOfCamerasInfo) EXPECT_TRUE(info.target);
    ASSERT_TRUE(specs->cabinExternal);
    ASSERT_TRUE(specs->cabinInternal);
    // The cab view hides the outside cabin by its layer, so all of it must be on that layer.
    const int external = platform::Layers::NameToLayer("CabinExternal");
    for (auto* r : specs->cabinExternal->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        EXPECT_EQ(r->Owner().layer, external) << r->Owner().name;
    }
    EXPECT_NE(specs->cabinInternal->Find("SteeringWheel"), nullptr);
    EXPECT_NE(specs->cabinInternal->Find("DriverSeat"), nullptr);
    EXPECT_TRUE(UsesShader(*specs->cabinExternal, platform::Shaders::kAlphaDiffuse));
    // Glass seen from the seat covers much of the cab view: lit or shadow-casting glass there
    // costs a lit, blended pass and a shadow pass for nothing.
    EXPECT_TRUE(UsesShader(*specs->cabinInternal, platform::Shaders::kUnlitTransparent));
    EXPECT_FALSE(UsesShader(*specs->cabinInternal, platform::Shaders::kAlphaDiffuse));
    for (auto* r : specs->cabinInternal->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        for (const auto& m : r->materials) {
            if (m.IsTransparent()) {
                EXPECT_FALSE(r->castShadows) << r->Owner().name;
            }
        }
    }
    // The cab mount sits inside the cab, above the driver's seat.
    const Vec3 eye = specs->listOfCamerasInfo[0].target->transform.Position();
    const Vec3 seat = specs->cabinInternal->Find("DriverSeat")->transform.Position();
    EXPECT_GT(eye.y, seat.y + 1.0f);
    EXPECT_NEAR(eye.x, seat.x, 0.05f);
}

// The rear view: a camera drawing the road behind into the mirror's target, never the truck,
// its cab or its own glass (the picture would show the truck's side or feed back into itself).
TEST_P(TruckModel, CarriesALiveMirrorAndItsCamera) {
    ASSERT_NE(Place(), nullptr);
    const platform::SceneObject* rig = truck_->Find("Mirrors/MirrorCamera");
    ASSERT_NE(rig, nullptr);
    const auto* camera = rig->GetComponent<platform::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Enabled());
    EXPECT_EQ(camera->targetTexture, "RearMirror");
    EXPECT_LT(glm::dot(rig->transform.Forward(), truck_->transform.Forward()), -0.9f)
        << "the mirror looks back";
    for (const char* hidden : {"Truck", "CabinExternal", "Mirror", "UI"}) {
        EXPECT_FALSE(camera->DrawsLayer(platform::Layers::NameToLayer(hidden))) << hidden;
    }
    const auto* switcher = rig->GetComponent<DisableCameraShadow>();
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->dynamicMirror.mainTexture, "RearMirror");
    EXPECT_EQ(switcher->staticMirror.name, "TruckChrome");
    const platform::MeshRenderer* glass = switcher->mirror.Get();
    ASSERT_NE(glass, nullptr);
    ASSERT_FALSE(glass->materials.empty());
    EXPECT_EQ(glass->materials[0].name, "RealMirror");
    EXPECT_EQ(glass->Owner().layer, platform::Layers::NameToLayer("Mirror"));
}

// Head lamps wait for the night: listed in the truck's NightLightsController, dark by day and
// shining once night is set, each with a light of its own.
TEST_P(TruckModel, LightsItsHeadLampsAtNight) {
    DayTimeController::nightLightsOn = false;
    ASSERT_NE(Place(), nullptr);
    const auto* night = truck_->GetComponent<NightLightsController>();
    ASSERT_NE(night, nullptr);
    ASSERT_FALSE(night->listOfLigths.empty());
    RunFor(0.1f);
    for (const auto& lamp : night->listOfLigths) {
        ASSERT_TRUE(lamp);
        EXPECT_FALSE(lamp->ActiveInHierarchy()) << lamp->name << " is lit by day";
        const auto lights = lamp->GetComponentsInChildren<platform::Light>(true);
        ASSERT_FALSE(lights.empty()) << lamp->name;
        for (const auto* light : lights) EXPECT_TRUE(light->Enabled()) << lamp->name;
    }
    DayTimeController::nightLightsOn = true;
    RunFor(0.1f);
    for (const auto& lamp : night->listOfLigths) {
        EXPECT_TRUE(lamp->ActiveInHierarchy()) << lamp->name << " stays dark at night";
    }
    DayTimeController::nightLightsOn = false;
}

// The cabin controls on the vehicle's object, wired to parts the truck has, switched off at start.
TEST_P(TruckModel, CarriesWiredCabinControls) {
    ASSERT_NE(Place(), nullptr);
    const auto* cabin = truck_->GetComponent<DashBoardCabin>();
    ASSERT_NE(cabin, nullptr);
    EXPECT_EQ(cabin->carControllerV3.Get(), truck_->GetComponent<platform::VehicleController>());
    for (const auto& part :
         {cabin->brakeLight, cabin->reverseLight, cabin->flashLightLeft, cabin->flashLightRight,
          cabin->speedoMeterNeedle, cabin->tachoMeterNeedle}) {
        ASSERT_TRUE(part);
        EXPECT_NE(part->GetComponentInParent<DashBoardCabin>(), nullptr) << "not inside the truck";
    }
    ASSERT_TRUE(cabin->textGearPosition);
    ASSERT_TRUE(cabin->audioIndicatorClick);
    EXPECT_EQ(cabin->audioIndicatorClick->clip, "Sounds/IndicatorClick.wav");
    EXPECT_FALSE(cabin->brakeLight->ActiveSelf());
    EXPECT_FALSE(cabin->reverseLight->ActiveSelf());
    for (const auto& flash : {cabin->flashLightLeft, cabin->flashLightRight}) {
        const auto* light = flash->GetComponent<platform::Light>();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->type, platform::LightType::Point);
        EXPECT_FALSE(light->Enabled());
    }
    for (const std::string& material :
         {cabin->materialReverseLight, cabin->materialDirectionalLightLeft,
          cabin->materialDirectionalLightRight, cabin->externalDirectionalLightLeft,
          cabin->externalDirectionalLightRight}) {
        const platform::MaterialGroup group(*truck_, material);
        EXPECT_FALSE(group.Empty()) << material;
        EXPECT_EQ(group.GetColor(), SignalSide::kOff) << material;
    }
    EXPECT_GE(cabin->speedoMeterFactor, 0.5f);
}

TEST_P(TruckModel, RestsLevelOnItsSprings) {
    ASSERT_NE(Place(), nullptr);
    RunFor(3);
    for (auto* w : truck_->GetComponentsInChildren<platform::WheelCollider>()) {
        EXPECT_TRUE(w->IsGrounded()) << w->Owner().name;
        EXPECT_GT(w->Compression(), 0.2f) << w->Owner().name;
        EXPECT_LT(w->Compression(), 0.7f) << w->Owner().name;
    }
    EXPECT_LT(glm::length(truck_->GetComponent<platform::RigidBody>()->Velocity()), 0.05f);
    EXPECT_GT(truck_->transform.Up().y, 0.998f);
}

TEST_P(TruckModel, ReachesSixtyTopsOutInItsClassAndBrakesStraight) {
    platform::VehicleController* placed = Place();
    ASSERT_NE(placed, nullptr);
    platform::VehicleController& truck = *placed;
    VehiclePlayerInput::throttle = 1;
    const float toSixty = RunUntil(60, [&] { return truck.speed >= 60; });
    RecordProperty("secondsToSixty", std::to_string(toSixty));
    EXPECT_LE(toSixty, GetParam().maxSecondsToSixty);
    EXPECT_GE(toSixty, 5.0f) << "a truck, not a sports car";

    float top = 0;
    RunUntil(90, [&] {
        top = std::max(top, truck.speed);
        return false;
    });
    RecordProperty("topSpeedKmh", std::to_string(top));
    EXPECT_GE(top, GetParam().minTopKmh);
    EXPECT_LE(top, GetParam().maxTopKmh);

    VehiclePlayerInput::throttle = 0;
    VehiclePlayerInput::brake = 1;
    const Vec3 from = truck_->transform.Position();
    const float stopping = RunUntil(30, [&] { return truck.speed < 0.5f; });
    const Vec3 to = truck_->transform.Position();
    RecordProperty("stoppingMetres", std::to_string(glm::length(to - from)));
    EXPECT_LT(stopping, 30.0f);
    // Braking from top speed: within what a loaded truck needs from highway speed.
    EXPECT_LT(glm::length(to - from), top * top / 100.0f);
    EXPECT_LT(std::abs(to.x - from.x), 1.5f) << "pulls to one side under braking";
}

INSTANTIATE_TEST_SUITE_P(Store, TruckModel, ::testing::ValuesIn(kTrucks),
                         [](const auto& param) { return std::string(param.param.model); });

}  // namespace
}  // namespace game
