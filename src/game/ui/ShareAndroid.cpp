// The share routine: capture after the frame is drawn, the overlay up, the file written whole,
// then the share, and the overlay down a second later.
#include "ShareAndroid.h"

#include <chrono>
#include <cstdio>

#include "LocalizationManager.h"
#include "MessageDialogCreator.h"
#include "ToolBox.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/ShareSheet.h"
#include "platform/core/SystemBrowser.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"
#include "platform/settings/PicturesFolder.h"

namespace game {

// Takes a picture of the screen and passes it on: to the share sheet on a phone, to a pictures
// folder with a dialog elsewhere. Share is a routine spread over several frames, and isProcessing
// guards it from its first step to its last. Deliver and KeepOnDesktop report success as a bool,
// so the routine has a single place where a failure is shown to the player.
std::string ShareAndroid::storePageAddress = LONGHAUL_STORE_PAGE;

namespace {

// Covers every failure with one message: no screen, no data folder, a failed write or a refused
// delivery. It has no callback, so OK just closes it.
void ShowShareFailed() {
    MessageDialogCreator::ShowMessageDialog(LocalizationManager::GetText("SHARE"),
                                            LocalizationManager::GetText("SHARE_FAILED"),
                                            LocalizationManager::GetText("OK"), nullptr, {});
}

}  // namespace

void ShareAndroid::Start() { ShowOverlay(false); }

void ShareAndroid::OnDisable() {
    // Repeats the closing steps of Share, so that neither the overlay nor the guard stays set if
    // the routine does not reach its end.
    ShowOverlay(false);
    isProcessing = false;
}

void ShareAndroid::OnButtonShareClicked() {
    // Two runs at once would write the same screenshot file.
    if (isProcessing) return;
    StartRoutine(Share());
}

std::optional<std::filesystem::path> ShareAndroid::ScreenshotPath() {
    const std::filesystem::path& folder = platform::Device::State().dataFolder;
    if (folder.empty()) return std::nullopt;
    // The name is fixed, so each share writes over the picture of the one before.
    return folder / kScreenshotFile;
}

std::string ShareAndroid::PictureName() {
    using namespace std::chrono;
    // Read once, so that the offset, the date and the clock all belong to the same moment.
    const auto now = platform::Time::Now();
    const auto local =
        time_point_cast<seconds>(now) + seconds(platform::Time::LocalUtcOffsetSeconds(now));
    // Midnight of the local day; what remains after subtracting it is the time of day, from 0 up
    // to but not including 24 hours.
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss clock(local - day);
    char name[64];
    // Zero padding with the year first makes names sort by time: 09:07:03 becomes 090703. A
    // four-digit year gives 28 characters, well within the buffer.
    std::snprintf(name, sizeof name, "longhaul-%04d%02u%02u-%02ld%02ld%02lld.png",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(clock.hours().count()),
                  static_cast<long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return name;
}

platform::Routine ShareAndroid::Share() {
    // Set before the first wait, since a second press could arrive while the routine is suspended.
    isProcessing = true;
    co_await platform::WaitForEndOfFrame();
    // Taken before the overlay shows, so the picture never has it.
    std::optional<platform::Bitmap> screen = platform::Graphics::CaptureScreen();
    ShowOverlay(true);
    // The next frame draws the overlay before the writing holds the game up.
    co_await platform::WaitForEndOfFrame();
    const std::optional<std::filesystem::path> file = ScreenshotPath();
    // Stays false through each failing branch below, so all of them end in the same message.
    bool delivered = false;
    if (!screen) {
        platform::Log::Warning("ShareAndroid: there is no screen to capture; nothing is shared");
    } else if (!file) {
        platform::Log::Warning("ShareAndroid: there is no data folder; nothing is shared");
    } else if (platform::ImageCodec::WritePng(*file, *screen)) {
        // WritePng returns once the file is whole under its name: only now may it go out.
        delivered = Deliver(*file);
    }
    if (!delivered) ShowShareFailed();
    // Real time, because both the failure message and the desktop dialog set the time scale to 0,
    // and a wait in game time would hang until they are answered.
    co_await platform::WaitForRealSeconds(kSettleSeconds);
    ShowOverlay(false);
    isProcessing = false;
}

bool ShareAndroid::Deliver(const std::filesystem::path& screenshot) {
    // Only a phone goes on to the share sheet; elsewhere the picture is kept as a file.
    if (!platform::Device::IsPhone()) return KeepOnDesktop(screenshot);
    platform::ShareRequest request;
    request.text = storePageAddress;
    request.file = screenshot;
    request.showChooser = true;
    request.chooserTitle = LocalizationManager::GetText("SHARE_CHOOSER_TITLE");
    return platform::ShareSheet::Share(request);
}

bool ShareAndroid::KeepOnDesktop(const std::filesystem::path& screenshot) {
    const std::filesystem::path folder =
        platform::PicturesFolder::Resolve(platform::Device::State().dataFolder);
    // The copy gets a name with the time in it, since the source file is overwritten by the next
    // share.
    const std::optional<std::filesystem::path> kept =
        platform::PicturesFolder::SaveCopy(screenshot, folder, PictureName());
    if (!kept) return false;
    platform::Log::Info("ShareAndroid: the screenshot is kept as ", kept->string());
    std::string message = LocalizationManager::GetText("SCREENSHOT_SAVED_TEXT");
    // Placeholders let each translation put the folder and the link where its sentence needs them.
    ToolBox::Replace(message, "#FOLDER#", folder.string());
    ToolBox::Replace(message, "#LINK#", storePageAddress);
    // The path is captured by value, because the answer comes long after this method has returned.
    // The second answer has no callback and just closes the dialog.
    MessageDialogCreator::ShowMessageDialog(
        LocalizationManager::GetText("SCREENSHOT_SAVED"), message,
        LocalizationManager::GetText("OPEN"), LocalizationManager::GetText("CLOSE"),
        [picture = *kept](const MessageDialogData&) { platform::SystemBrowser::OpenFile(picture); },
        nullptr, {});
    return true;
}

void ShareAndroid::ShowOverlay(bool shown) {
    // Raycasts are blocked exactly while the panel is up; either reference may be empty.
    if (graphicRaycaster) graphicRaycaster->blocksRaycasts = shown;
    if (panelSharing) panelSharing->SetActive(shown);
}

LONGHAUL_REGISTER_TYPE(ShareAndroid) {
    type.Base<platform::Behaviour>()
        .Field("graphicRaycaster", &ShareAndroid::graphicRaycaster)
        .Field("panelSharing", &ShareAndroid::panelSharing)
        .Field("isProcessing", &ShareAndroid::isProcessing)
        .Static("storePageAddress", &ShareAndroid::storePageAddress)
        .Operation("OnButtonShareClicked", &ShareAndroid::OnButtonShareClicked);
}

}  // namespace game
