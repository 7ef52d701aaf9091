// Trigger volumes: one enter and one exit per crossing, to the volume's object, the other
// collider's object and its body's object, also when a body leaves the world inside.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace platform::test {
namespace {

// Writes "+name" on enter and "-name" on exit, naming the collider's object.
class TriggerLog : public Component {
public:
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override { log_.push_back("+" + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { log_.push_back("-" + other.Owner().name); }

private:
    std::vector<std::string>& log_;
};

class Triggers : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
        volume_ = &Box("Zone", {0, 1, 0}, {4, 2, 4}, true);
        volume_->AddComponent<TriggerLog>(zoneLog_);
    }
    // The logs die before the runtime; the objects that write to them go first.
    void TearDown() override { runtime_.NewScene("Empty"); }
    // A ball that rests on the ground inside the volume.
    SceneObject& BallInside() {
        SceneObject& ball = Ball("Ball", {0, 0.6f, 0});
        ball.AddComponent<TriggerLog>(ballLog_);
        Frames(30);
        return ball;
    }

    SceneObject* volume_ = nullptr;
    std::vector<std::string> zoneLog_, ballLog_, partLog_;
};

using Log = std::vector<std::string>;

TEST_F(Triggers, BodyRollingThroughEntersAndLeavesOnce) {
    SceneObject& ball = Ball("Ball", {-6, 0.5f, 0});
    ball.AddComponent<TriggerLog>(ballLog_);
    Frames(2);
    ball.GetComponent<RigidBody>()->SetVelocity({8, 0, 0});
    Frames(150);
    EXPECT_GT(ball.transform.Position().x, 4);
    EXPECT_EQ(zoneLog_, (Log{"+Ball", "-Ball"}));
    EXPECT_EQ(ballLog_, (Log{"+Zone", "-Zone"}));
}

// Well inside a wide volume a body needs no contact test, yet it stays in with every part:
// none leaves and enters again as the body crosses from the edge to the middle and back.
TEST_F(Triggers, EveryPartOfABodyCrossingAWideVolumeEntersAndLeavesOnce) {
    Box("Wide", {20, 2, 0}, {12, 4, 12}, true).AddComponent<TriggerLog>(partLog_);
    SceneObject& cart = runtime_.CreateObject("Cart");
    cart.transform.localPosition = {8, 1.5f, 0};
    auto& body = cart.AddComponent<RigidBody>();
    body.isKinematic = true;
    for (const char* part : {"Front", "Back"}) {
        SceneObject& piece = runtime_.CreateObject(part, &cart);
        piece.transform.localPosition = {0, 0, part[0] == 'F' ? 1.0f : -1.0f};
        piece.AddComponent<BoxCollider>().size = {1, 1, 1};
    }
    Frames(2);
    while (cart.transform.Position().x < 32) {
        cart.transform.SetPosition(cart.transform.Position() + Vec3{0.25f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(partLog_, (Log{"+Front", "+Back", "-Front", "-Back"}));
}

// Movers have no body: fixed volumes look for them as they look for bodies.
TEST_F(Triggers, AMoverWalkingThroughEntersAndLeavesOnce) {
    SceneObject& walker = runtime_.CreateObject("Walker");
    walker.transform.localPosition = {-6, 1, 0};
    CharacterMover& mover = walker.AddComponent<CharacterMover>();
    Frames(2);
    for (int i = 0; i < 120; ++i) {
        mover.Move({0.1f, 0, 0});
        Frames(1);
    }
    EXPECT_GT(walker.transform.Position().x, 4);
    EXPECT_EQ(zoneLog_, (Log{"+Walker", "-Walker"}));
}

TEST_F(Triggers, ResidentBodyIsReportedOnlyOnEntry) {
    BallInside();
    Frames(120);
    EXPECT_EQ(zoneLog_, (Log{"+Ball"}));
}

// A volume without a body stands still like scenery: moved while on, it stays where it joined
// the world; switched off and on, it holds what rests at its new place.
TEST_F(Triggers, AFixedVolumeMovesBySwitchingItOffAndOn) {
    SceneObject& ball = Ball("Ball", {10, 0.6f, 0});
    ball.AddComponent<TriggerLog>(ballLog_);
    Frames(120);
    volume_->transform.localPosition = {10, 1, 0};
    Frames(5);
    EXPECT_TRUE(zoneLog_.empty());
    volume_->SetActive(false);
    volume_->SetActive(true);
    Frames(5);
    EXPECT_EQ(zoneLog_, (Log{"+Ball"}));
    volume_->SetActive(false);
    volume_->transform.localPosition = {-10, 1, 0};
    volume_->SetActive(true);
    Frames(5);
    EXPECT_EQ(zoneLog_, (Log{"+Ball"}));
    EXPECT_EQ(ballLog_, (Log{"+Zone", "-Zone"}));
}

TEST_F(Triggers, DeactivatingInsideReportsTheExitOnceAndReactivatingEntersAgain) {
    SceneObject& ball = BallInside();
    ball.SetActive(false);
    Frames(10);
    EXPECT_EQ(zoneLog_, (Log{"+Ball", "-Ball"}));
    ball.SetActive(true);
    Frames(10);
    EXPECT_EQ(zoneLog_, (Log{"+Ball", "-Ball", "+Ball"}));
    // The deactivated ball heard nothing while it was away.
    EXPECT_EQ(ballLog_, (Log{"+Zone", "+Zone"}));
}

TEST_F(Triggers, DestroyingInsideReportsTheExitToTheVolumeOnly) {
    SceneObject& ball = BallInside();
    runtime_.Destroy(ball);
    Frames(10);
    EXPECT_EQ(zoneLog_, (Log{"+Ball", "-Ball"}));
    EXPECT_EQ(ballLog_, (Log{"+Zone"}));
}

TEST_F(Triggers, DeactivatingTheVolumeTellsTheBodyItLeft) {
    BallInside();
    volume_->SetActive(false);
    Frames(5);
    EXPECT_EQ(ballLog_, (Log{"+Zone", "-Zone"}));
}

// A volume carried by a moving body goes with it, and notices scenery (unless told not to) and
// other bodies but not the body that carries it.
class CarriedVolume : public Triggers, public ::testing::WithParamInterface<bool> {};

TEST_P(CarriedVolume, FollowsItsBodyPastSceneryAndBodies) {
    const bool sensesScenery = GetParam();
    Box("Post", {0, 1.5f, 6}, {1, 1, 1});
    Ball("Ball", {6, 0.5f, 6});
    SceneObject& cart = runtime_.CreateObject("Cart");
    cart.transform.localPosition = {-6, 1.5f, 6};
    auto& body = cart.AddComponent<RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
    runtime_.CreateObject("Chassis", &cart).AddComponent<BoxCollider>().size = {1, 1, 1};
    SceneObject& sensor = runtime_.CreateObject("Sensor", &cart);
    auto& sensed = sensor.AddComponent<BoxCollider>();
    sensed.size = {2, 2, 2};
    sensed.isTrigger = true;
    sensed.sensesScenery = sensesScenery;
    sensor.AddComponent<TriggerLog>(partLog_);
    Frames(30);  // the ball settles
    while (cart.transform.Position().x < 10) {
        cart.transform.SetPosition(cart.transform.Position() + Vec3{0.25f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(partLog_,
              sensesScenery ? (Log{"+Post", "-Post", "+Ball", "-Ball"}) : (Log{"+Ball", "-Ball"}));
}

INSTANTIATE_TEST_SUITE_P(SensingScenery, CarriedVolume, ::testing::Bool());

// A bodiless volume that follows its transform (a zone travelling with the player) takes its
// new place every step: it enters and leaves fixed volumes, and what it passes leaves it.
TEST_F(Triggers, ARoamingVolumeMeetsFixedVolumesAndWhatItLeavesBehind) {
    SceneObject& walker = runtime_.CreateObject("Walker");
    walker.transform.localPosition = {-12, 1, 8};
    walker.AddComponent<CharacterMover>();
    walker.AddComponent<TriggerLog>(ballLog_);
    SceneObject& zone = Box("Roamer", {-12, 1, 0}, {6, 6, 30}, true);
    zone.GetComponent<BoxCollider>()->followsTransform = true;
    zone.AddComponent<TriggerLog>(partLog_);
    Frames(2);
    while (zone.transform.Position().x < 12) {
        zone.transform.SetPosition(zone.transform.Position() + Vec3{0.25f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(zoneLog_, (Log{"+Roamer", "-Roamer"}));
    EXPECT_EQ(partLog_, (Log{"+Walker", "-Walker", "+Zone", "-Zone"}));
    EXPECT_EQ(ballLog_, (Log{"+Roamer", "-Roamer"}));
}

// Standing still, a roaming volume keeps what it is in without looking again; placed over a
// fixed volume it meets it at once though it never moved; moved off, it leaves.
TEST_F(Triggers, ARoamingVolumeStandingStillStaysInItsFixedVolumes) {
    SceneObject& zone = Box("Roamer", {0, 1, 0}, {6, 6, 6}, true);
    zone.GetComponent<BoxCollider>()->followsTransform = true;
    zone.AddComponent<TriggerLog>(partLog_);
    Frames(30);
    EXPECT_EQ(zoneLog_, (Log{"+Roamer"}));
    EXPECT_EQ(partLog_, (Log{"+Zone"}));
    zone.transform.SetPosition({20, 1, 0});
    Frames(2);
    EXPECT_EQ(zoneLog_, (Log{"+Roamer", "-Roamer"}));
    EXPECT_EQ(partLog_, (Log{"+Zone", "-Zone"}));
}

// A body kept asleep is not searched around: it stays in the fixed volume it was in, and a
// roaming volume passing over it still enters and leaves it.
TEST_F(Triggers, ABodyKeptAsleepStaysInItsVolumeAndMeetsRoamingOnes) {
    SceneObject& ball = BallInside();
    RigidBody& body = *ball.GetComponent<RigidBody>();
    body.Sleep();
    SceneObject& zone = Box("Roamer", {-12, 1, 0}, {6, 6, 6}, true);
    zone.GetComponent<BoxCollider>()->followsTransform = true;
    Frames(2);
    while (zone.transform.Position().x < 12) {
        zone.transform.SetPosition(zone.transform.Position() + Vec3{0.25f, 0, 0});
        Frames(1);
    }
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(ballLog_, (Log{"+Zone", "+Roamer", "-Roamer"}));
}

// Without the flag such a volume stands where it joined the world, like any fixed one.
TEST_F(Triggers, AFixedVolumeMovedWithoutTheFlagMeetsNoOtherVolume) {
    SceneObject& zone = Box("Other", {-12, 1, 0}, {6, 6, 6}, true);
    zone.AddComponent<TriggerLog>(partLog_);
    Frames(2);
    zone.transform.SetPosition({0, 1, 0});
    Frames(5);
    EXPECT_TRUE(zoneLog_.empty());
    EXPECT_TRUE(partLog_.empty());
}

TEST_F(Triggers, ChildColliderNamesItselfItsTagAndItsBody) {
    SceneObject& car = runtime_.CreateObject("Car");
    car.transform.localPosition = {0, 0.6f, 0};
    car.AddComponent<RigidBody>().mass = 800;
    car.AddComponent<TriggerLog>(ballLog_);
    SceneObject& bumper = runtime_.CreateObject("Bumper", &car);
    bumper.tag = "NPC";
    bumper.AddComponent<BoxCollider>().size = {1, 1, 1};
    bumper.AddComponent<TriggerLog>(partLog_);

    struct Seen : Component {
        void OnTriggerEnter(Collider& other) override {
            tag = other.Owner().tag;
            parent = other.Owner().Parent();
            body = other.AttachedRigidBody();
        }
        std::string tag;
        SceneObject* parent = nullptr;
        RigidBody* body = nullptr;
    };
    auto& seen = volume_->AddComponent<Seen>();
    Frames(10);
    EXPECT_EQ(seen.tag, "NPC");
    EXPECT_EQ(seen.parent, &car);
    EXPECT_EQ(seen.body, car.GetComponent<RigidBody>());
    EXPECT_EQ(zoneLog_, (Log{"+Bumper"}));
    EXPECT_EQ(partLog_, (Log{"+Zone"}));
    EXPECT_EQ(ballLog_, (Log{"+Zone"}));
}

}  // namespace
}  // namespace platform::test
