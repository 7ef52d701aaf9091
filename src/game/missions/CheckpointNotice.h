// The banner that tells the player the cargo is loaded at the pick-up, or delivered, for a
// few seconds of game time after the checkpoint has taken the stop.
#pragma once

#include <string>

#include "game/core/CheckPointType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

class CheckpointNotice : public platform::Behaviour {
public:
    static inline platform::Ref<CheckpointNotice> instance;

    platform::Ref<platform::SceneObject> panel;
    platform::Ref<platform::Text> label;
    float showSeconds = 3.0f;  // game time
    std::string loadedKey = "CARGO_LOADED";
    std::string deliveredKey = "CARGO_DELIVERED";

    void Awake() override;
    bool WantsFrameHooks() const override { return false; }

    // The notice for a stop at that kind of checkpoint; a new stop restarts the time shown.
    void Show(CheckPointType type);
    // Does nothing when the scene has no notice.
    static void ShowFor(CheckPointType type);

    // ---- timer target
    void Hide();
};

}  // namespace game
