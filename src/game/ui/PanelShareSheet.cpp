// The simulated sheet: shown with the shared picture and text, closed by a choice.
#include "PanelShareSheet.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RuntimeTextures.h"

namespace game {

// Answers share requests with an on-screen sheet. Awake makes the newest sheet the current one and
// installs a presenter that looks it up at each request; Present fills the widgets and shows the
// panel, and a button handler hides it again and leaves the outcome in lastDestination.
platform::Ref<PanelShareSheet> PanelShareSheet::current_;

void PanelShareSheet::Awake() {
    if (panel) panel->SetActive(false);
    // The newest sheet shows the requests; once it is gone none does, whatever the order in
    // which scenes come and go.
    current_ = this;
    // Captures nothing and goes through current_, so the presenter may outlive the sheet: a
    // request that finds none gets false.
    platform::ShareSheet::SetPresenter([](const platform::ShareRequest& request) {
        return current_ && current_->Present(request);
    });
}

void PanelShareSheet::OnDestroy() {
    // All sheets share one texture name, so an older sheet that goes after a newer one woke must
    // leave the picture alone.
    if (current_.Get() == this) platform::RuntimeTextures::Remove(kPreviewTexture);
}

bool PanelShareSheet::Present(const platform::ShareRequest& request) {
    // Loaded before any widget is touched, so an unreadable picture leaves the sheet as it was.
    std::optional<platform::Bitmap> picture = platform::ImageCodec::Load(request.file);
    if (!picture) {
        platform::Log::Warning("PanelShareSheet: the picture to share cannot be read");
        return false;
    }
    platform::RuntimeTextures::Set(kPreviewTexture, std::move(*picture));
    if (imagePreview) {
        imagePreview->sprite = kPreviewTexture;
        imagePreview->color = {1, 1, 1, 1};
    }
    if (textTitle) textTitle->text = request.showChooser ? request.chooserTitle : "";
    if (textLink) textLink->text = request.text;
    // Otherwise the choice made for the previous share would pass for this one's.
    lastDestination.clear();
    if (panel) panel->SetActive(true);
    return true;
}

void PanelShareSheet::OnButtonDestinationClicked(std::string destination) {
    // Logged first, because the next line moves the string away.
    platform::Log::Info("PanelShareSheet: the picture and the link would go to ", destination);
    lastDestination = std::move(destination);
    if (panel) panel->SetActive(false);
}

void PanelShareSheet::OnButtonCancelClicked() {
    lastDestination.clear();
    if (panel) panel->SetActive(false);
}

LONGHAUL_REGISTER_TYPE(PanelShareSheet) {
    type.Base<platform::Behaviour>()
        .Field("panel", &PanelShareSheet::panel)
        .Field("imagePreview", &PanelShareSheet::imagePreview)
        .Field("textTitle", &PanelShareSheet::textTitle)
        .Field("textLink", &PanelShareSheet::textLink)
        .Field("lastDestination", &PanelShareSheet::lastDestination)
        .Operation("OnButtonDestinationClicked", &PanelShareSheet::OnButtonDestinationClicked)
        .Operation("OnButtonCancelClicked", &PanelShareSheet::OnButtonCancelClicked);
}

}  // namespace game
