// The fine, its charge and stored total, the panel's texts and the photo.
#include "PanelSpeedingTicketController.h"

#include <algorithm>
#include <cmath>

#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/drive/DriveScene.h"
#include "game/drive/DriveState.h"
#include "game/ui/CameraScreenShot.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/ToolBox.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/culture/CultureFormat.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RuntimeTextures.h"
#include "platform/settings/Prefs.h"

namespace game {
namespace {

// Issues a speeding ticket and fills the panel that shows it. ApplySpeedingTicket asks the camera
// for a photo, copies the speed and limit from DriveState into the last* fields and charges the
// fine worked out from them. The photo arrives separately, through the callback that ends in
// OnTakePhoto. The texts are built from the same fields, but only in OnEnable, so a ticket has to
// be applied before the panel is enabled for its figures to appear.
std::string Whole(float value) { return std::to_string(static_cast<long>(std::nearbyint(value))); }

std::string Kmh(float speed) { return Whole(speed) + "km/h"; }

}  // namespace

// A speed of 120 under a limit of 80 is 1.5 multiples, so the fine is 1.5 halves of the base on
// top of the base, 1.75 times the base in all. Driving exactly at the limit gives 1.5 times the
// base.
int PanelSpeedingTicketController::FineFor(float speed, float limit) {
    constexpr float kBase = Constants::SPEEDING_TICKET_BASE_VALUE;
    // Written as a negated comparison so that a NaN limit is caught along with zero and negative
    // ones. A NaN or infinite speed has to stop here too, since converting such a result to int is
    // undefined.
    if (!(limit > 0.0f) || !std::isfinite(speed)) {
        platform::Log::Warning("speeding ticket at ", speed, " km/h under a limit of ", limit,
                               ": the base fine");
        return static_cast<int>(kBase);
    }
    return static_cast<int>(std::nearbyint(speed / limit * (kBase / 2.0f) + kBase));
}

void PanelSpeedingTicketController::ApplySpeedingTicket() {
    if (const platform::Runtime* runtime = platform::Runtime::Current()) {
        if (auto* camera = runtime->FindObjectOfType<CameraScreenShot>()) {
            // The handler stays with the camera after this call returns, so it holds a Ref and
            // tests it before use instead of capturing a bare this.
            platform::Ref<PanelSpeedingTicketController> self = this;
            camera->onTakePhoto = [self](const std::vector<std::uint8_t>& jpeg) {
                if (self) self->OnTakePhoto(jpeg);
            };
            // The handler is set first, so a photo delivered during this very call is received as
            // well.
            camera->TakeShot();
        }
    }
    lastOverSpeed = DriveState::speed;
    lastSpeedLimit = DriveState::speedLimit;
    // Comes after the two assignments above, because CalculateTicketValue takes its speed and
    // limit from those fields.
    lastTicketValue = static_cast<float>(CalculateTicketValue());
}

int PanelSpeedingTicketController::CalculateTicketValue() {
    const int fine = FineFor(lastOverSpeed, lastSpeedLimit);
    UserProfile& profile = UserProfile::GetInstance();
    // Cash of 100 and a fine of 150 leave 0, while the stored total below still grows by 150.
    profile.availableCache = std::max(profile.availableCache - fine, 0);
    UserProfile::Save();
    // The total keeps the whole fine even when the cash could not cover it.
    const std::string_view key = Constants::KEY_TOTAL_TICKETS_VALUE;
    platform::Prefs::SetInt(key, platform::Prefs::GetInt(key) + fine);
    return fine;
}

void PanelSpeedingTicketController::OnTakePhoto(const std::vector<std::uint8_t>& jpeg) {
    // Decoding comes before any change, so photo_, which HasPhoto reads, is replaced only when
    // there is a picture to show with it.
    std::optional<platform::Bitmap> picture = platform::ImageCodec::Decode(jpeg);
    if (!picture) return;
    photo_ = jpeg;
    platform::RuntimeTextures::Set(kPhotoTexture, std::move(*picture));
    if (imagePhoto) {
        imagePhoto->sprite = kPhotoTexture;
        imagePhoto->color = {1, 1, 1, 1};
    }
}

void PanelSpeedingTicketController::OnButtonCloseClicked() {
    // The controller sits above this module: it is reached by the handler's name.
    if (DriveScene* scene = DriveScene::Current()) {
        scene->SendMessage("OnButtonClosePanelOverSpeedTicket");
    }
}

void PanelSpeedingTicketController::OnEnable() { FillTexts(); }

void PanelSpeedingTicketController::FillTexts() {
    if (textDateTime) {
        std::string text = LocalizationManager::GetText("SPEEDING_TICKET_DATETIME");
        // The date is read when the panel is enabled, not when the fine was charged.
        ToolBox::Replace(text, "#DATE#",
                         platform::CultureFormat::Current().TicketDate(platform::Time::Now()));
        textDateTime->text = text;
    }
    if (textSpeedAndLimit) {
        std::string text = LocalizationManager::GetText("SPEEDING_TICKET_SPEED");
        ToolBox::Replace(text, "#SPEED#", Kmh(lastOverSpeed));
        ToolBox::Replace(text, "#LIMIT#", Kmh(lastSpeedLimit));
        textSpeedAndLimit->text = text;
    }
    if (textValue) {
        std::string text = LocalizationManager::GetText("SPEEDING_TICKET_VALUE");
        // The fine is a whole amount held in a float, so the cents are a fixed suffix: 150 shows
        // as $150.00.
        ToolBox::Replace(text, "#VALUE#", "$" + Whole(lastTicketValue) + ".00");
        textValue->text = text;
    }
}

void PanelSpeedingTicketController::OnDestroy() {
    // photo_ is filled only on the path that also sets the texture, so a panel that never got a
    // photo leaves the shared name alone.
    if (HasPhoto()) platform::RuntimeTextures::Remove(kPhotoTexture);
}

LONGHAUL_REGISTER_TYPE(PanelSpeedingTicketController) {
    type.Base<platform::Behaviour>()
        .Field("textDateTime", &PanelSpeedingTicketController::textDateTime)
        .Field("textSpeedAndLimit", &PanelSpeedingTicketController::textSpeedAndLimit)
        .Field("textValue", &PanelSpeedingTicketController::textValue)
        .Field("imagePhoto", &PanelSpeedingTicketController::imagePhoto)
        .Field("lastOverSpeed", &PanelSpeedingTicketController::lastOverSpeed)
        .Field("lastSpeedLimit", &PanelSpeedingTicketController::lastSpeedLimit)
        .Field("lastTicketValue", &PanelSpeedingTicketController::lastTicketValue)
        .StaticOperation("FineFor", &PanelSpeedingTicketController::FineFor)
        .Operation("ApplySpeedingTicket", &PanelSpeedingTicketController::ApplySpeedingTicket)
        .Operation("CalculateTicketValue", &PanelSpeedingTicketController::CalculateTicketValue)
        .Operation("HasPhoto", &PanelSpeedingTicketController::HasPhoto)
        .Operation("OnButtonCloseClicked", &PanelSpeedingTicketController::OnButtonCloseClicked);
}

}  // namespace game
