// The three trailer prefabs behind truck prefabs on the test track: each carries what the
// scene and the camera rig rely on, rests level on its wheels with its eye on the truck's
// hitch, and follows the truck through a turn without tipping; every truck has its hitch at
// the same height.
#include <gtest/gtest.h>

#include <string>

#include "TestTrack.h"
#include "game/cockpit/CameraSpecs.h"
#include "game/truck/Trailer.h"
#include "game/truck/TrailerConnectionController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game {
namespace {

using platform::SceneObject;
using platform::Vec3;
using platform::VehiclePlayerInput;

// Puts prefab trailers behind prefab trucks on a test track and checks their parts, their rest and
// their path through a turn. PlaceRig settles the truck, brings the trailer's eye to the hitch
// while the trailer is inactive, sets the coupling's links and then activates it, which makes the
// joint. The tests then run the physics and read gap, tilt and yaw from the transforms. A second
// fixture places trucks alone and measures their hitch against the shared height below.
constexpr float kEyeHeight = 0.9f;  // the trucks' hitch above the ground at rest

// The ground under a body's grounded wheels.
float GroundUnder(const SceneObject& body) {
    for (auto* w : body.GetComponentsInChildren<platform::WheelCollider>()) {
        if (!w->IsGrounded()) continue;
        Vec3 position;
        platform::Quat rotation;
        w->GetWorldPose(position, rotation);
        // The pose is the wheel's centre, so the ground is one radius lower: a centre at 0.5 with
        // a radius of 0.5 means ground at 0.
        return position.y - w->radius;
    }
    // No wheel touches the ground. This value makes the hitch about 100 metres too high in the
    // height check, which then fails.
    return -100;
}

// Searches depth first and returns the first match, or null. The root itself is not compared, and
// active state is not looked at, so PlaceRig can search a trailer it has just switched off.
SceneObject* FindByName(const SceneObject& root, std::string_view name) {
    for (const auto& child : root.Children()) {
        if (child->name == name) return child.get();
        if (SceneObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

struct TrailerCase {
    const char* trailer;
    const char* truck;
    bool jockeyWheel;
};

const TrailerCase kTrailers[] = {
    {"BoxTrailer", "Senlow", true},
    {"TankTrailer", "Orvito", true},
    {"FlatbedTrailer", "Pelkan", false},
};

class TrailerPrefab : public platform::test::TestTrack,
                      public ::testing::WithParamInterface<TrailerCase> {
protected:
    // The truck settled on the straight and the trailer coupled with its eye on the hitch.
    void PlaceRig() {
        truck_ = runtime_.Instantiate(std::string("Trucks/") + GetParam().truck, kStraightStart,
                                      platform::QuatIdentity());
        // The ASSERT macros leave by a plain return, so PlaceRig has to be a void method.
        ASSERT_NE(truck_, nullptr);
        // The hitch's position is read below, so the truck must first have settled on its springs.
        RunFor(1);
        hitch_ = FindByName(*truck_, "TrailerHitch");
        ASSERT_NE(hitch_, nullptr);
        trailer_ = runtime_.Instantiate(std::string("Trailers/") + GetParam().trailer);
        ASSERT_NE(trailer_, nullptr);
        // Kept inactive while it is moved and its links are set, because activation is what
        // couples.
        trailer_->SetActive(false);
        eye_ = FindByName(*trailer_, "ConnectionPoint");
        ASSERT_NE(eye_, nullptr);
        // Turning comes before the shift: it moves the eye, so an offset measured earlier would be
        // out of date.
        trailer_->transform.SetRotation(truck_->transform.Rotation());
        trailer_->transform.Translate(hitch_->transform.Position() - eye_->transform.Position());
        auto* coupling = trailer_->GetComponent<TrailerConnectionController>();
        ASSERT_NE(coupling, nullptr);
        coupling->truck = truck_;
        coupling->connectionPoint = hitch_;
        trailer_->SetActive(true);
    }

    float EyeGap() const {
        return glm::length(eye_->transform.Position() - hitch_->transform.Position());
    }

    SceneObject* hitch_ = nullptr;
    SceneObject* trailer_ = nullptr;
    SceneObject* eye_ = nullptr;
};

TEST_P(TrailerPrefab, CarriesItsBodyCouplingWheelsAndCameraViews) {
    SceneObject* trailer = runtime_.Instantiate(std::string("Trailers/") + GetParam().trailer);
    ASSERT_NE(trailer, nullptr);
    EXPECT_EQ(trailer->name, GetParam().trailer);
    EXPECT_EQ(trailer->tag, "Truck");
    ASSERT_NE(trailer->GetComponent<platform::RigidBody>(), nullptr);
    ASSERT_NE(trailer->GetComponent<TrailerConnectionController>(), nullptr);
    const Trailer* wheels = trailer->GetComponent<Trailer>();
    ASSERT_NE(wheels, nullptr);
    EXPECT_EQ(wheels->localBody.Get(), trailer->GetComponent<platform::RigidBody>());
    EXPECT_TRUE(wheels->centerOfMass);
    // The link must be the object PlaceRig finds by name, or the tests would measure the gap at a
    // different point from the prefab's own.
    EXPECT_EQ(wheels->connectionPoint.Get(), FindByName(*trailer, "ConnectionPoint"));
    EXPECT_EQ(static_cast<bool>(wheels->wheelAux), GetParam().jockeyWheel);
    ASSERT_EQ(wheels->listOfWheels.size(), 4u);
    ASSERT_EQ(wheels->listOfWheelColliders.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(wheels->listOfWheels[i]) << i;
        EXPECT_TRUE(wheels->listOfWheelColliders[i]) << i;
    }
    // The rig's chase and side views come from the trailer, each with its own mount.
    const auto* specs = trailer->GetComponent<CameraSpecs>();
    ASSERT_NE(specs, nullptr);
    ASSERT_EQ(specs->listOfCamerasInfo.size(), 3u);
    for (const CameraInfo& info : specs->listOfCamerasInfo) EXPECT_TRUE(info.target);
    for (auto* c : trailer->GetComponentsInChildren<platform::Collider>(true)) {
        EXPECT_EQ(c->Owner().tag, "Truck") << c->Owner().name;
    }
    // One material of either name anywhere in the trailer is enough; the two may sit on different
    // meshes.
    bool paint01 = false, paint02 = false;
    for (auto* r : trailer->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        for (const auto& m : r->materials) {
            paint01 = paint01 || m.name == "Paint01";
            paint02 = paint02 || m.name == "Paint02";
        }
    }
    EXPECT_TRUE(paint01 && paint02) << "the paint shop's two colours";
}

TEST_P(TrailerPrefab, RestsLevelOnItsWheelsWithTheEyeOnTheHitch) {
    PlaceRig();
    RunFor(3);
    const auto* wheels = trailer_->GetComponent<Trailer>();
    for (const auto& w : wheels->listOfWheelColliders) {
        EXPECT_TRUE(w->IsGrounded()) << w->Owner().name;
        EXPECT_GT(w->Compression(), 0.2f) << w->Owner().name;
        EXPECT_LT(w->Compression(), 0.7f) << w->Owner().name;
    }
    if (wheels->wheelAux) {
        EXPECT_FALSE(wheels->wheelAux->IsGrounded()) << "wound up";
    }
    // The cosine of about 3.1 degrees: the trailer may lean or pitch by no more than that.
    EXPECT_GT(trailer_->transform.Up().y, 0.9985f);
    EXPECT_LT(EyeGap(), 0.1f);
    EXPECT_LT(glm::length(trailer_->GetComponent<platform::RigidBody>()->Velocity()), 0.05f);
}

TEST_P(TrailerPrefab, FollowsThroughATurnWithoutTipping) {
    PlaceRig();
    RunFor(1);
    float worstGap = 0, leastUp = 1, mostYaw = 0;
    auto watch = [&] {
        worstGap = std::max(worstGap, EyeGap());
        leastUp = std::min(leastUp, trailer_->transform.Up().y);
        // The trailer's forward direction seen from the truck: straight behind gives (0, 0, 1) and
        // a yaw of 0, and the truck's own heading cancels out.
        const Vec3 f = glm::inverse(truck_->transform.Rotation()) * trailer_->transform.Forward();
        mostYaw = std::max(mostYaw, glm::degrees(std::abs(std::atan2(f.x, f.z))));
        return false;
    };
    VehiclePlayerInput::throttle = 0.8f;
    RunUntil(8, watch);
    VehiclePlayerInput::throttle = 0.4f;
    VehiclePlayerInput::steer = 0.7f;
    RunUntil(10, watch);
    VehiclePlayerInput::steer = 0;
    RunUntil(6, watch);

    // Written to the test report on a pass as well, so the margins to the bounds below can be
    // read.
    RecordProperty("worstEyeGapMetres", std::to_string(worstGap));
    RecordProperty("mostYawDegrees", std::to_string(mostYaw));
    RecordProperty("leastUpY", std::to_string(leastUp));
    // Measured from a point 10 metres behind the truck's start, which stands for the trailer's own
    // starting place.
    const Vec3 moved = trailer_->transform.Position() - (kStraightStart + Vec3(0, 0, -10));
    EXPECT_GT(glm::length(moved), 40.0f) << "the trailer came along";
    EXPECT_LT(worstGap, 0.1f);
    EXPECT_GT(mostYaw, 5.0f) << "the turn bent the coupling";
    EXPECT_GT(leastUp, std::cos(glm::radians(12.0f))) << "leaned too far";
    // Tighter than the bound on the lean: 0.99 is about 8 degrees, while up to 12 was allowed
    // during the drive.
    EXPECT_GT(trailer_->transform.Up().y, 0.99f) << "stands on its wheels after the turn";
}

INSTANTIATE_TEST_SUITE_P(Yard, TrailerPrefab, ::testing::ValuesIn(kTrailers),
                         [](const auto& c) { return std::string(c.param.trailer); });

class TruckHitch : public platform::test::TestTrack,
                   public ::testing::WithParamInterface<const char*> {};

TEST_P(TruckHitch, SitsOnTheCentreLineBehindTheTruckAtTheEyeHeight) {
    truck_ = runtime_.Instantiate(std::string("Trucks/") + GetParam(), kStraightStart,
                                  platform::QuatIdentity());
    ASSERT_NE(truck_, nullptr);
    RunFor(3);
    SceneObject* hitch = FindByName(*truck_, "TrailerHitch");
    ASSERT_NE(hitch, nullptr);
    // A direct child, so the local position read next is in the truck's own frame, with x across
    // and z forward.
    EXPECT_EQ(hitch->Parent(), truck_);
    const Vec3 local = hitch->transform.localPosition;
    EXPECT_NEAR(local.x, 0, 1e-3f);
    const float height = hitch->transform.Position().y - GroundUnder(*truck_);
    RecordProperty("hitchHeightMetres", std::to_string(height));
    EXPECT_NEAR(height, kEyeHeight, 0.06f);
    // Behind everything the truck could hit a trailer with.
    for (auto* c : truck_->GetComponentsInChildren<platform::Collider>()) {
        // A larger z is further forward. The position compared is that of the object holding the
        // collider, not the collider's edge.
        EXPECT_GT(truck_->transform.InverseTransformPoint(c->Owner().transform.Position()).z,
                  local.z)
            << c->Owner().name;
    }
}

INSTANTIATE_TEST_SUITE_P(Store, TruckHitch,
                         ::testing::Values("Pelkan", "Quillan", "Helgar", "Marvik", "Senlow",
                                           "Brunex", "Orvito"));

}  // namespace
}  // namespace game
