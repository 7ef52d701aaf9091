// The whole-run objects on the game's content with the advertising façade and both networks set
// as each test needs, an empty scene, and the helpers to answer its dialogs and panels.
#pragma once

#include <string>

#include "game/ads/AdController.h"
#include "game/ads/AdPanel.h"
#include "game/ads/PrimaryAdAdapter.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/ads/ZoneAdAdapter.h"
#include "game/ui/MessageDialog.h"
#include "tests/game/ui/FlowFixture.h"

namespace game::test {

class AdFixture : public FlowFixture {
protected:
    // Both networks fill at once unless a test says otherwise before StartAds.
    void SetUp() override;
    void TearDown() override;
    // Boots the façade into an empty scene and runs its networks' first requests.
    void StartAds(AdFillSetting primary, AdFillSetting zone);
    void StartAds(AdFill primary = AdFill::ready, AdFill zone = AdFill::ready) {
        StartAds(AdFillSetting{primary}, AdFillSetting{zone});
    }

    PrimaryAdAdapter& Primary();
    ZoneAdAdapter& Zone();
    // The open ad panel, or null.
    AdPanel* Panel();
    // The dialog shown last that is still there, or null.
    MessageDialog* Dialog();
    // Watches the open video to its end and closes it; false when there is no video.
    bool WatchVideo();
    // Answers the open dialog: "true", "false" or "ok".
    bool Answer(const std::string& button);
    // Runs frames until the primary network's monitor has had its turns.
    void RunMonitor();
    int Cash() const;
};

}  // namespace game::test
