// The driving-scene controller: placing the truck, the start, the speed watch, the panels,
// refuelling, the absence rule and the route-length label.
#include <gtest/gtest.h>

#include <chrono>

#include "DrivingSceneFixture.h"
#include "game/cockpit/DashBoard.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/missions/TruckCargoController.h"
#include "game/navigation/MapCameraController.h"
#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "game/truck/FuelController.h"
#include "platform/audio/AudioSettings.h"
#include "platform/core/Time.h"
#include "platform/culture/CultureFormat.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleInputSettings.h"

namespace game {
namespace {

using platform::AudioSettings;
using platform::Prefs;
using platform::Time;

// Runs the driving-scene controller frame by frame and checks what it leaves behind: the truck
// placed, the job started, the time scale, volume, stored preferences, labels and panels. The
// profile, preferences and statics that steer the start are set before Build, because the
// controller makes its choices as the scene starts; afterwards its handlers are called directly or
// by name and the result is read back. Tests that build the scene repeatedly call NewDrive before
// each build. The speed reading, the route length and the time scale are statics shared by the
// whole program, so the tests set them or put them back by hand.
class GameControllerTest : public DrivingSceneFixture {};

// The choice works like a clamp. The value -1 lies below the first model and gives pelkan, while
// dornick and none lie past the last one and give orvito; the selections in between come back
// unchanged. It is a static function, so this test needs no scene and no fixture.
TEST(GameControllerTruckModel, OutOfRangeSelectionsFallToTheEndModels) {
    struct Case {
        VehicleType selected;
        VehicleType placed;
    };
    const Case cases[] = {
        {static_cast<VehicleType>(-1), VehicleType::pelkan},
        {VehicleType::pelkan, VehicleType::pelkan},
        {VehicleType::marvik, VehicleType::marvik},
        {VehicleType::orvito, VehicleType::orvito},
        {VehicleType::dornick, VehicleType::orvito},
        {VehicleType::none, VehicleType::orvito},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameController::TruckModelFor(c.selected), c.placed)
            << static_cast<int>(c.selected);
    }
}

TEST_F(GameControllerTest, DornickPlacesTheOrvitoAtTheJobsSpawnPoint) {
    // The profile has to be set before Build, since the truck is chosen from it as the scene
    // starts.
    SetProfile(VehicleType::dornick, 1000);
    GameController& game = Build();

    // The controller remembers the model it placed, not the one the profile asked for. Code that
    // compares the truck with a job relies on this.
    EXPECT_EQ(game.lastSelectedVehicleType, VehicleType::orvito);
    platform::SceneObject* truck = GameController::GetVehicle();
    ASSERT_NE(truck, nullptr);
    // The static getter, the member reference and the static vehicle controller must all lead to
    // the same object, because callers use any of the three.
    EXPECT_EQ(truck, game.selectedVehicle.Get());
    EXPECT_EQ(truck->name, "Orvito");
    EXPECT_EQ(GameController::carControllerV3.Get(),
              truck->GetComponent<platform::VehicleController>());
    const platform::Transform& spawn = Object("SpawnPoint").transform;
    // The truck has had one frame of physics since it was placed.
    EXPECT_NEAR(truck->transform.Position().x, spawn.Position().x, 0.05f);
    // Only x and z are compared with the spawn point; the height may already have changed in that
    // frame of physics.
    EXPECT_NEAR(truck->transform.Position().z, spawn.Position().z, 0.05f);
    EXPECT_NEAR(truck->transform.EulerAngles().y, 90.0f, 0.5f);
    EXPECT_EQ(missions->missionPack.indexOfMission, 1);
}

// Starting a job works in two steps: first every checkpoint goes off, then the pick-up of the
// chosen job comes on. In the other order the pick-up would be switched off again.
TEST_F(GameControllerTest, PlacingTheTruckStartsTheJob) {
    Build();
    EXPECT_EQ(MissionController::missionId, kJobId);
    EXPECT_TRUE(Shown("PickUpCheckPoint"));
    EXPECT_FALSE(Shown("DeliveryCheckPoint")) << "every checkpoint is switched off first";
}

// The fixture's jobs: JOB_PELKAN_MARKET (made for the pelkan, no spawn point), then the
// brunex's job with a spawn point and a pick-up.
TEST_F(GameControllerTest, AProfileNamingNoJobOfTheSceneTakesTheFirstJobMadeForItsTruck) {
    // The choice falls back in steps. A pelkan whose stored job is not in this scene gets the
    // first job made for the pelkan. No job here is made for the orvito, so it gets the first job
    // of the list, which happens to be the pelkan's. The spawn flag also stands for the pick-up,
    // as the pelkan's job has neither.
    struct Case {
        const char* name;
        VehicleType selected;
        const char* storedJob;
        const char* chosenJob;
        bool atTheSpawnPoint;
    };
    const Case cases[] = {
        {"new player's brunex", VehicleType::brunex, "", kJobId, true},
        {"a job of another scene", VehicleType::pelkan, "NO_SUCH_JOB", "JOB_PELKAN_MARKET", false},
        {"no job made for the truck", VehicleType::orvito, "", "JOB_PELKAN_MARKET", false},
    };
    for (const Case& c : cases) {
        NewDrive();
        SetProfile(c.selected, 1000, c.storedJob);
        Build();
        const platform::SceneObject* truck = GameController::GetVehicle();
        ASSERT_NE(truck, nullptr) << c.name;
        EXPECT_EQ(MissionController::missionId, c.chosenJob) << c.name;
        EXPECT_EQ(UserProfile::GetInstance().lastMissionId, c.chosenJob) << c.name;
        // The profile in memory was checked above; this looks for the job id in the stored profile
        // text, so a choice that is made but not saved fails here.
        EXPECT_NE(platform::Prefs::GetString(std::string(UserProfile::USER_PROFILE_KEY))
                      .find(c.chosenJob),
                  std::string::npos)
            << c.name << ": the choice is saved";
        const platform::Vec3 spawn = Object("SpawnPoint").transform.Position();
        // Both directions are tested: within one metre of the spawn point when the job has one,
        // and at least a metre away when it does not.
        EXPECT_EQ(glm::distance(truck->transform.Position(), spawn) < 1.0f, c.atTheSpawnPoint)
            << c.name;
        EXPECT_EQ(Shown("PickUpCheckPoint"), c.atTheSpawnPoint) << c.name;
    }
}

// The controller is wired by hand to an empty job list instead of through Build. Placing the truck
// must not depend on finding a job, and with nothing to choose from the stored job id has to stay
// as it was.
TEST_F(GameControllerTest, ASceneWithoutJobsStillGetsATruck) {
    SetProfile(VehicleType::pelkan, 1000, "NO_SUCH_JOB");
    auto& missions = runtime.CreateObject("JobList").AddComponent<MissionController>();
    runtime.CreateObject("GameController").AddComponent<GameController>().missionController =
        &missions;
    Frames(1);
    ASSERT_NE(GameController::GetVehicle(), nullptr);
    EXPECT_EQ(GameController::GetVehicle()->name, "Pelkan");
    EXPECT_EQ(UserProfile::GetInstance().lastMissionId, "NO_SUCH_JOB") << "nothing to choose";
}

TEST_F(GameControllerTest, StartClearsTheFinesAndSetsSoundAndTutorial) {
    // A total left over from an earlier drive, which the start has to overwrite.
    Prefs::SetInt(Constants::KEY_TOTAL_TICKETS_VALUE, 375);
    Build();
    EXPECT_EQ(Prefs::GetInt(Constants::KEY_TOTAL_TICKETS_VALUE), 0);
    // Reading a missing key also gives 0, so the check above alone would pass if the entry were
    // deleted. This one proves that a zero was written.
    EXPECT_TRUE(Prefs::HasKey(Constants::KEY_TOTAL_TICKETS_VALUE));
    EXPECT_EQ(AudioSettings::volume, 1.0f);
    EXPECT_FALSE(AudioSettings::pause);
    EXPECT_TRUE(Shown("canvasTutorial"));
}

TEST_F(GameControllerTest, ControlTypeChoosesWheelOrTilt) {
    struct Case {
        int stored;  // -1: no stored value
        bool wheelShown;
        platform::SteeringSource source;
    };
    const Case cases[] = {
        {-1, true, platform::SteeringSource::Wheel},
        {Constants::CONTROL_TYPE_STEERING_WHEEL, true, platform::SteeringSource::Wheel},
        {Constants::CONTROL_TYPE_ACCELEROMETER, false, platform::SteeringSource::Tilt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        NewDrive();
        // With -1 the key is left unset, which tests the default: it must behave like the stored
        // steering wheel choice.
        if (c.stored >= 0) Prefs::SetInt(Constants::KEY_CONTROL_TYPE, c.stored);
        // The source is first set to the opposite of the expected one. If the controller did not
        // write it at all, the value left over would fail the check below.
        platform::VehicleInputSettings::steeringSource =
            c.wheelShown ? platform::SteeringSource::Tilt : platform::SteeringSource::Wheel;
        Build();
        EXPECT_EQ(Shown("steeringWheel"), c.wheelShown);
        EXPECT_EQ(Shown("pivotDirectionalLight"), c.wheelShown);
        EXPECT_EQ(platform::VehicleInputSettings::steeringSource, c.source);
    }
    // The input settings are static and outlive this test, so the last case's tilt steering would
    // otherwise carry over into later ones.
    platform::VehicleInputSettings::Reset();
}

// Limit 70: more than 90 km/h for 15 s of game time earns one ticket.
class SpeedWatchTest : public GameControllerTest {
protected:
    void SetUp() override { Build(); }
    // The speed is written straight into the static reading that the watch looks at, so no truck
    // has to move. The first frame above the tolerance only schedules the ticket; the 15 s run
    // from there, which is why the tests below drive one frame more than the 750 that 15 s take.
    void Drive(float speed, int frames) {
        DashBoard::speedoMeterVelo = speed;
        Frames(frames);
    }
    // The pending ticket is a delayed call looked up by its method name, so this string has to
    // match the name the controller schedules.
    bool Pending() const { return controller->IsInvoking("GiveSpeedingTicket"); }
};

TEST_F(SpeedWatchTest, OneAboveTheToleranceGivesTheTicketAfterFifteenGameSeconds) {
    // Frame 1 schedules the ticket, the next 749 bring the count to 14.98 s, and one more reaches
    // 15 s.
    Drive(91, 1);
    ASSERT_TRUE(Pending());
    // At time scale 1.2 a 60 Hz frame is 0.02 s of game time: 15 s are 750 frames, 12.5 s.
    Drive(91, 749);
    EXPECT_FALSE(Shown("panelOverSpeedAlert"));
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 1000);
    Drive(91, 1);
    EXPECT_TRUE(Shown("panelOverSpeedAlert"));
    // The ticket is charged as it is given: round(91 / 70 x 62.5 + 125).
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 1000 - 206);
    // The total of fines grows by the same amount that left the account: 91 / 70 is 1.3, times
    // 62.5 is 81.25, plus 125 is 206.25, rounded to 206.
    EXPECT_EQ(Prefs::GetInt(Constants::KEY_TOTAL_TICKETS_VALUE), 206);
}

TEST_F(SpeedWatchTest, ExactlyTheToleranceSchedulesNothing) {
    // 800 frames are 16 s of game time, longer than the wait, so a ticket scheduled by mistake at
    // exactly 90 would already have shown.
    Drive(90, 800);
    EXPECT_FALSE(Pending());
    EXPECT_FALSE(Shown("panelOverSpeedAlert"));
}

TEST_F(SpeedWatchTest, OneStepBelowTheToleranceCancelsThePendingTicket) {
    Drive(91, 700);
    ASSERT_TRUE(Pending());
    // Between scheduling and cancelling lies a single speed: above 90 schedules, below 90 cancels,
    // and 90 itself changes nothing. A reading that hovers at the tolerance therefore neither
    // starts nor stops the wait.
    Drive(90, 1);
    EXPECT_TRUE(Pending()) << "the tolerance itself keeps the ticket coming";
    Drive(89, 1);
    EXPECT_FALSE(Pending());
    // Only about 50 frames were left when the ticket was cancelled. Had it survived, it would have
    // shown within these 300.
    Drive(90, 300);
    EXPECT_FALSE(Shown("panelOverSpeedAlert"));
    // Over again, the 15 s start from the beginning.
    Drive(91, 750);
    // These 750 frames are one for scheduling and 749 of waiting. A count resumed from the first
    // attempt would have ended long before.
    EXPECT_FALSE(Shown("panelOverSpeedAlert"));
    Drive(91, 1);
    EXPECT_TRUE(Shown("panelOverSpeedAlert"));
}

TEST_F(GameControllerTest, TheNextDriveShowsTheLimitItCarriesOver) {
    // The HUD's own text says 70; the last zone of the last drive said 40.
    auto& text = runtime.CreateObject("TextCurrentSpeedLimit").AddComponent<platform::Text>();
    text.text = "70";
    DashBoard::currentSpeedLimit = 40;
    Build();
    EXPECT_EQ(text.text, "40");
}

TEST_F(SpeedWatchTest, APausedGameHoldsTheTicket) {
    Drive(91, 700);
    Time::SetTimeScale(0.0f);
    // These 600 frames would more than cover the rest of the wait in a running game. At time scale
    // 0 no game time passes, so the count stays at 699 frames, or 13.98 s.
    Drive(91, 600);
    EXPECT_FALSE(Shown("panelOverSpeedAlert"));
    Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    // 699 frames before the pause and these 50 make 749, still one short; the next frame completes
    // the 15 s.
    Drive(91, 50);
    EXPECT_FALSE(Shown("panelOverSpeedAlert"));
    Drive(91, 1);
    EXPECT_TRUE(Shown("panelOverSpeedAlert"));
}

TEST_F(SpeedWatchTest, TheLimitInForceMovesTheTolerance) {
    // With a limit of 50 the tolerance ends at 70, so 71 schedules and 69 cancels. Under the
    // fixture's limit of 70, a speed of 71 would schedule nothing.
    DashBoard::currentSpeedLimit = 50;
    Drive(71, 1);
    EXPECT_TRUE(Pending());
    Drive(69, 1);
    EXPECT_FALSE(Pending());
}

// What each panel handler leaves on screen, on the clock and in the speakers.
TEST_F(GameControllerTest, PanelHandlersSetTimeSoundAndPanels) {
    struct Case {
        const char* handler;
        float timeScale;
        float volume;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    const std::vector<Case> cases = {
        {"OnButtonGoToJobListClicked",
         0.0f,
         0.0f,
         {"panelJobList"},
         {"panelHud", "panelJobCompleted"}},
        {"OnButtonCloseJobListClicked",
         1.2f,
         1.0f,
         {"panelHud"},
         {"panelJobList", "panelJobCompleted"}},
        {"OnPanelOverSpeedAlertClicked",
         0.0f,
         0.0f,
         {"panelSpeedingTicket"},
         {"panelHud", "panelOverSpeedAlert"}},
        {"OnButtonClosePanelOverSpeedTicket", 1.2f, 1.0f, {"panelHud"}, {"panelSpeedingTicket"}},
        // The job summary leaves time and sound as they were.
        {"ShowPanelJobCompleted", 0.5f, 0.3f, {"panelJobCompleted"}, {"panelJobList", "panelHud"}},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // The values 0.5 and 0.3 are set by none of the handlers, so the checks can tell a value
        // that was written from one that was left alone.
        Time::SetTimeScale(0.5f);
        AudioSettings::volume = 0.3f;
        // Every panel is first put into the opposite of its expected state, so that the handler
        // itself has to switch each one.
        for (const char* name : c.shown) Object(name).SetActive(false);
        for (const char* name : c.hidden) Object(name).SetActive(true);
        // The handlers are called by name, and the call must be accepted; a name the controller
        // does not answer to ends the test here.
        ASSERT_TRUE(controller->SendMessage(c.handler));
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.timeScale);
        EXPECT_FLOAT_EQ(AudioSettings::volume, c.volume);
        for (const char* name : c.shown) EXPECT_TRUE(Shown(name)) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(Shown(name)) << name;
    }
}

TEST_F(GameControllerTest, OpeningTheJobListRestartsTheJob) {
    Build();
    // These three lines fake a job that is already finished. Opening the list has to undo all of
    // it: checkpoints back to the pick-up and the completed flag cleared.
    Object("PickUpCheckPoint").SetActive(false);
    Object("DeliveryCheckPoint").SetActive(true);
    missions->missionCompleted = true;
    controller->OnButtonGoToJobListClicked();
    EXPECT_TRUE(Shown("PickUpCheckPoint"));
    EXPECT_FALSE(Shown("DeliveryCheckPoint"));
    EXPECT_FALSE(missions->missionCompleted);
}

TEST_F(GameControllerTest, TakingTheJobWithItsOwnTruckStartsIt) {
    Build();
    controller->OnButtonGoToJobListClicked();
    missions->compatibleVehicleType = VehicleType::brunex;
    // The pick-up came on when the list opened. Switching it off makes its return proof that
    // taking the job started it again.
    Object("PickUpCheckPoint").SetActive(false);
    controller->OnButtonGetTheJobClicked();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.2f);
    EXPECT_FLOAT_EQ(AudioSettings::volume, 1.0f);
    EXPECT_TRUE(Shown("panelHud"));
    EXPECT_FALSE(Shown("panelJobList"));
    EXPECT_TRUE(Shown("PickUpCheckPoint"));
}

// A new player's profile names dornick, no model: the job list then speaks of dornick while
// the Orvito drives, and the job must be compared with the Orvito.
TEST_F(GameControllerTest, TakingTheJobComparesItWithTheTruckPlaced) {
    struct Case {
        const char* name;
        bool orvitoMayTakeIt;
        bool asks;
    };
    // The same job is offered twice. What differs is whether the placed truck's own list of
    // missions names it: if so the job starts at once, if not a dialog asks and nothing else
    // changes.
    for (const Case& c : {Case{"the Orvito's job", true, false}, Case{"another's", false, true}}) {
        SCOPED_TRACE(c.name);
        NewDrive();
        SetProfile(VehicleType::dornick, 1000);
        Build();
        auto* cargo = GameController::GetVehicle()->GetComponent<TruckCargoController>();
        ASSERT_NE(cargo, nullptr);
        // The truck's list is emptied first, so the outcome rests only on the entry added below
        // and not on what the model brings along.
        cargo->listOfMissions.clear();
        if (c.orvitoMayTakeIt) cargo->listOfMissions.emplace_back().missionId = kJobId;
        controller->OnButtonGoToJobListClicked();
        // The job list fills itself in as it opens.
        missions->Owner().SetActive(false);
        missions->Owner().SetActive(true);
        Object("PickUpCheckPoint").SetActive(false);

        controller->OnButtonGetTheJobClicked();
        EXPECT_EQ(Dialog() != nullptr, c.asks);
        EXPECT_EQ(Shown("PickUpCheckPoint"), !c.asks) << "the job started";
        EXPECT_EQ(Shown("panelHud"), !c.asks);
        if (c.asks) {
            // The job itself still belongs to the brunex. The question is asked because of the
            // truck that was placed, not because the job's type was altered.
            EXPECT_EQ(missions->compatibleVehicleType, VehicleType::brunex);
        }
    }
}

TEST_F(GameControllerTest, RefuelPressedTwiceOpensThePumpOnce) {
    Build();
    Object("buttonRefuel").SetActive(true);
    controller->OnButtonRefuelClicked();
    // The second press must not add a second listener, or the completion would run twice when the
    // pump closes.
    controller->OnButtonRefuelClicked();

    EXPECT_TRUE(gasPump->Owner().ActiveSelf());
    EXPECT_EQ(gasPump->onRefuelCompleted.size(), 1u);
    EXPECT_FALSE(Shown("buttonRefuel"));
    auto* body = GameController::GetVehicle()->GetComponent<platform::RigidBody>();
    ASSERT_NE(body, nullptr);
    // The truck is held still while the pump is open and handed back to physics once refuelling
    // ends.
    EXPECT_TRUE(body->isKinematic);

    // The panel closes: its listeners run once.
    auto listeners = gasPump->onRefuelCompleted;
    // The loop runs over a copy, because completing the refuelling empties the pump's own list and
    // would pull it away from under the iteration.
    for (const auto& listener : listeners) listener.callback();
    EXPECT_TRUE(gasPump->onRefuelCompleted.empty());
    EXPECT_EQ(FuelController::currentGasTankState, 0.0f);
    EXPECT_FALSE(body->isKinematic);
}

TEST_F(GameControllerTest, RouteRequestRemembersItsDestinationOnlyWithATruck) {
    SetProfile(VehicleType::pelkan, 1000);
    auto& waypoint = runtime.CreateObject("Waypoint").AddComponent<Waypoint>();
    // Before the scene has started there is no truck.
    GameController::carControllerV3 = nullptr;
    auto& early = runtime.CreateObject("EarlyController").AddComponent<GameController>();
    // No frame has run since this controller was created, so it has no truck to route from. The
    // request has to be dropped without remembering the waypoint.
    early.CauculateRoute(&waypoint);
    EXPECT_EQ(early.currentWaypoint.Get(), nullptr);

    Build();
    controller->CauculateRoute(&waypoint);
    EXPECT_EQ(controller->currentWaypoint.Get(), &waypoint);
}

// A route from the truck at the spawn point (12, -30) to a waypoint 60 m on.
TEST_F(GameControllerTest, ARouteRequestDrawsTheRouteAndTheJobSummaryTakesItAway) {
    Build();
    auto& label = runtime.CreateObject("TotalDistance").AddComponent<platform::Text>();
    controller->textTotalDistance = &label;
    platform::SceneObject& roads = runtime.CreateObject("Route Calculator");
    auto& gps = roads.AddComponent<RouteCalculator>();
    platform::SceneObject& start = roads.CreateChild("Start");
    start.transform.localPosition = {12, 0, -30};
    platform::SceneObject& end = roads.CreateChild("End");
    end.transform.localPosition = {72, 0, -30};
    auto& destination = end.AddComponent<Waypoint>();
    start.AddComponent<Waypoint>().next = &destination;
    Frames(1);

    controller->CauculateRoute(&destination);
    ASSERT_TRUE(gps.routeLineObject) << "no route line";
    // The two waypoints differ only in x, 72 - 12 = 60 m. The label shows kilometres with one
    // decimal, so 0.06 becomes 0.1.
    EXPECT_FLOAT_EQ(RouteCalculator::totalDistance, 60.0f);
    EXPECT_EQ(label.text, "Km: 0.1");

    controller->ShowPanelJobCompleted();
    Frames(1);
    EXPECT_FALSE(gps.routeLineObject);
    // Looks through the whole scene, so a line drawn under some other object would be found as
    // well.
    EXPECT_TRUE(runtime.FindObjectsOfType<platform::LineRenderer>().empty());
    // The length is static; left at 60 it would reach the next test.
    RouteCalculator::totalDistance = 0.0f;
}

// The gauges and the minimap camera live in libraries that cannot name the controller; the
// controller hands them the truck it places.
TEST_F(GameControllerTest, TheDashboardAndTheMinimapFollowTheTruckPlaced) {
    auto& dashboard = runtime.CreateObject("DashBoard").AddComponent<DashBoard>();
    platform::SceneObject& mapCamera = runtime.CreateObject("Map Camera");
    mapCamera.AddComponent<MapCameraController>();
    Build();
    platform::SceneObject* truck = GameController::GetVehicle();
    ASSERT_NE(truck, nullptr);
    // The truck is pushed through its body rather than through the speed reading, so the dashboard
    // has to work out the speed from the truck it was given.
    truck->GetComponent<platform::RigidBody>()->SetVelocity({10, 0, 0});
    Frames(3);

    // 10 m/s is 36 km/h; the gauge may read the step before the truck's own.
    EXPECT_NEAR(DashBoard::speedoMeterVelo, 36.0f, 1.0f);
    EXPECT_GT(dashboard.actualspeedoMeterNeedleAngle, 10.0f);
    const platform::Vec3 at = truck->transform.Position();
    // At 10 m/s the truck covers 0.2 m in a frame of 0.02 s, so the tolerance of 0.5 m allows a
    // camera that is one or two frames behind.
    EXPECT_NEAR(mapCamera.transform.Position().x, at.x, 0.5f);
    EXPECT_NEAR(mapCamera.transform.Position().z, at.z, 0.5f);
    EXPECT_EQ(mapCamera.transform.Position().y, MapCameraController::kHeight);
}

TEST_F(GameControllerTest, RouteLengthLabel) {
    struct Case {
        float distance;
        const char* label;
    };
    // Metres are divided by 1000 and rounded to one decimal: 1467.68 gives 1.5. Zero and negative
    // lengths mean there is no route and show dashes instead of a number.
    const Case cases[] = {
        {60.0f, "Km: 0.1"},   {1467.68f, "Km: 1.5"}, {12500.0f, "Km: 12.5"},
        {0.0f, "Km: ------"}, {-3.0f, "Km: ------"},
    };
    Build();
    auto& label = runtime.CreateObject("TotalDistance").AddComponent<platform::Text>();
    controller->textTotalDistance = &label;
    // The decimal sign depends on the culture, so it is fixed here; the Brazilian one further down
    // turns the same length into 1,5.
    platform::CultureFormat::SetCultureOverride("en-US");
    for (const Case& c : cases) {
        RouteCalculator::totalDistance = c.distance;
        controller->UpdateTraveledDistance();
        EXPECT_EQ(label.text, c.label) << c.distance;
    }
    platform::CultureFormat::SetCultureOverride("pt-BR");
    RouteCalculator::totalDistance = 1467.68f;
    controller->UpdateTraveledDistance();
    EXPECT_EQ(label.text, "Km: 1,5");
    platform::CultureFormat::SetCultureOverride("");
    RouteCalculator::totalDistance = 0.0f;
}

// A controller whose scene data names nothing: every entry point skips what is missing.
TEST_F(GameControllerTest, AControllerWithoutSceneObjectsSkipsWhatIsMissing) {
    auto& bare = runtime.CreateObject("Bare").AddComponent<GameController>();
    Frames(2);
    for (const char* operation :
         {"ShowPanelJobCompleted", "OnOutOfGas", "ShowSpeedingTicketAlert", "GiveSpeedingTicket",
          "OnRefuelCompleted", "UpdateTraveledDistance", "ShowPanelJobList",
          "OnButtonGoToJobListClicked", "OnButtonCloseJobListClicked", "OnButtonGetTheJobClicked",
          "OnButtonRefuelClicked", "OnPanelOverSpeedAlertClicked",
          "OnButtonClosePanelOverSpeedTicket"}) {
        EXPECT_TRUE(bare.SendMessage(operation)) << operation;
    }
    // This one takes an argument and is therefore called directly instead of by name.
    bare.ShowRefuelDialog(true);
    // Further frames let the controller update in the state those calls left behind.
    Frames(2);
}

}  // namespace
}  // namespace game
