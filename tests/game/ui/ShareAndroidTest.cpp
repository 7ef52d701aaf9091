// The share button's screen from the shipped overlay prefab: the picture taken without the
// overlay, the file whole before it goes out, one share per press however fast the presses
// come, the phone's sheet and the desktop's kept copy with its offer to open it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/PanelShareSheet.h"
#include "game/ui/ShareAndroid.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/ShareSheet.h"
#include "platform/core/SystemBrowser.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"
#include "platform/settings/PicturesFolder.h"
#include "tests/platform/settings/TemporaryFolder.h"

namespace game::test {
namespace {

constexpr int kSettleFrames = 70;  // a little over ShareAndroid::kSettleSeconds at 60 Hz

// The window's last frame, and whether the overlay was up when it was taken.
class FakeScreen : public platform::GraphicsBackend {
public:
    std::optional<platform::Bitmap> RenderCamera(platform::Camera&, int, int) override {
        return std::nullopt;
    }
    // Notes whether the overlay is up at the instant of capture, since the overlay appears soon
    // afterwards and a later check could not tell.
    std::optional<platform::Bitmap> CaptureScreen() override {
        ++captures;
        overlayInPicture = overlay && overlay->ActiveInHierarchy();
        return picture;
    }

    // Left empty, it makes the capture fail as it would without a window.
    std::optional<platform::Bitmap> picture;
    // Not owned. It stays null until the prefab exists, hence the check in CaptureScreen.
    platform::SceneObject* overlay = nullptr;
    int captures = 0;
    bool overlayInPicture = false;
};

// What the share was handed, read at the moment it was handed over.
struct Shared {
    platform::ShareRequest request;
    // The file has a fixed name that each share writes again, so its content is kept here and not
    // read back later.
    std::optional<platform::Bitmap> fileThen;
};

class ShareAndroidTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The whole device state is copied before the first change, because tests alter both its
        // kind and its data folder.
        savedDevice = platform::Device::State();
        platform::Device::State().dataFolder = data.Path() / "data";
        std::filesystem::create_directories(data.Path() / "data");
        std::filesystem::create_directories(pictures);
        // The answer is read each time the query runs, so a test can change picturesAnswer after
        // SetUp and still have an effect.
        platform::PicturesFolder::SetDesktopQuery([this] { return picturesAnswer; });
        // Records the command instead of running it and reports success, so no program is opened
        // by a test.
        platform::SystemBrowser::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        platform::ShareSheet::Reset();
        screen.picture = Picture(64, 36);
        platform::Graphics::SetBackend(&screen);

        runtime.NewScene("Share");
        platform::SceneObject* root = runtime.Instantiate("Hud/Sharing");
        ASSERT_NE(root, nullptr);
        share = root->GetComponent<ShareAndroid>();
        sheet = runtime.FindObjectOfType<PanelShareSheet>();
        ASSERT_TRUE(share && sheet);
        // Known only once the prefab has been created, so it must be set before the first press
        // for the capture check to mean anything.
        screen.overlay = share->panelSharing.Get();
        // Between the button and the prefab's own sheet, to see the file as it is then.
        platform::ShareSheet::SetPresenter([this](const platform::ShareRequest& request) {
            shared.push_back({request, platform::ImageCodec::Load(request.file)});
            // The real sheet still receives the request and its result is passed back, so the
            // button behaves as it would without the recorder between them.
            return sheet->Present(request);
        });
        Frames(1);
    }
    // These hooks are static, and several hold this fixture or its screen. They must be removed
    // before the fixture is destroyed, or a later test would call into freed memory.
    void TearDown() override {
        platform::Graphics::SetBackend(nullptr);
        platform::ShareSheet::SetPresenter(nullptr);
        platform::SystemBrowser::SetLauncher(&platform::SystemBrowser::LogInstead);
        platform::PicturesFolder::SetDesktopQuery(nullptr);
        platform::Device::State() = savedDevice;
    }

    static platform::Bitmap Picture(int width, int height) {
        platform::Bitmap picture(width, height, {40, 90, 160, 255});
        // One differing pixel in the last corner makes a flipped or incomplete picture fail the
        // comparison, which a plain single colour would not.
        picture.SetPixel(width - 1, height - 1, {250, 10, 10, 255});
        return picture;
    }
    void OnPhone() { platform::Device::State().kind = platform::DeviceKind::Phone; }
    bool OverlayShown() { return share->panelSharing->ActiveInHierarchy(); }
    bool SheetShown() { return sheet->panel->ActiveInHierarchy(); }
    MessageDialog* Dialog() { return runtime.FindObjectOfType<MessageDialog>(); }
    std::vector<std::filesystem::path> KeptPictures(const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        // With the error code a missing folder gives an empty list where the other form of the
        // iterator would throw.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            files.push_back(entry.path());
        return files;
    }

    platform::testing::TemporaryFolder data;
    // This member and the next are built from the ones above them, so the order of declaration
    // must be kept.
    const std::filesystem::path pictures = data.Path() / "home" / "Pictures";
    // Ends in a newline, as a line printed by a command does. The newline must not become part of
    // the folder name, which the desktop test checks by looking into the folder without it.
    std::optional<std::string> picturesAnswer = pictures.string() + "\n";
    platform::DeviceState savedDevice;
    FakeScreen screen;
    ShareAndroid* share = nullptr;
    PanelShareSheet* sheet = nullptr;
    std::vector<Shared> shared;
    std::vector<std::vector<std::string>> launched;
};

TEST_F(ShareAndroidTest, OnAPhoneTheWholePictureGoesToTheSheetWithTheLinkThenTheOverlayGoes) {
    OnPhone();
    share->OnButtonShareClicked();
    // Set within the click itself, before any frame, so that a second press has something to be
    // refused by.
    EXPECT_TRUE(share->isProcessing);
    // Three frames are enough for the capture, the writing of the file and the handover.
    Frames(3);
    ASSERT_EQ(shared.size(), 1u);
    const platform::ShareRequest& request = shared[0].request;
    EXPECT_EQ(request.text, ShareAndroid::storePageAddress);
    EXPECT_EQ(request.file, data.Path() / "data" / "screenshot.png");
    EXPECT_TRUE(request.showChooser);
    EXPECT_EQ(request.chooserTitle, LocalizationManager::GetText("SHARE_CHOOSER_TITLE"));
    EXPECT_EQ(request.chooserTitle, "Select App To Share With");
    // The overlay is up by now, although it must not be in the picture. It also blocks touches on
    // what lies beneath it until the share has settled.
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(share->graphicRaycaster->blocksRaycasts);
    EXPECT_TRUE(SheetShown());
    EXPECT_EQ(sheet->textLink->text, ShareAndroid::storePageAddress);
    EXPECT_EQ(sheet->imagePreview->sprite, PanelShareSheet::kPreviewTexture);

    Frames(kSettleFrames);
    EXPECT_FALSE(share->isProcessing);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(share->graphicRaycaster->blocksRaycasts);
    // The platform's sheet stays until the player answers it.
    EXPECT_TRUE(SheetShown());
    // The overlay goes by time, but the sheet goes by the player's answer, so the sheet is still
    // usable after the share itself has ended.
    sheet->OnButtonDestinationClicked("messages");
    EXPECT_FALSE(SheetShown());
    EXPECT_EQ(sheet->lastDestination, "messages");
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(ShareAndroidTest, TheSharedFileIsWholeAndThisPressesPictureWithoutTheOverlay) {
    OnPhone();
    // A picture of an earlier share, smaller, that a share sent too early would carry.
    ASSERT_TRUE(
        platform::ImageCodec::WritePng(data.Path() / "data" / "screenshot.png", Picture(8, 8)));
    share->OnButtonShareClicked();
    Frames(3);
    ASSERT_EQ(shared.size(), 1u);
    ASSERT_TRUE(shared[0].fileThen.has_value());
    // The size alone tells this picture from the 8 by 8 one left by the earlier share.
    EXPECT_EQ(shared[0].fileThen->width, 64);
    EXPECT_EQ(shared[0].fileThen->height, 36);
    EXPECT_EQ(shared[0].fileThen->rgba, screen.picture->rgba);
    EXPECT_EQ(screen.captures, 1);
    EXPECT_FALSE(screen.overlayInPicture);
    // A file written under another name first and then renamed must not remain in the folder.
    for (const auto& file : KeptPictures(data.Path() / "data"))
        EXPECT_EQ(file.filename(), "screenshot.png") << "left behind: " << file;
}

TEST_F(ShareAndroidTest, PressesDuringAShareAreIgnoredAndTheNextShareAfterItRuns) {
    OnPhone();
    struct Press {
        int framesBefore;  // frames run before this press
        int sharesAfter;   // shares handed over 3 frames after it
    };
    // Three frames also run after each press, so the presses fall 0, 3, 8, 41 and 114 frames after
    // the first. The overlay settles in about 70 frames, which leaves only the last press outside
    // the first share.
    const Press presses[] = {
        {0, 1},
        {0, 1},   // the same frame: a double tap
        {2, 1},   // while the file is written and shared
        {30, 1},  // while the overlay settles
        {kSettleFrames, 2},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.framesBefore);
        Frames(p.framesBefore);
        share->OnButtonShareClicked();
        Frames(3);
        EXPECT_EQ(static_cast<int>(shared.size()), p.sharesAfter);
    }
    // Ignored presses must not take a picture either, since that would replace the one being
    // shared.
    EXPECT_EQ(screen.captures, 2);
}

TEST_F(ShareAndroidTest, OnADesktopTheCopyIsKeptInThePicturesFolderAndOpenedOnRequest) {
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        std::filesystem::path folder;
    };
    // With an answer the copy goes into a subfolder of the pictures folder. Without one it falls
    // back to the same subfolder of the data folder. The two rows use different folders, so each
    // expects exactly one file.
    const Case cases[] = {
        {"the desktop's pictures folder", pictures.string() + "\n", pictures / "Longhaul"},
        {"no pictures folder", std::nullopt, data.Path() / "data" / "Longhaul"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picturesAnswer = c.answer;
        launched.clear();
        share->OnButtonShareClicked();
        Frames(3);
        // On a desktop the picture is saved and offered through a dialog, so the share presenter
        // must not be called.
        EXPECT_TRUE(shared.empty());
        const std::vector<std::filesystem::path> kept = KeptPictures(c.folder);
        ASSERT_EQ(kept.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix. The rest of the name is left open.
        EXPECT_EQ(kept[0].filename().string().rfind("longhaul-", 0), 0u) << kept[0];
        EXPECT_EQ(kept[0].extension(), ".png");
        std::optional<platform::Bitmap> copy = platform::ImageCodec::Load(kept[0]);
        ASSERT_TRUE(copy.has_value());
        EXPECT_EQ(copy->rgba, screen.picture->rgba);

        MessageDialog* offer = Dialog();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->textTitle->text, "Screenshot saved");
        // The player is told both where the copy is and the link, as the link has no share text to
        // travel in here.
        EXPECT_NE(offer->textMessage->text.find(c.folder.string()), std::string::npos);
        EXPECT_NE(offer->textMessage->text.find(ShareAndroid::storePageAddress), std::string::npos);
        EXPECT_EQ(offer->textButtonConfirmationTrue->text, "OPEN");
        offer->OnButtonConfirmationTrue();
        // The path is an argument of its own and not part of a command line, so spaces in it need
        // no quoting.
        EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", kept[0]}}));
        // The next round's press would be ignored while this share is still settling.
        Frames(kSettleFrames);
        EXPECT_FALSE(share->isProcessing);
    }
}

TEST_F(ShareAndroidTest, WithoutAPictureOrAFolderNothingIsSharedAndTheButtonWorksAgain) {
    struct Case {
        const char* name;
        bool screenExists;
        bool dataFolder;
        const char* logged;
    };
    // The first row fails at the capture and the second at the place to write to, with a picture
    // at hand. Both must end in the same notice, with nothing handed over.
    const Case cases[] = {
        {"no window to capture", false, true, "no screen to capture"},
        {"no data folder", true, false, "no data folder"},
    };
    OnPhone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Log::Clear();
        const platform::Bitmap picture = Picture(64, 36);
        screen.picture = c.screenExists ? std::optional(picture) : std::nullopt;
        platform::Device::State().dataFolder = c.dataFolder ? data.Path() / "data" : "";
        share->OnButtonShareClicked();
        Frames(3);
        EXPECT_TRUE(shared.empty());
        EXPECT_TRUE(platform::Log::Contains(c.logged));
        MessageDialog* notice = Dialog();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->textMessage->text, LocalizationManager::GetText("SHARE_FAILED"));
        // The notice is answered so that it is gone before the next round looks for its own.
        notice->OnButtonOkClicked();
        Frames(kSettleFrames);
        // A flag left set on a failed share would make every later press be ignored.
        EXPECT_FALSE(share->isProcessing);
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(ShareAndroidTest, AShareCutShortByADisableLeavesTheButtonReady) {
    OnPhone();
    share->OnButtonShareClicked();
    Frames(3);
    // Three frames in, the overlay is still settling, so its normal end has not been reached.
    // Disabling must clear the flag and the block at once, as the checks below run no frame.
    share->Owner().SetActive(false);
    EXPECT_FALSE(share->isProcessing);
    EXPECT_FALSE(share->graphicRaycaster->blocksRaycasts);
    share->Owner().SetActive(true);
    share->OnButtonShareClicked();
    Frames(3);
    // The share handed over before the disable counts as one and the new press adds the second.
    EXPECT_EQ(shared.size(), 2u);
}

TEST_F(ShareAndroidTest, TheSheetIsCancelledByItsButtonOrATapAboveIt) {
    OnPhone();
    // Presses the real button by its path, so the test also depends on how the prefab is laid out.
    const auto cancelButton = [this] {
        EXPECT_TRUE(Click("/Sharing/ShareSheet/Sheet/Card/ButtonCancel"));
    };
    // The game's top corner, above the sheet, where only the dimmed backdrop is.
    const auto tapAbove = [this] {
        for (platform::PointerPhase phase :
             {platform::PointerPhase::Down, platform::PointerPhase::Up})
            ui.Dispatch({phase, {60, 660}, 7});
    };
    // The two lambdas have different types, so they are wrapped in std::function to stand in one
    // list.
    for (const auto& cancel :
         {std::function<void()>(cancelButton), std::function<void()>(tapAbove)}) {
        share->OnButtonShareClicked();
        // Long enough for the overlay to go, so the tap reaches the sheet's backdrop and the next
        // round's press is accepted.
        Frames(kSettleFrames);
        ASSERT_TRUE(SheetShown());
        cancel();
        EXPECT_FALSE(SheetShown());
        EXPECT_EQ(sheet->lastDestination, "");
    }
}

}  // namespace
}  // namespace game::test
