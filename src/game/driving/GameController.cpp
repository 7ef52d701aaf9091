// The driving scene's start, speed watch, panels, refuel, leaving and absence rule.
#include "GameController.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "TrailerPlacement.h"

#include "game/ads/AdController.h"
#include "game/ads/RewardedVideoCash.h"
#include "game/cockpit/DashBoard.h"
#include "game/cockpit/SteeringWheel.h"
#include "game/cockpit/VehicleCameraController.h"
#include "game/core/Constants.h"
#include "game/core/ListOfTruckInfo.h"
#include "game/core/UserProfile.h"
#include "game/missions/MissionController.h"
#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "game/truck/FuelController.h"
#include "game/truck/GasPumpController.h"
#include "game/truck/PanelSpeedingTicketController.h"
#include "game/truck/TriggerSpeedLimit.h"
#include "game/ui/GamePause.h"
#include "game/ui/LoadScene.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/MessageDialogCreator.h"
#include "game/ui/ScreenFader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/culture/CultureFormat.h"
#include "platform/physics/RigidBody.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleInputSettings.h"

namespace platform {

// A local date-time travels as the count of its clock's ticks since the epoch.
template <>
struct FieldCodec<Time::LocalClock::time_point> {
    static Json ToJson(Time::LocalClock::time_point at) {
        return static_cast<long long>(at.time_since_epoch().count());
    }
    static bool FromJson(Time::LocalClock::time_point& out, const Json& j, FieldContext& ctx) {
        // A number written as 5.0 is refused as well, since its JSON type is not integer.
        if (!j.is_number_integer()) {
            ctx.error = "expected a whole number of clock ticks";
            return false;
        }
        // The number is taken in the clock's own tick unit, with no conversion from seconds.
        out = Time::LocalClock::time_point(Time::LocalClock::duration(j.get<long long>()));
        return true;
    }
};

}  // namespace platform

namespace game {

using platform::AudioSettings;
using platform::Time;

platform::Ref<GameController> GameController::Instance;

namespace {

// IsInvoking, Invoke and CancelInvoke must all use this same name, or FixedUpdate could neither
// see nor cancel a waiting ticket.
constexpr char kTicketOperation[] = "GiveSpeedingTicket";

void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    // An unset reference is skipped, so a scene may lack any of the objects switched through here.
    if (object) object->SetActive(active);
}

template <typename T>
void SetOwnerActive(const platform::Ref<T>& component, bool active) {
    // This switches the whole scene object that carries the component, not the component alone.
    if (component) component->Owner().SetActive(active);
}

// "Pelkan" for pelkan: the model's resource and object name.
std::string TruckObjectName(VehicleType model) {
    std::string name(EnumName(model));
    // The arithmetic expects a lower-case first letter, as the VehicleType names have: 'p' is 112,
    // and 112 - 97 + 65 is 80, 'P'. A value without a name gives an empty string, which has no
    // first letter to change.
    if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string Localised(const char* key) { return LocalizationManager::GetText(key); }

}  // namespace

void GameController::Awake() {
    // The base call records this controller for DriveScene::Current. Without it the subsystems
    // that know only the base would find no scene.
    DriveScene::Awake();
    Instance = this;
}

// The order matters: PlaceTruck sets selectedVehicle and trailer, which the camera setup reads
// afterwards.
void GameController::Start() {
    // The total is kept in the settings store, so it would otherwise carry over from the drive
    // before.
    platform::Prefs::SetInt(Constants::KEY_TOTAL_TICKETS_VALUE, 0);
    ApplyControlType();
    // OnOutOfGas leaves the audio paused, and the setting is static, so a new drive has to switch
    // it back on.
    AudioSettings::pause = false;
    AudioSettings::volume = 1.0f;
    ScreenFader::Execute(ScreenFader::Action::fadeIn);
    PlaceTruck();
    ShowSpeedLimitInForce();
    if (VehicleCameraController* rig = vehicleCameraController.Get()) {
        rig->SetupCamera(selectedVehicle, VehicleCameraType::first_person);
        // The trailer gets its own camera setup only when the job brought one.
        if (trailer) rig->SetupCamera(VehicleCameraType::first_person, trailer);
    }
    SetActive(canvasTutorial, true);
    // The interstitial is asked for only when ShowIncentivized returns false, so one start never
    // requests both.
    if (!AdController::ShowIncentivized({*this, &RewardedVideoCash::AddToProfile}))
        AdController::ShowInterstitial();
}

// The limit carries over from the last drive's zones; the HUD's own text would not.
void GameController::ShowSpeedLimitInForce() {
    if (platform::Text* text = TriggerSpeedLimit::FindLimitText()) {
        text->text = TriggerSpeedLimit::LimitText(DashBoard::currentSpeedLimit);
    }
}

void GameController::ApplyControlType() {
    // Any stored control type other than the steering wheel selects tilt. The wheel, the light
    // pivot and the steering source follow one flag so that they cannot disagree.
    const bool wheel = platform::Prefs::GetInt(Constants::KEY_CONTROL_TYPE) ==
                       Constants::CONTROL_TYPE_STEERING_WHEEL;
    SetActive(steeringWheel, wheel);
    SetActive(pivotDirectionalLight, wheel);
    platform::VehicleInputSettings::steeringSource =
        wheel ? platform::SteeringSource::Wheel : platform::SteeringSource::Tilt;
}

// Clamps to the truck models 0 to 6: a new player's dornick (7) and none (8) both give orvito, and
// a negative number gives pelkan. The profile's own selection is left as it is.
VehicleType GameController::TruckModelFor(VehicleType selected) {
    const auto value = static_cast<std::int32_t>(selected);
    if (value < static_cast<std::int32_t>(VehicleType::pelkan)) return VehicleType::pelkan;
    if (value > static_cast<std::int32_t>(VehicleType::orvito)) return VehicleType::orvito;
    return selected;
}

void GameController::PlaceTruck() {
    platform::Runtime* runtime = platform::Runtime::Current();
    // Without a runtime there is nothing to create the truck with, and the mission setup at the
    // end is skipped too.
    if (!runtime) return;
    UserProfile& profile = UserProfile::GetInstance();
    // This holds the model really placed, which can differ from the profile's selection;
    // OnButtonGetTheJobClicked relies on that difference.
    lastSelectedVehicleType = TruckModelFor(profile.lastSelectedVehicle);
    const std::string objectName = TruckObjectName(lastSelectedVehicleType);

    platform::Transform* spawn = &GetTransform();
    // This call can change the profile's job and save it, so it comes before the mission setup
    // below.
    Mission* mission = JobForTheDrive(lastSelectedVehicleType);
    if (mission && mission->spawnPoint) {
        spawn = &mission->spawnPoint->transform;
    } else if (mission) {
        platform::Log::Warning("driving scene: job '", mission->missionId,
                               "' has no spawn point; the truck starts at the controller");
    }
    platform::SceneObject* truck =
        runtime->Instantiate("Trucks/" + objectName, spawn->Position(), spawn->Rotation());
    // If the truck cannot be created, the vehicle, controller and trailer references keep their
    // earlier values and the mission setup does not run.
    if (!truck) return;
    truck->name = objectName;
    selectedVehicle = truck;
    // This is DriveState::truck under another name, so GetVehicle and TruckVisit recognise the new
    // truck from here on.
    carControllerV3 = truck->GetComponent<platform::VehicleController>();
    // The trailer reference is static and outlives a drive; assigning null for a drive without a
    // job clears the previous one.
    trailer =
        mission ? TrailerPlacement::Place(mission->missionId, mission->trailer, *truck) : nullptr;
    if (missionController) missionController->Setup();
}

// The profile's job; when it names none of this scene's jobs (a new player, a job from an older
// scene), the first job made for the truck, else the scene's first, becomes the profile's, so
// the drive has a job. With no jobs at all the truck starts where the controller stands.
Mission* GameController::JobForTheDrive(VehicleType truck) {
    if (!missionController) return nullptr;
    MissionsPack& pack = missionController->missionPack;
    UserProfile& profile = UserProfile::GetInstance();
    // The profile's own job wins even if it was made for another truck model; the match by model
    // applies only to the fallback.
    if (Mission* named = pack.GetCurrentMission(profile.lastMissionId)) return named;
    const std::vector<Mission>& jobs = pack.listOfMissions;
    if (jobs.empty()) {
        platform::Log::Warning("driving scene: no jobs; the truck starts at the controller");
        return nullptr;
    }
    const auto madeForTruck = std::find_if(jobs.begin(), jobs.end(), [truck](const Mission& m) {
        return m.compatibleTruckType == truck;
    });
    // For marvik, a list with jobs for pelkan, marvik and marvik gives the second; a list with
    // only pelkan jobs gives the first.
    const std::string chosen =
        (madeForTruck != jobs.end() ? *madeForTruck : jobs.front()).missionId;
    platform::Log::Info("driving scene: the profile names no job here ('", profile.lastMissionId,
                        "'); the drive takes ", chosen);
    profile.lastMissionId = chosen;
    UserProfile::Save();
    // The search above ran over a const list, so the job is looked up again by its id to return a
    // pointer that callers may modify.
    return pack.GetCurrentMission(chosen);
}

platform::SceneObject* GameController::GetVehicle() { return DriveState::TruckObject(); }

MissionController* GameController::SceneMissions() const { return missionController.Get(); }

// A ticket is given only for speeding that lasts. Going over the tolerated speed starts a delayed
// call, and dropping below it cancels the call. With a limit of 70 and a tolerance of, say, 5, a
// speed of 76 starts the wait and 74 ends it.
void GameController::FixedUpdate() {
    const float tolerated = DashBoard::currentSpeedLimit + Constants::SPEEDING_TICKET_TOLERANCE;
    const float speed = DashBoard::speedoMeterVelo;
    // The pending test keeps a physics step from starting another wait while one is already
    // running.
    const bool pending = IsInvoking(kTicketOperation);
    if (speed > tolerated && !pending) {
        Invoke(kTicketOperation, Constants::SPEEDING_TICKET_TIME_INTERVAL);
    } else if (speed < tolerated && pending) {
        CancelInvoke(kTicketOperation);
    }
}

void GameController::GiveSpeedingTicket() {
    // Without a panel in the scene the alert still comes.
    if (panelSpeedingTicketController) panelSpeedingTicketController->ApplySpeedingTicket();
    ShowSpeedingTicketAlert();
}

void GameController::ShowSpeedingTicketAlert() { SetActive(panelOverSpeedAlert, true); }

void GameController::OnApplicationPause(bool paused) {
    const auto now = Time::Now();
    // Going into the pause only notes the time; the absence is measured when the game comes back.
    if (paused) {
        dateTimePause = now;
        return;
    }
    // Compared this way round so the earliest date-time (no pause seen) cannot overflow.
    const auto limit = std::chrono::duration_cast<Time::LocalClock::duration>(
        std::chrono::duration<double>(kAbsenceLimitSeconds));
    // The comparison is strict. If the limit were 60 seconds, a pause at 12:00:00 would survive a
    // return at 12:01:00, while one at 12:01:01 would open the truck store.
    if (dateTimePause < now - limit) LoadScene::OpenScene(Constants::SCENE_TRUCK_STORE, true);
}

void GameController::CauculateRoute(platform::Ref<Waypoint> waypointEnd) {
    platform::SceneObject* truck = GetVehicle();
    // Without a truck there is no starting point, and the earlier destination stays in place.
    if (!truck) return;
    // Stored before the test below, so an empty waypoint clears the destination without asking for
    // a route.
    currentWaypoint = waypointEnd;
    if (!waypointEnd) return;
    RouteCalculator::RequestRoute(truck->transform.Position(), *waypointEnd);
    UpdateTraveledDistance();
}

void GameController::UpdateTraveledDistance() {
    if (!textTotalDistance) return;
    const float distance = RouteCalculator::totalDistance;
    // Written as a negation so that a length that is not a number shows the dashes too, like zero
    // or a negative one. A route of 12500 metres goes on to be shown as 12.5.
    if (!(distance > 0.0f)) {
        textTotalDistance->text = "Km: ------";
        return;
    }
    // The route's length is in metres; the label says kilometres.
    textTotalDistance->text =
        "Km: " + platform::CultureFormat::Current().Decimal(distance / 1000.0, 1);
}

// Pauses the game for as long as the list is open; OnButtonCloseJobListClicked is the counterpart
// that resumes it and brings the HUD back.
void GameController::ShowPanelJobList() {
    GamePause::Pause();
    SetActive(panelJobList, true);
    SetActive(panelHud, false);
    SetActive(panelJobCompleted, false);
    // The list is set up again at each opening, so it reflects the profile as it is now.
    if (missionController) missionController->Setup();
}

// Unlike the job list, the summary does not pause the game. The drawn route is hidden because its
// job is over.
void GameController::ShowPanelJobCompleted() {
    SetActive(panelJobList, false);
    SetActive(panelHud, false);
    SetActive(panelJobCompleted, true);
    RouteCalculator::HidePath();
}

void GameController::ShowRefuelDialog(bool show) { SetActive(buttonRefuel, show); }

void GameController::OnOutOfGas() {
    // The fuel tick calls this for as long as the tank is empty. The flag is set before the fade
    // starts, so later ticks cannot start another one.
    if (outOfGasExecuted) return;
    outOfGasExecuted = true;
    platform::Ref<GameController> self = this;
    ScreenFader::Execute(ScreenFader::Action::fadeOut, [self] {
        // The controller may be gone by the time the fade ends, so it is checked first. The fade
        // back in runs either way, or the screen would stay dark.
        if (self) SetActive(self->canvasOutOfGas, true);
        AudioSettings::pause = true;
        ScreenFader::Execute(ScreenFader::Action::fadeIn);
    });
}

void GameController::OnButtonGoToJobListClicked() { ShowPanelJobList(); }

void GameController::OnButtonCloseJobListClicked() {
    GamePause::Resume();
    SetActive(panelJobList, false);
    SetActive(panelHud, true);
    SetActive(panelJobCompleted, false);
}

void GameController::OnButtonCloseResumeJobClicked() {
    // Closing first resumes the game, so the workshop is not opened while the drive is still
    // paused.
    OnButtonCloseJobListClicked();
    LoadScene::OpenScene(Constants::SCENE_WORK_SHOP, false);
}

void GameController::OnButtonGetTheJobClicked() {
    // The job list was opened with the game paused, so time is set running before the job starts
    // or the dialog appears. Refusing the dialog pauses it again.
    Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    if (!missionController) return;
    // The job list names the profile's truck, which for a new player is no model (dornick):
    // the truck placed for it is the one driven.
    VehicleType needed = missionController->compatibleVehicleType;
    // With dornick in the profile the placed truck is orvito. A job list that asks for dornick is
    // then read as asking for orvito, and the job starts without a question.
    if (needed == UserProfile::GetInstance().lastSelectedVehicle) needed = lastSelectedVehicleType;
    if (lastSelectedVehicleType == needed) {
        // The list is closed and the game resumed before the mission starts.
        OnButtonCloseJobListClicked();
        missionController->StartMission();
        return;
    }
    // The answer comes after this method has returned, so the callbacks hold a reference they can
    // test instead of a bare this.
    platform::Ref<GameController> self = this;
    MessageDialogCreator::ShowMessageDialog(
        "", Localised("CHANGE_TRUCK_MESSAGE"), Localised("YES"), Localised("NO"),
        [self](const MessageDialogData&) {
            // The mission controller is tested again too, and the wanted truck is read from it at
            // the moment of the answer.
            if (self && self->missionController)
                self->ChangeTruck(self->missionController->compatibleVehicleType);
        },
        [self] {
            if (self) self->HoldJobListPaused();
        },
        {});
}

// Buys the truck if the player does not own it, selects it and reopens the driving scene, whose
// Start places the newly selected model.
void GameController::ChangeTruck(VehicleType truck) {
    UserProfile& profile = UserProfile::GetInstance();
    if (!profile.OwnsTruck(truck)) {
        const int price = ListOfTruckInfo::Instance
                              ? ListOfTruckInfo::Instance->GetTruckPrice(truck)
                              : ListOfTruckInfo::kUnlistedPrice;
        // Cash equal to the price is enough and leaves 0. When it falls short, nothing in the
        // profile has changed yet and the player is back at the paused list.
        if (profile.availableCache < price) {
            HoldJobListPaused();
            return;
        }
        // AddOwnedTruck does not save; the single Save below stores the truck, the payment and the
        // selection together.
        profile.AddOwnedTruck(truck);
        profile.availableCache -= price;
    }
    profile.lastSelectedVehicle = truck;
    UserProfile::Save();
    LoadScene::OpenScene(Constants::SCENE_GAME_PLAY, false);
}

// Runs as a routine because the pause has to wait for a later point in the frame.
void GameController::HoldJobListPaused() { StartRoutine(PauseAfterDialog()); }

// The dialog restores the time scale after its callback has run, so the pause must come
// later in the frame to stick.
platform::Routine GameController::PauseAfterDialog() {
    co_await platform::WaitForEndOfFrame();
    GamePause::Pause();
}

void GameController::OnButtonGoToStoreClicked() {
    AskToLeave("LEAVE_MISSION_QUESTION", Constants::SCENE_TRUCK_STORE);
}

void GameController::OnButtonWorkshopClicked() {
    AskToLeave("LEAVE_MISSION_QUESTION_TO_WORKSHOP", Constants::SCENE_WORK_SHOP);
}

// Both leave buttons come through here. The scene name is copied into a string that the callbacks
// own, since they run after this call has returned. The scene opens only once the screen has faded
// out, and refusing does nothing more.
void GameController::AskToLeave(const char* messageKey, std::string_view sceneName) {
    MessageDialogCreator::ShowMessageDialog(
        Localised("LEAVE_MISSION"), Localised(messageKey), Localised("YES"), Localised("NO"),
        [scene = std::string(sceneName)](const MessageDialogData&) {
            ScreenFader::Execute(ScreenFader::Action::fadeOut, [scene] {
                // Audio pause and time scale are static settings that would carry into the next
                // scene, so both are put back first.
                AudioSettings::pause = false;
                Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
                LoadScene::OpenScene(scene, false);
            });
        },
        nullptr, {});
}

void GameController::OnButtonRefuelClicked() {
    // With no cash left the pump stays shut, and the player is offered a video instead.
    if (UserProfile::GetInstance().availableCache <= 0) {
        // The video pays its cash through the advertising's own notice; the pump opens to the
        // next press.
        MessageDialogCreator::ShowMessageDialog(
            Localised("OUT_OF_GAS"), Localised("NOT_ENOUGH_MONEY"), Localised("WHATCH_VIDEO"),
            Localised("NO"),
            [](const MessageDialogData&) { AdController::ForceIncentivized(nullptr); }, nullptr,
            {});
        return;
    }
    // A press while the pump panel is already open is ignored; otherwise each press would add
    // another completion listener.
    if (!panelGasPump || panelGasPump->Owner().ActiveSelf()) return;
    panelGasPump->Owner().SetActive(true);
    platform::Ref<GameController> self = this;
    // The owner stored beside the callback is what OnRefuelCompleted later uses to find and remove
    // this entry.
    panelGasPump->onRefuelCompleted.push_back({this, [self] {
                                                   if (self) self->OnRefuelCompleted();
                                               }});
    // A kinematic body is not moved by forces, so the truck stays at the pump until
    // OnRefuelCompleted releases it.
    SetTruckHeld(true);
    SetActive(buttonRefuel, false);
}

void GameController::OnRefuelCompleted() {
    if (panelGasPump) {
        // Only this controller's entries are removed, and listeners with another owner stay. Left
        // in place, the entry would be joined by a second one at the next refuel.
        std::erase_if(
            panelGasPump->onRefuelCompleted,
            [this](const game::OnRefuelCompleted& listener) { return listener.owner == this; });
    }
    FuelController::currentGasTankState = 0.0f;
    SetTruckHeld(false);
}

void GameController::SetTruckHeld(bool held) const {
    platform::SceneObject* truck = GetVehicle();
    if (!truck) return;
    // A truck without a rigid body is left alone.
    if (auto* body = truck->GetComponent<platform::RigidBody>()) body->isKinematic = held;
}

// Swaps the alert for the ticket panel and pauses the game; OnButtonClosePanelOverSpeedTicket
// resumes it.
void GameController::OnPanelOverSpeedAlertClicked() {
    GamePause::Pause();
    SetActive(panelHud, false);
    SetOwnerActive(panelSpeedingTicketController, true);
    SetActive(panelOverSpeedAlert, false);
}

// The HUD returns but the alert does not, since it was hidden when the ticket panel opened.
void GameController::OnButtonClosePanelOverSpeedTicket() {
    GamePause::Resume();
    SetActive(panelHud, true);
    SetOwnerActive(panelSpeedingTicketController, false);
}

LONGHAUL_REGISTER_TYPE(GameController) {
    // Members shared by all drives are registered as statics and the controller's own as fields.
    // GetVehicle goes through a small lambda so that it hands out a Ref and not a raw pointer.
    type.Base<DriveScene>()
        .Static("Instance", &GameController::Instance)
        .Field("currentWaypoint", &GameController::currentWaypoint)
        .Field("textTotalDistance", &GameController::textTotalDistance)
        .Field("buttonRefuel", &GameController::buttonRefuel)
        .Field("canvasOutOfGas", &GameController::canvasOutOfGas)
        .Field("panelGasPump", &GameController::panelGasPump)
        .Field("panelJobList", &GameController::panelJobList)
        .Field("panelHud", &GameController::panelHud)
        .Field("panelJobCompleted", &GameController::panelJobCompleted)
        .Field("panelSpeedingTicketController", &GameController::panelSpeedingTicketController)
        .Field("panelOverSpeedAlert", &GameController::panelOverSpeedAlert)
        .Field("steeringWheel", &GameController::steeringWheel)
        .Field("pivotDirectionalLight", &GameController::pivotDirectionalLight)
        .Field("canvasTutorial", &GameController::canvasTutorial)
        .Field("steeringWheelController", &GameController::steeringWheelController)
        .Field("missionController", &GameController::missionController)
        .Field("vehicleCameraController", &GameController::vehicleCameraController)
        .Static("carControllerV3", &GameController::carControllerV3)
        .Field("lastSelectedVehicleType", &GameController::lastSelectedVehicleType)
        .Field("selectedVehicle", &GameController::selectedVehicle)
        .Static("trailer", &GameController::trailer)
        .Field("outOfGasExecuted", &GameController::outOfGasExecuted)
        .Field("dateTimePause", &GameController::dateTimePause)
        .StaticOperation(
            "GetVehicle",
            +[] { return platform::Ref<platform::SceneObject>(GameController::GetVehicle()); })
        .Operation("CauculateRoute", &GameController::CauculateRoute)
        .Operation("ShowPanelJobCompleted", &GameController::ShowPanelJobCompleted)
        .Operation("ShowRefuelDialog", &GameController::ShowRefuelDialog)
        .Operation("OnOutOfGas", &GameController::OnOutOfGas)
        .Operation("ShowSpeedingTicketAlert", &GameController::ShowSpeedingTicketAlert)
        .Operation("GiveSpeedingTicket", &GameController::GiveSpeedingTicket)
        .Operation("OnRefuelCompleted", &GameController::OnRefuelCompleted)
        .Operation("UpdateTraveledDistance", &GameController::UpdateTraveledDistance)
        .Operation("ShowPanelJobList", &GameController::ShowPanelJobList)
        .Operation("OnButtonGoToJobListClicked", &GameController::OnButtonGoToJobListClicked)
        .Operation("OnButtonCloseJobListClicked", &GameController::OnButtonCloseJobListClicked)
        .Operation("OnButtonCloseResumeJobClicked", &GameController::OnButtonCloseResumeJobClicked)
        .Operation("OnButtonGetTheJobClicked", &GameController::OnButtonGetTheJobClicked)
        .Operation("OnButtonGoToStoreClicked", &GameController::OnButtonGoToStoreClicked)
        .Operation("OnButtonWorkshopClicked", &GameController::OnButtonWorkshopClicked)
        .Operation("OnButtonRefuelClicked", &GameController::OnButtonRefuelClicked)
        .Operation("OnPanelOverSpeedAlertClicked", &GameController::OnPanelOverSpeedAlertClicked)
        .Operation("OnButtonClosePanelOverSpeedTicket",
                   &GameController::OnButtonClosePanelOverSpeedTicket);
}

}  // namespace game
