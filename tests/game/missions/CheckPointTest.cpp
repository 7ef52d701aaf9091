// Checkpoints: the truck must stop inside the volume, a stop is reported once per visit and
// only after the volume has noticed the truck, and the truck copy steps before the scene copy.
#include <gtest/gtest.h>

#include "JobScene.h"
#include "game/cockpit/DashBoard.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/missions/CheckPointController.h"
#include "game/missions/CheckpointNotice.h"
#include "game/missions/Mission.h"
#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "game/truck/FuelController.h"
#include "game/ui/LocalizationManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using platform::SceneObject;

class CheckPointTest : public JobScene {
protected:
    CheckPointTest() {
        Missions(2000);
        SceneObject& ground = runtime.CreateObject("Ground");
        ground.transform.localPosition = {0, -0.5f, 0};
        ground.AddComponent<platform::BoxCollider>().size = {200, 1, 200};
        pickUp = &CheckPoint("PickUp", CheckPointType::start, {0, 1, 0});
        delivery = &CheckPoint("Delivery", CheckPointType::end, {0, 1, 50});
        // The pick-up switches the delivery on; the job's start switches the pick-up on.
        Mission& job = missions->missionPack.listOfMissions[1];
        job.onMissionStart.listOfObjectsToActivate = {&pickUp->Owner()};
        job.onFirstCheckPoint.listOfObjectsToActivate = {&delivery->Owner()};
        job.onFirstCheckPoint.listOfObjectsToDeactivate = {&pickUp->Owner()};
        truck = &Truck("Pelkan", 0.25f);
        Place({-20, 1, 0});
        missions->Setup();
        Frames(2);
    }

    CheckPointController& CheckPoint(const char* name, CheckPointType type, platform::Vec3 at) {
        SceneObject& point = runtime.CreateObject(name);
        point.tag = Constants::TAG_CHECK_POINT;
        point.transform.localPosition = at;
        auto& volume = point.AddComponent<platform::BoxCollider>();
        volume.size = {8, 2, 12};
        volume.isTrigger = true;
        auto& checkPoint = point.AddComponent<CheckPointController>();
        checkPoint.checkPointType = type;
        SceneObject& sign = runtime.CreateObject(std::string(name) + "StopHere");
        sign.SetActive(false);
        checkPoint.panelStopHere = &sign;
        return checkPoint;
    }

    void Place(platform::Vec3 at) { truck->transform.SetPosition(at); }

    // Drives along x at `kmh` for `frames` frames, the speed read as the dashboard shows it.
    void Drive(float kmh, int frames) {
        DashBoard::speedoMeterVelo = kmh;
        const float step = kmh / 3.6f * platform::Time::kFixedDeltaTime;
        for (int i = 0; i < frames; ++i) {
            platform::Vec3 at = truck->transform.Position();
            at.x += step;
            Place(at);
            Frames(1);
        }
    }

    bool Paid() const { return missions->missionCompleted; }

    CheckPointController* pickUp = nullptr;
    CheckPointController* delivery = nullptr;
    SceneObject* truck = nullptr;
};

TEST_F(CheckPointTest, RollingThroughReportsNothingAndStoppingInsideLoadsOnce) {
    ASSERT_TRUE(pickUp->Owner().ActiveSelf());
    Drive(10.0f, 1100);  // 10 km/h for 22 s of game time: about 61 m, through and beyond
    EXPECT_GT(truck->transform.Position().x, 20.0f);
    EXPECT_FALSE(FuelController::truckLoaded);
    EXPECT_FALSE(delivery->Owner().ActiveSelf());
    EXPECT_FALSE(pickUp->panelStopHere->ActiveSelf());
    EXPECT_EQ(pickUp->stopsReported, 0);

    Place({0, 1, 0});
    Drive(10.0f, 20);
    EXPECT_TRUE(pickUp->panelStopHere->ActiveSelf());
    Drive(0.0f, 5);
    EXPECT_EQ(pickUp->stopsReported, 1);
    EXPECT_TRUE(FuelController::truckLoaded);
    EXPECT_TRUE(truckLoad->ActiveSelf());
    EXPECT_TRUE(delivery->Owner().ActiveSelf());
    // The job's own step switched the pick-up off, taking its sign with it.
    EXPECT_FALSE(pickUp->Owner().ActiveSelf());
    EXPECT_FALSE(pickUp->panelStopHere->ActiveSelf());
}

TEST_F(CheckPointTest, AStopRightAfterEnteringIsReportedOnceTheVolumeHasNoticedTheTruck) {
    // The pick-up stays on after the stop, so the report shows only in the load flag.
    missions->missionPack.listOfMissions[1].onFirstCheckPoint.listOfObjectsToDeactivate.clear();
    Place({0, 1, 0});
    const double entered = platform::Time::GameTime();
    int steps = 0;
    while (!FuelController::truckLoaded && steps < 30) {
        Frames(1);
        ++steps;
        if (platform::Time::GameTime() - entered < CheckPointController::kAreaDelay - 1e-4) {
            ASSERT_FALSE(FuelController::truckLoaded) << "after " << steps << " steps";
        }
    }
    EXPECT_TRUE(FuelController::truckLoaded);
    // One step to notice the truck, the delay, then the next step reports.
    EXPECT_LE(platform::Time::GameTime() - entered, CheckPointController::kAreaDelay + 0.06);

    FuelController::truckLoaded = false;
    Frames(60);
    EXPECT_FALSE(FuelController::truckLoaded) << "a second report for the same visit";
    EXPECT_EQ(pickUp->stopsReported, 1);
}

TEST_F(CheckPointTest, StandingInTheDeliveryVolumePaysOnce) {
    Place({0, 1, 0});
    Frames(10);
    ASSERT_TRUE(delivery->Owner().ActiveSelf());
    Place({0, 1, 50});
    Frames(300);
    EXPECT_TRUE(Paid());
    EXPECT_EQ(delivery->stopsReported, 1);
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 1500);
    EXPECT_TRUE(panelJobCompleted->ActiveSelf());
}

// A second stop while the notice shows (a pick-up right by the delivery) gives the second
// notice its own full time.
TEST(CheckpointNoticeTest, ANewStopRestartsTheTimeShown) {
    platform::Runtime runtime;
    platform::SceneObject& banner = runtime.CreateObject("Banner");
    banner.SetActive(false);
    auto& notice = runtime.CreateObject("CheckpointNotice").AddComponent<CheckpointNotice>();
    notice.panel = &banner;
    const auto frames = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) runtime.Tick(1.0 / 60.0);
    };
    notice.Show(CheckPointType::start);
    frames(2);
    notice.Show(CheckPointType::end);
    frames(notice.showSeconds - 0.2);
    EXPECT_TRUE(banner.ActiveSelf()) << "the first notice's timer hid the second";
    frames(0.4);
    EXPECT_FALSE(banner.ActiveSelf());
}

// Re-taking the job switches every checkpoint off, the delivery included, while the truck may
// be inside it or just crossing its edge: that visit must not come back as a stop far away.
TEST_F(CheckPointTest, EachStopShowsItsNoticeForAFewSecondsOfGameTime) {
    auto& texts = runtime.CreateObject("Localization").AddComponent<LocalizationManager>();
    texts.listOfTextNod.list = {{"CARGO_LOADED", "Loaded"}, {"CARGO_DELIVERED", "Delivered"}};
    SceneObject& hud = runtime.CreateObject("CheckpointNotice");
    SceneObject& banner = hud.CreateChild("Banner");
    banner.SetActive(false);
    auto& notice = hud.AddComponent<CheckpointNotice>();
    notice.panel = &banner;
    notice.label = &banner.AddComponent<platform::Text>();
    Frames(1);

    const auto stopAt = [&](platform::Vec3 at, int& reports, const char* text) {
        Place(at);
        for (int frame = 0; reports == 0 && frame < 600; ++frame) Frames(1);
        ASSERT_EQ(reports, 1) << text;
        EXPECT_TRUE(banner.ActiveSelf()) << text;
        EXPECT_EQ(notice.label->text, text);
        const double shown = platform::Time::GameTime();
        while (platform::Time::GameTime() - shown < notice.showSeconds - 0.1) Frames(1);
        EXPECT_TRUE(banner.ActiveSelf()) << text << " went before its time";
        while (platform::Time::GameTime() - shown < notice.showSeconds + 0.1) Frames(1);
        EXPECT_FALSE(banner.ActiveSelf()) << text << " stayed";
    };
    stopAt({0, 1, 0}, pickUp->stopsReported, "Loaded");
    stopAt({0, 1, 50}, delivery->stopsReported, "Delivered");
}

TEST_F(CheckPointTest, ACheckPointSwitchedOffWithTheTruckInsideForgetsTheVisit) {
    struct Case {
        const char* name;
        int framesInside;  // 2: the enter delay still pending; 10: the truck noticed
    };
    for (const Case& c : {Case{"pending", 2}, Case{"noticed", 10}}) {
        SCOPED_TRACE(c.name);
        Place({-20, 1, 0});
        Frames(2);
        missions->Setup();
        Place({0, 1, 0});
        Frames(10);
        ASSERT_TRUE(delivery->Owner().ActiveSelf());
        FuelController::truckLoaded = false;
        Place({0, 1, 50});
        DashBoard::speedoMeterVelo = 33.0f;
        Frames(c.framesInside);

        missions->Setup();  // the job taken again from the job list
        EXPECT_FALSE(delivery->truckOnActiveArea);
        Place({0, 1, 0});
        Drive(0.0f, 60);
        ASSERT_TRUE(FuelController::truckLoaded);
        ASSERT_TRUE(delivery->Owner().ActiveSelf());
        EXPECT_FALSE(Paid()) << "paid at the pick-up, 50 m from the delivery";
        EXPECT_EQ(delivery->stopsReported, 0);
        EXPECT_FALSE(delivery->panelStopHere->ActiveSelf());
    }
}

TEST_F(CheckPointTest, TakingTheJobAgainEmptiesTheTruck) {
    Place({0, 1, 0});
    Frames(10);
    ASSERT_TRUE(FuelController::truckLoaded);
    missions->StartMission();
    EXPECT_FALSE(FuelController::truckLoaded) << "a restarted job starts with a loaded truck";
}

// At each stop the truck copy steps first: an object it switches on and the scene copy
// switches off ends off. The truck copy also takes its own load off at the delivery.
TEST_F(CheckPointTest, TheTruckCopyStepsBeforeTheSceneCopy) {
    SceneObject& shared = runtime.CreateObject("Shared");
    Mission& truckCopy = cargo->listOfMissions[1];
    Mission& sceneCopy = missions->missionPack.listOfMissions[1];
    ASSERT_EQ(truckCopy.missionId, kJobId);
    for (MissionEvent Mission::*step : {&Mission::onFirstCheckPoint, &Mission::onLastCheckPoint}) {
        (truckCopy.*step).listOfObjectsToActivate.push_back(&shared);
        (sceneCopy.*step).listOfObjectsToDeactivate.push_back(&shared);
    }
    truckCopy.onLastCheckPoint.listOfObjectsToDeactivate.push_back(truckLoad);

    Place({0, 1, 0});
    Frames(10);
    ASSERT_TRUE(FuelController::truckLoaded);
    EXPECT_FALSE(shared.ActiveSelf()) << "pick-up: the scene copy stepped first";
    shared.SetActive(true);
    Place({0, 1, 50});
    Frames(10);
    ASSERT_TRUE(Paid());
    EXPECT_FALSE(shared.ActiveSelf()) << "delivery: the scene copy stepped first";
    EXPECT_FALSE(truckLoad->ActiveSelf()) << "the truck copy's delivery step did not run";
}

TEST_F(CheckPointTest, OnlyTheTruckIsNoticed) {
    SceneObject& van = runtime.CreateObject("Van");
    van.tag = "NPC";
    van.transform.localPosition = {0, 1, 0};
    auto& body = van.AddComponent<platform::RigidBody>();
    body.isKinematic = true;
    van.AddComponent<platform::BoxCollider>().size = {2, 2, 4};
    Frames(60);
    EXPECT_FALSE(pickUp->panelStopHere->ActiveSelf());
    EXPECT_FALSE(pickUp->truckOnActiveArea);
    EXPECT_FALSE(FuelController::truckLoaded);
}

// The trailer carries the truck's tag on its own body: standing in the volume while the truck
// stands beyond it is no stop.
TEST_F(CheckPointTest, ATrailerInTheVolumeIsNotTheTruck) {
    SceneObject& trailer = runtime.CreateObject("BoxTrailer");
    trailer.tag = Constants::TAG_TRUCK;
    trailer.transform.localPosition = {0, 1, 0};
    auto& body = trailer.AddComponent<platform::RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
    SceneObject& box = runtime.CreateObject("Body");
    box.tag = Constants::TAG_TRUCK;
    box.SetParent(&trailer);
    box.AddComponent<platform::BoxCollider>().size = {2, 2, 6};
    Place({12, 1, 0});
    Frames(60);
    EXPECT_FALSE(pickUp->truckOnActiveArea);
    EXPECT_FALSE(FuelController::truckLoaded);
}

// A truck model whose colliders carry the tag but whose body does not.
TEST_F(CheckPointTest, ATaggedColliderIsTheTruckWhateverItsBodysTag) {
    truck->tag = "Untagged";
    Place({0, 1, 0});
    Frames(10);
    EXPECT_TRUE(FuelController::truckLoaded);
}

TEST_F(CheckPointTest, LeavingHidesTheSignAndEndsTheVisit) {
    Place({0, 1, 0});
    DashBoard::speedoMeterVelo = 30.0f;
    Frames(10);
    ASSERT_TRUE(pickUp->panelStopHere->ActiveSelf());
    Place({-20, 1, 0});
    Frames(10);
    EXPECT_FALSE(pickUp->panelStopHere->ActiveSelf());
    DashBoard::speedoMeterVelo = 0.0f;
    Frames(10);
    EXPECT_FALSE(FuelController::truckLoaded);
}

TEST_F(CheckPointTest, ATruckWithoutTheJobIsLoadedAndKeepsItsObjects) {
    truck->SetActive(false);
    truck = &Truck("Senlow", std::nullopt);
    Place({0, 1, 0});
    Frames(10);
    EXPECT_TRUE(FuelController::truckLoaded);
    EXPECT_FALSE(truckLoad->ActiveSelf());
    EXPECT_TRUE(delivery->Owner().ActiveSelf());
}

TEST_F(CheckPointTest, TheRouteIsAskedForFiveSecondsAfterSwitchingOn) {
    SceneObject& node = runtime.CreateObject("Waypoint");
    delivery->waypoint = &node.AddComponent<Waypoint>();
    delivery->Owner().SetActive(true);
    Frames(static_cast<int>(CheckPointController::kRouteDelay / platform::Time::kFixedDeltaTime) -
           5);
    EXPECT_FALSE(controller->currentWaypoint);
    Frames(10);
    EXPECT_EQ(controller->currentWaypoint.Get(), delivery->waypoint.Get());
}

TEST_F(CheckPointTest, WithoutAWaypointTheRoadPointNearestTheVolumeIsAskedFor) {
    SceneObject& roads = runtime.CreateObject("Route Calculator");
    roads.AddComponent<RouteCalculator>();
    Waypoint* nearest = nullptr;
    for (const platform::Vec3& at : {platform::Vec3{0, 0, 0}, {4, 0, 46}, {0, 0, 100}}) {
        SceneObject& node = roads.CreateChild("Waypoint");
        node.transform.localPosition = at;
        Waypoint& waypoint = node.AddComponent<Waypoint>();
        if (at.z == 46) nearest = &waypoint;
    }
    Frames(1);
    delivery->Owner().SetActive(true);
    Frames(static_cast<int>(CheckPointController::kRouteDelay / platform::Time::kFixedDeltaTime) +
           5);
    EXPECT_EQ(delivery->waypoint.Get(), nearest);
    EXPECT_EQ(controller->currentWaypoint.Get(), nearest);
}

}  // namespace
}  // namespace game
