// Booting the advertising for a test and answering what it shows.
#include "AdFixture.h"

#include "game/core/UserProfile.h"
#include "game/ui/GameBoot.h"
#include "platform/core/Time.h"

namespace game::test {

void AdFixture::SetUp() {
    UserProfile::ResetForTests();
    AdController::ctrlShowIncentivized = 0;
}

void AdFixture::TearDown() { SimulatedAdNetwork::SetAll({}); }

void AdFixture::StartAds(AdFillSetting primary, AdFillSetting zone) {
    SimulatedAdNetwork::Set({std::string(SimulatedAdNetwork::kPrimary), primary});
    SimulatedAdNetwork::Set({std::string(SimulatedAdNetwork::kZone), zone});
    FlowFixture::SetUp();
    runtime.NewScene("Ads");
    Frames(1);
}

PrimaryAdAdapter& AdFixture::Primary() { return *runtime.FindObjectOfType<PrimaryAdAdapter>(); }

ZoneAdAdapter& AdFixture::Zone() { return *runtime.FindObjectOfType<ZoneAdAdapter>(); }

AdPanel* AdFixture::Panel() {
    for (AdPanel* panel : runtime.FindObjectsOfType<AdPanel>()) {
        if (!panel->Owner().IsPendingDestroy()) return panel;
    }
    return nullptr;
}

MessageDialog* AdFixture::Dialog() {
    MessageDialog* latest = nullptr;
    for (MessageDialog* dialog : runtime.FindObjectsOfType<MessageDialog>()) {
        if (!dialog->Owner().IsPendingDestroy()) latest = dialog;
    }
    return latest;
}

bool AdFixture::WatchVideo() {
    Frames(1);  // the panel's start
    AdPanel* panel = Panel();
    if (!panel || panel->videoSeconds <= 0) return false;
    const int frames = static_cast<int>(panel->videoSeconds / kFrameSeconds) + 2;
    Frames(frames);
    panel->OnButtonCloseClicked();
    Frames(1);
    return true;
}

bool AdFixture::Answer(const std::string& button) {
    MessageDialog* dialog = Dialog();
    if (!dialog) return false;
    if (button == "true") dialog->OnButtonConfirmationTrue();
    if (button == "false") dialog->OnButtonConfirmationFalse();
    if (button == "ok") dialog->OnButtonOkClicked();
    // An answered dialog goes a tenth of a second later.
    Frames(10);
    return true;
}

// At the running scale, past the first check after 1 s of game time and one repeat.
void AdFixture::RunMonitor() { Frames(90); }

int AdFixture::Cash() const { return UserProfile::GetInstance().availableCache; }

}  // namespace game::test
