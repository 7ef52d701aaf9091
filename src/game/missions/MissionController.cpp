// The job list panel's texts, the job's steps and its pay.
#include "MissionController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "JobText.h"
#include "TruckCargoController.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/drive/DriveScene.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/ToolBox.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Runs a job from its start to its pay and keeps the job list panel's texts current. Setup
// switches the checkpoints off and starts the job named in the profile; stops at checkpoints then
// lead to FirstCHeckPoint and FinishMission, which writes the summary, credits the profile and has
// the scene show the result. StartMission clears missionCompleted and FinishMission sets it, so
// one start pays at most once. UpdateMessageBox fills the panel from the same profile and job
// pack.
void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taking the character as unsigned char keeps negative values away from std::tolower, for
    // which they are undefined.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Trimmed(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The cargo list of the player's truck; null without a truck or a list.
TruckCargoController* TruckCargo() {
    platform::SceneObject* truck = DriveState::TruckObject();
    return truck ? truck->GetComponent<TruckCargoController>() : nullptr;
}

// The reward withheld for doing the job with another model than it was made for.
float WrongTruckPenalty(const Mission& mission) {
    platform::SceneObject* truck = DriveState::TruckObject();
    if (!truck) return 0.0f;
    // The truck object carries its model's name, so this compares models.
    if (Lower(Trimmed(truck->name)) == Lower(EnumName(mission.compatibleTruckType))) return 0.0f;
    // A truck without a cargo list has no penalty rate to look up, so the full reward stands.
    const TruckCargoController* cargo = truck->GetComponent<TruckCargoController>();
    if (!cargo) return 0.0f;
    // The cargo list gives a share of the reward: 0.2 on a reward of 1000 withholds 200.
    return cargo->GetWrongTruckPenalty(mission.missionId) * static_cast<float>(mission.reward);
}

}  // namespace

void MissionController::OnEnable() { UpdateMessageBox(); }

void MissionController::Setup() {
    if (platform::Runtime* runtime = platform::Runtime::Current()) {
        // Must run before StartMission: afterwards it would switch off again any checkpoint the
        // job's start step had just switched on.
        for (platform::SceneObject* checkPoint :
             runtime->FindObjectsWithTag(Constants::TAG_CHECK_POINT)) {
            checkPoint->SetActive(false);
        }
    }
    StartMission();
}

void MissionController::StartMission() {
    missionCompleted = false;
    // The static id is also what a checkpoint hands to the truck's cargo when it reports a stop,
    // so it has to be set before the first one.
    missionId = UserProfile::GetInstance().lastMissionId;
    if (Mission* mission = missionPack.GetCurrentMission(missionId)) mission->StartMission();
    if (TruckCargoController* cargo = TruckCargo()) cargo->OnStartMisson(missionId);
}

void MissionController::FirstCHeckPoint() {
    if (Mission* mission = missionPack.GetCurrentMission()) mission->FirstCheckPoint();
}

void MissionController::FinishMission() {
    if (missionCompleted) return;
    // Set before the job is looked up and paid. A truck that leaves the last checkpoint and stops
    // there again reports a second stop, which must not pay twice.
    missionCompleted = true;
    Mission* mission = missionPack.GetCurrentMission();
    if (!mission) return;
    mission->LastCheckPoint();

    const auto reward = static_cast<float>(mission->reward);
    const float penalty = WrongTruckPenalty(*mission);
    // The fines were charged one by one while driving; the summary only shows them.
    const auto tickets =
        static_cast<float>(platform::Prefs::GetInt(Constants::KEY_TOTAL_TICKETS_VALUE));
    std::string summary = LocalizationManager::GetText("JOB_RESUME");
    ToolBox::Replace(summary, "#REWARD#", JobText::Money(reward));
    ToolBox::Replace(summary, "#PENALTY#", JobText::Money(penalty));
    // Profit is for display only. With reward 1000, penalty 200 and tickets 150 the summary shows
    // 650, while the account below gains 800, since the tickets have already been taken from it.
    ToolBox::Replace(summary, "#PROFIT#", JobText::Money(reward - penalty - tickets));
    ToolBox::Replace(summary, "#SPEEDING_TICKETS#", JobText::Money(tickets));
    SetText(textJobCompleted, std::move(summary));

    UserProfile& profile = UserProfile::GetInstance();
    // Rounded to whole money; in the default rounding mode an exact half goes to the even
    // neighbour, so 812.5 adds 812.
    profile.availableCache += static_cast<std::int32_t>(std::nearbyint(reward - penalty));
    UserProfile::Save();
    // Marked for the truck selected in the profile, the same key UpdateMessageBox checks through
    // JobText::IsCompleted, which accepts only the value 1.
    platform::Prefs::SetInt(
        Constants::MissionCompletedKey(mission->missionId, profile.lastSelectedVehicle), 1);
    if (DriveScene* scene = DriveScene::Current()) scene->ShowPanelJobCompleted();
}

// Looks for the job in the cargo list of the truck in the scene, not the one selected in the
// profile; without a truck or a list no job is compatible.
bool MissionController::IsCompatibleToTheTruck(const std::string& id) const {
    const TruckCargoController* cargo = TruckCargo();
    return cargo && std::ranges::find(cargo->listOfMissions, id, &Mission::missionId) !=
                        cargo->listOfMissions.end();
}

void MissionController::UpdateMessageBox() {
    const VehicleType selected = UserProfile::GetInstance().lastSelectedVehicle;
    SetText(textTruckName, JobText::SelectedTruck(selected));
    SetText(textIdialTruckName, "");
    const Mission* mission = missionPack.GetCurrentMission();
    // Without a current job the truck title is already refreshed, but the description, the
    // compatible type and the completion mark keep their earlier values.
    if (!mission) return;

    SetText(textJobDescription, JobText::Description(*mission));
    // A truck that lists the job counts as the right model itself; otherwise the type the job was
    // made for is kept.
    compatibleVehicleType =
        IsCompatibleToTheTruck(mission->missionId) ? selected : mission->compatibleTruckType;
    if (imageJobCompleted) imageJobCompleted->SetActive(JobText::IsCompleted(*mission, selected));
}

// Switches off the object this controller sits on; OnEnable refreshes the texts when it is
// switched on again.
void MissionController::OnButtonBackClicked() { Owner().SetActive(false); }

LONGHAUL_REGISTER_TYPE(MissionController) {
    type.Base<platform::Behaviour>()
        .Static("missionId", &MissionController::missionId)
        .Field("imageJobCompleted", &MissionController::imageJobCompleted)
        .Field("textTruckName", &MissionController::textTruckName)
        .Field("textIdialTruckName", &MissionController::textIdialTruckName)
        .Field("textJobDescription", &MissionController::textJobDescription)
        .Field("textJobCompleted", &MissionController::textJobCompleted)
        .Field("missionPack", &MissionController::missionPack)
        .Field("compatibleVehicleType", &MissionController::compatibleVehicleType)
        .Field("missionCompleted", &MissionController::missionCompleted)
        .Operation("Setup", &MissionController::Setup)
        .Operation("StartMission", &MissionController::StartMission)
        .Operation("FirstCHeckPoint", &MissionController::FirstCHeckPoint)
        .Operation("FinishMission", &MissionController::FinishMission)
        .Operation("IsCompatibleToTheTruck", &MissionController::IsCompatibleToTheTruck)
        .Operation("UpdateMessageBox", &MissionController::UpdateMessageBox)
        .Operation("OnButtonBackClicked", &MissionController::OnButtonBackClicked);
}

}  // namespace game
