// The workshop's job list: pages through the jobs the selected truck can take, one at a time,
// with its reward and a badge when it was done with this truck; choosing one starts the drive.
#pragma once

#include <vector>

#include "game/missions/Mission.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

class PanelSelectMission : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textIdialTruckName;
    platform::Ref<platform::Text> textJobDescription;
    platform::Ref<platform::SceneObject> imageJobCompleted;
    Mission mission;
    std::vector<Mission> listOfMissions;
    // Kept while the workshop lives, so reopening shows the job shown last.
    int indexOfMission = 0;

    void OnEnable() override;
    bool WantsFrameHooks() const override { return false; }

    void OnButtonNextClicked();
    void OnButtonPreviousClicked();
    void OnButtoSelectMissionClicked();
    void OnButtonBackClicked();
    void Refresh();

private:
    // Steps by `step` jobs, round past either end.
    void Page(int step);
};

}  // namespace game
