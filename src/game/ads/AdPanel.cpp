// The ad panel's countdown, its close and skip buttons, and the pause it holds the game in.
#include "AdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioSettings.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void AdPanel::SetEvents(AdEvents events) {
    events_ = std::move(events);
    if (events_.opened) events_.opened();
}

// The pause waits for the start: a panel opened from a dialog's answer comes up after the
// dialog has given the time scale back, so the scale kept here is the running one.
void AdPanel::Start() {
    if (closed_) return;
    savedTimeScale_ = platform::Time::TimeScale();
    savedAudioPause_ = platform::AudioSettings::pause;
    platform::Time::SetTimeScale(0.0f);
    platform::AudioSettings::pause = true;
    holding_ = true;
    remaining_ = videoSeconds;
    ShowProgress();
    if (events_.started) events_.started();
}

// Real time, as the game stands still behind the ad.
void AdPanel::Update() {
    if (closed_ || remaining_ <= 0) return;
    remaining_ = std::max(0.0f, remaining_ - platform::Time::UnscaledDeltaTime());
    ShowProgress();
}

void AdPanel::ShowProgress() {
    const bool counting = remaining_ > 0;
    if (buttonClose) buttonClose->interactable = !counting;
    if (buttonSkip) buttonSkip->SetActive(counting);
    if (labelCountingDown) labelCountingDown->SetActive(counting);
    if (labelRewardEarned) labelRewardEarned->SetActive(videoSeconds > 0 && !counting);
    if (textCountdown) {
        textCountdown->text =
            counting ? std::to_string(static_cast<int>(std::ceil(remaining_))) : "";
    }
    if (imageProgress && videoSeconds > 0) {
        imageProgress->fillAmount = 1.0f - remaining_ / videoSeconds;
    }
}

void AdPanel::OnButtonCloseClicked() {
    if (!holding_ || remaining_ > 0) return;
    Close(Watched());
}

void AdPanel::OnButtonSkipClicked() { Close(false); }

// The game runs again before the network's events, so a notice they open keeps the running
// time scale to give back.
void AdPanel::Close(bool rewarded) {
    if (closed_) return;
    closed_ = true;
    if (holding_) {
        platform::Time::SetTimeScale(savedTimeScale_);
        platform::AudioSettings::pause = savedAudioPause_;
    }
    if (rewarded && events_.rewarded) events_.rewarded();
    if (events_.closed) events_.closed();
    if (platform::Runtime* runtime = platform::Runtime::Current()) runtime->Destroy(Owner());
}

LONGHAUL_REGISTER_TYPE(AdPanel) {
    type.Base<platform::Behaviour>()
        .Field("videoSeconds", &AdPanel::videoSeconds)
        .Field("buttonClose", &AdPanel::buttonClose)
        .Field("buttonSkip", &AdPanel::buttonSkip)
        .Field("textCountdown", &AdPanel::textCountdown)
        .Field("labelCountingDown", &AdPanel::labelCountingDown)
        .Field("labelRewardEarned", &AdPanel::labelRewardEarned)
        .Field("imageProgress", &AdPanel::imageProgress)
        .Operation("Remaining", &AdPanel::Remaining)
        .Operation("OnButtonCloseClicked", &AdPanel::OnButtonCloseClicked)
        .Operation("OnButtonSkipClicked", &AdPanel::OnButtonSkipClicked);
}

}  // namespace game
