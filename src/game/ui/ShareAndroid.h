// The share button's screen: a screenshot of the game, without the sharing overlay, shared with
// the link to the game's page. On a phone it goes to the system's share sheet; on a desktop a
// copy is kept in the pictures folder and the player is offered to open it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

class ShareAndroid : public platform::Behaviour {
public:
    static constexpr std::string_view kScreenshotFile = "screenshot.png";
    static constexpr double kSettleSeconds = 1.0;

    // The game's page, sent as the share's text (a setting of the build).
    static std::string storePageAddress;

    // Catches the touches on the overlay's canvas, only while a share runs.
    platform::Ref<platform::CanvasGroup> graphicRaycaster;
    platform::Ref<platform::SceneObject> panelSharing;
    bool isProcessing = false;

    void Start() override;
    // A share cut short by a scene change must not leave the button dead or the overlay up.
    void OnDisable() override;
    bool WantsFrameHooks() const override { return false; }

    void OnButtonShareClicked();

    // The data folder's "screenshot.png"; none without a data folder.
    static std::optional<std::filesystem::path> ScreenshotPath();
    // The name a desktop copy gets: "longhaul-YYYYMMDD-HHMMSS.png" of the local time.
    static std::string PictureName();

private:
    platform::Routine Share();
    void ShowOverlay(bool shown);
    // Hands the whole file on; false when it could not be.
    bool Deliver(const std::filesystem::path& screenshot);
    bool KeepOnDesktop(const std::filesystem::path& screenshot);
};

}  // namespace game
