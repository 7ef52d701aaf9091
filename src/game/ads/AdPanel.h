// A full-screen ad of the simulated network: an interstitial closes at once, a video counts down
// first and only then lets the player close it with the reward; skipping it earns nothing. The
// game stands still (time and sound) while the panel is up.
#pragma once

#include "SimulatedAdNetwork.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game {

class AdPanel : public platform::Behaviour {
public:
    // 0 for an interstitial: nothing to watch, nothing earned.
    float videoSeconds = 0;
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::SceneObject> buttonSkip;
    platform::Ref<platform::Text> textCountdown;
    platform::Ref<platform::SceneObject> labelCountingDown;
    platform::Ref<platform::SceneObject> labelRewardEarned;
    platform::Ref<platform::Image> imageProgress;

    void SetEvents(AdEvents events);
    void Start() override;
    void Update() override;

    // Seconds of the video still to watch.
    float Remaining() const { return remaining_; }
    bool Watched() const { return holding_ && videoSeconds > 0 && remaining_ <= 0; }

    void OnButtonCloseClicked();
    void OnButtonSkipClicked();

private:
    void ShowProgress();
    void Close(bool rewarded);

    AdEvents events_;
    float remaining_ = 0;
    bool closed_ = false;
    bool holding_ = false;  // the pause is this panel's to give back
    float savedTimeScale_ = 1;
    bool savedAudioPause_ = false;
};

}  // namespace game
