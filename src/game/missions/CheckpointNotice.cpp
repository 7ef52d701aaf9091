// Showing and timing the checkpoint banner.
#include "CheckpointNotice.h"

#include "game/ui/LocalizationManager.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace game {

// Keeps the scene's latest awakened notice in instance, through which the static ShowFor reaches
// Show; Show fills and opens the banner and sets the timer that ends in Hide.
void CheckpointNotice::Awake() { instance = this; }

void CheckpointNotice::Show(CheckPointType type) {
    if (label) {
        label->text =
            LocalizationManager::GetText(type == CheckPointType::start ? loadedKey : deliveredKey);
    }
    if (platform::SceneObject* shown = panel.Get()) shown->SetActive(true);
    // Drops the timer of an earlier stop. With showSeconds at 3, stops at 0 s and 2 s would
    // otherwise close the second banner at 3 s instead of 5 s.
    CancelInvoke("Hide");
    Invoke("Hide", showSeconds);
}

void CheckpointNotice::ShowFor(CheckPointType type) {
    if (CheckpointNotice* notice = instance.Get()) notice->Show(type);
}

void CheckpointNotice::Hide() {
    if (platform::SceneObject* shown = panel.Get()) shown->SetActive(false);
}

// Show is registered through a lambda that takes the checkpoint type as an int.
LONGHAUL_REGISTER_TYPE(CheckpointNotice) {
    type.Base<platform::Behaviour>()
        .Field("panel", &CheckpointNotice::panel)
        .Field("label", &CheckpointNotice::label)
        .Field("showSeconds", &CheckpointNotice::showSeconds)
        .Field("loadedKey", &CheckpointNotice::loadedKey)
        .Field("deliveredKey", &CheckpointNotice::deliveredKey)
        .Operation(
            "Show",
            +[](CheckpointNotice& n, int kind) { n.Show(static_cast<CheckPointType>(kind)); })
        .Operation("Hide", &CheckpointNotice::Hide);
}

}  // namespace game
