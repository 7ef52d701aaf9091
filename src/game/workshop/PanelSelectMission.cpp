// Paging, the shown job's texts and the choice that opens the driving scene.
#include "PanelSelectMission.h"

#include "WorkshopController.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/missions/JobText.h"
#include "game/missions/TruckCargoController.h"
#include "game/ui/LoadScene.h"
#include "platform/core/Reflection.h"

namespace game {

// Each time the panel opens, it copies the job list from the selected truck's cargo component and
// shows the job at the kept index. Paging moves the index and refreshes; Refresh is where the
// index becomes `mission`, the job that the select button acts on. Code that changes the list or
// index must therefore call Refresh, or the choice would start the job shown before.
void PanelSelectMission::OnEnable() {
    listOfMissions.clear();
    const WorkshopController* workshop = WorkshopController::Instance.Get();
    const platform::SceneObject* truck = workshop ? workshop->GetSelectedTruck() : nullptr;
    if (const auto* cargo = truck ? truck->GetComponent<TruckCargoController>() : nullptr) {
        listOfMissions = cargo->listOfMissions;
    }
    Refresh();
}

void PanelSelectMission::OnButtonNextClicked() { Page(1); }

void PanelSelectMission::OnButtonPreviousClicked() { Page(-1); }

void PanelSelectMission::Page(int step) {
    const int count = static_cast<int>(listOfMissions.size());
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) return;
    // C++ keeps the sign of the dividend, hence the added count: with 5 jobs, stepping back from 0
    // gives -1, then 4, while stepping on from 4 gives 5, then 0.
    indexOfMission = ((indexOfMission + step) % count + count) % count;
    Refresh();
}

void PanelSelectMission::Refresh() {
    // Name and badge follow the profile, while the jobs come from the workshop's selected truck,
    // so both have to mean the same truck.
    const VehicleType selected = UserProfile::GetInstance().lastSelectedVehicle;
    if (textIdialTruckName) textIdialTruckName->text = JobText::SelectedTruck(selected);
    // A truck without jobs shows an empty page that cannot be chosen.
    if (listOfMissions.empty()) {
        // Otherwise the previous truck's job would stay in `mission` and could still be chosen.
        mission = Mission{};
        if (textJobDescription) textJobDescription->text.clear();
        if (imageJobCompleted) imageJobCompleted->SetActive(false);
        return;
    }
    // The list may have shrunk since the index was kept.
    if (indexOfMission < 0 || indexOfMission >= static_cast<int>(listOfMissions.size())) {
        indexOfMission = 0;
    }
    mission = listOfMissions[static_cast<std::size_t>(indexOfMission)];
    if (textJobDescription) textJobDescription->text = JobText::Description(mission);
    if (imageJobCompleted) imageJobCompleted->SetActive(JobText::IsCompleted(mission, selected));
}

void PanelSelectMission::OnButtoSelectMissionClicked() {
    if (mission.missionId.empty()) return;
    // The id is stored and saved before the driving scene is opened.
    UserProfile::GetInstance().lastMissionId = mission.missionId;
    UserProfile::Save();
    LoadScene::OpenScene(Constants::SCENE_GAME_PLAY, false);
}

void PanelSelectMission::OnButtonBackClicked() { Owner().SetActive(false); }

LONGHAUL_REGISTER_TYPE(PanelSelectMission) {
    using P = PanelSelectMission;
    type.Base<platform::Behaviour>()
        .Field("textIdialTruckName", &P::textIdialTruckName)
        .Field("textJobDescription", &P::textJobDescription)
        .Field("imageJobCompleted", &P::imageJobCompleted)
        .Field("mission", &P::mission)
        .Field("listOfMissions", &P::listOfMissions)
        .Field("indexOfMission", &P::indexOfMission)
        .Operation("OnButtonNextClicked", &P::OnButtonNextClicked)
        .Operation("OnButtonPreviousClicked", &P::OnButtonPreviousClicked)
        .Operation("OnButtoSelectMissionClicked", &P::OnButtoSelectMissionClicked)
        .Operation("OnButtonBackClicked", &P::OnButtonBackClicked)
        .Operation("Refresh", &P::Refresh);
}

}  // namespace game
