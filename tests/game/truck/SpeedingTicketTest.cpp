// The speeding ticket: the fine, its charge and the drive's stored total, the panel's texts, and
// the photo camera that takes one small JPEG per shot.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/drive/DriveState.h"
#include "game/truck/PanelSpeedingTicketController.h"
#include "game/ui/CameraScreenShot.h"
#include "game/ui/GameBoot.h"
#include "platform/core/IsoDateTime.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/culture/CultureFormat.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RuntimeTextures.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using platform::Prefs;

// Checks what a speeding ticket costs and what it leaves behind, first through the static fine
// formula and then through a panel and a photo camera built in a bare runtime. Applying a ticket
// reads the static drive state, charges the saved profile at once and adds to a stored total; the
// photo follows during a tick as a named runtime texture. Activating the panel turns the recorded
// ticket into texts.
TEST(SpeedingFine, IsTheBasePlusHalfOfItPerMultipleOfTheLimit) {
    const struct {
        float speed, limit;
        // Rounded from 125 + 62.5 * speed / limit: 65 under 40 is a ratio of 1.625, so 125 +
        // 101.56 = 226.56 gives 227.
        int fine;
    } cases[] = {
        {95, 70, 210},                     // 209.82
        {91, 70, 206},                     // 206.25
        {64.8f, 50, 206}, {140, 70, 250},  // exactly twice the limit
        {65, 40, 227},                     // 226.56
        {90, 50, 238},                     // 237.5, half to even
        {0, 70, 125},     {95, 0, 125},    // no limit to divide by: the base value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PanelSpeedingTicketController::FineFor(c.speed, c.limit), c.fine)
            << c.speed << " km/h under " << c.limit;
    }
}

// The panel with its texts and photo image, the scene's photo camera, the texts of the game.
class SpeedingTicketTest : public ::testing::Test {
protected:
    // The panel is switched off before its component and texts are attached, so it first opens
    // with its four fields set. The settings store goes in before the profile is reset and used.
    SpeedingTicketTest() {
        runtime.SetSettings(&store);
        platform::CultureFormat::SetCultureOverride("en-US");
        UserProfile::ResetForTests();
        GameBoot::EnsureWholeRunObjects(runtime);
        platform::SceneObject& panelObject = runtime.CreateObject("PanelSpeedingTicket");
        panelObject.SetActive(false);
        panel = &panelObject.AddComponent<PanelSpeedingTicketController>();
        panel->textDateTime = &panelObject.CreateChild("Date").AddComponent<platform::Text>();
        panel->textSpeedAndLimit = &panelObject.CreateChild("Speed").AddComponent<platform::Text>();
        panel->textValue = &panelObject.CreateChild("Value").AddComponent<platform::Text>();
        panel->imagePhoto = &panelObject.CreateChild("Photo").AddComponent<platform::Image>();

        platform::SceneObject& cameraObject = runtime.CreateObject("SpeedCamera");
        camera = &cameraObject.AddComponent<platform::Camera>();
        camera->SetEnabled(false);
        shot = &cameraObject.AddComponent<CameraScreenShot>();
        shot->currentCamera = camera;
        shot->resWidth = 51;
        shot->resHeight = 66;
        runtime.Tick(1.0 / 60.0);
    }
    // These values are static and outlive the fixture; a speed, profile or culture left behind
    // would change the fines and texts of the next test.
    ~SpeedingTicketTest() override {
        UserProfile::ResetForTests();
        platform::RuntimeTextures::Clear();
        platform::CultureFormat::SetCultureOverride("");
        DriveState::speed = 0;
        DriveState::speedLimit = 70;
    }

    // Saving matters as well as setting: a reset drops the profile in memory, and the next access
    // loads what was stored.
    void SetCash(int cash) {
        UserProfile::GetInstance().availableCache = cash;
        UserProfile::Save();
    }

    // Declared before the runtime, which is handed a pointer to it, so that it is destroyed after
    // the runtime.
    platform::MemorySettingsStore store;
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    PanelSpeedingTicketController* panel = nullptr;
    platform::Camera* camera = nullptr;
    CameraScreenShot* shot = nullptr;
};

// A fine of 206 against 100 in cash leaves 0, not -106, while the total grows by the full fine: 40
// + 206 = 246.
TEST_F(SpeedingTicketTest, CashThatCannotCoverTheFineStopsAtZeroAndTheTotalKeepsAllOfIt) {
    SetCash(100);
    Prefs::SetInt(Constants::KEY_TOTAL_TICKETS_VALUE, 40);
    panel->lastOverSpeed = 64.8f;
    panel->lastSpeedLimit = 50;
    EXPECT_EQ(panel->CalculateTicketValue(), 206);
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 0);
    EXPECT_EQ(Prefs::GetInt(Constants::KEY_TOTAL_TICKETS_VALUE), 246);
    // Saved: a fresh load of the profile has the charge.
    UserProfile::ResetForTests();
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 0);
}

// Charging happens inside the call, with no tick needed: 95 under 70 costs 210, so 1000 falls to
// 790. The panel is still inactive then, so recording and charging must not depend on it being
// open.
TEST_F(SpeedingTicketTest, ATicketRecordsTheMomentChargesItAndTheOpenedPanelSaysSo) {
    SetCash(1000);
    DriveState::speed = 95;
    DriveState::speedLimit = 70;
    platform::Time::SetLocalClock(*platform::IsoDateTime::Parse("2025-06-02T09:00"));
    panel->ApplySpeedingTicket();
    EXPECT_FLOAT_EQ(panel->lastOverSpeed, 95);
    EXPECT_FLOAT_EQ(panel->lastSpeedLimit, 70);
    EXPECT_FLOAT_EQ(panel->lastTicketValue, 210);
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 790);
    EXPECT_EQ(Prefs::GetInt(Constants::KEY_TOTAL_TICKETS_VALUE), 210);

    // The photo is delivered during a tick, not by the call. The fixture gives the panel no link
    // to the camera, so the panel has to find it.
    runtime.Tick(1.0 / 60.0);
    ASSERT_TRUE(panel->HasPhoto());
    EXPECT_EQ(panel->imagePhoto->sprite, PanelSpeedingTicketController::kPhotoTexture);
    const platform::RuntimeTextures::Entry photo =
        platform::RuntimeTextures::Find(PanelSpeedingTicketController::kPhotoTexture);
    ASSERT_NE(photo.image, nullptr);
    EXPECT_EQ(photo.image->width, 51);

    panel->Owner().SetActive(true);
    EXPECT_EQ(panel->textSpeedAndLimit->text, "Speed: 95km/h (limit 70km/h)");
    EXPECT_EQ(panel->textValue->text, "Fine: $210.00");
    // A narrow no-break space stands before AM; a plain space here would fail the comparison.
    EXPECT_EQ(panel->textDateTime->text, "Date: Monday, June 2, 2025 at 9:00\u202fAM");
}

// The photo sits in a static table under a fixed name, so it would outlive the panel unless the
// panel's destruction removed it.
TEST_F(SpeedingTicketTest, TheOpenedPanelLeavingTheSceneTakesItsPhotoWithIt) {
    panel->ApplySpeedingTicket();
    runtime.Tick(1.0 / 60.0);
    ASSERT_TRUE(panel->HasPhoto());
    panel->Owner().SetActive(true);  // opened from the alert
    runtime.Destroy(panel->Owner());
    runtime.Tick(1.0 / 60.0);
    EXPECT_EQ(platform::RuntimeTextures::Find(PanelSpeedingTicketController::kPhotoTexture).image,
              nullptr);
}

// The first opening comes before there is a ticket; the second must show 65 under 40 and its 227,
// not texts kept from the first.
TEST_F(SpeedingTicketTest, TheTextsFollowEachTicketWhenThePanelOpensAgain) {
    panel->Owner().SetActive(true);
    panel->Owner().SetActive(false);
    DriveState::speed = 65;
    DriveState::speedLimit = 40;
    panel->ApplySpeedingTicket();
    panel->Owner().SetActive(true);
    EXPECT_EQ(panel->textSpeedAndLimit->text, "Speed: 65km/h (limit 40km/h)");
    EXPECT_EQ(panel->textValue->text, "Fine: $227.00");
}

TEST_F(SpeedingTicketTest, TakeShotGivesOneJpegOfTheSetSizeAndSwitchesTheCameraOffAgain) {
    std::vector<std::vector<std::uint8_t>> photos;
    shot->onTakePhoto = [&](const std::vector<std::uint8_t>& jpeg) { photos.push_back(jpeg); };
    shot->TakeShot();
    EXPECT_TRUE(camera->Enabled()) << "on for the frame of the shot";
    EXPECT_TRUE(photos.empty()) << "the photo waits for the frame's updates";
    runtime.Tick(1.0 / 60.0);
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_FALSE(camera->Enabled());
    const auto picture = platform::ImageCodec::Decode(photos[0]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 51);
    EXPECT_EQ(picture->height, 66);
    ASSERT_GE(photos[0].size(), 2u);
    EXPECT_EQ(photos[0][0], 0xFF);  // a JPEG's start-of-image marker
    EXPECT_EQ(photos[0][1], 0xD8);
    runtime.Tick(1.0 / 60.0);
    EXPECT_EQ(photos.size(), 1u);
}

// Disabling the component between the request and its frame drops the photo, and the camera that
// TakeShot enabled must still end up off.
TEST_F(SpeedingTicketTest, AShotCutShortLeavesTheCameraOff) {
    bool photographed = false;
    shot->onTakePhoto = [&](const std::vector<std::uint8_t>&) { photographed = true; };
    shot->TakeShot();
    shot->SetEnabled(false);
    runtime.Tick(1.0 / 60.0);
    EXPECT_FALSE(photographed);
    EXPECT_FALSE(camera->Enabled());
}

}  // namespace
}  // namespace game
