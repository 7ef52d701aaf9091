// The gift button's press: the event, then the page.
#include "GiftController.h"

#include "platform/core/Reflection.h"
#include "platform/core/SystemBrowser.h"
#include "platform/settings/Analytics.h"

namespace game {

// Handles a press by logging the configured tag first and then handing the configured address to
// the system browser; both strings are reflected fields, passed on unchecked.
void GiftController::OnButtonGiftClicked() {
    platform::Analytics::LogEvent(analyticsTag);
    platform::SystemBrowser::Open(giftUrl);
}

LONGHAUL_REGISTER_TYPE(GiftController) {
    type.Base<platform::Behaviour>()
        .Field("analyticsTag", &GiftController::analyticsTag)
        .Field("giftUrl", &GiftController::giftUrl)
        .Operation("OnButtonGiftClicked", &GiftController::OnButtonGiftClicked);
}

}  // namespace game
