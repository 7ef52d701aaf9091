// What the radio keeps and chooses: the stored volume (absent, muted, set), the programme's
// language, the store buttons per platform and the musician's pages with their events.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RadioFixture.h"
#include "game/core/Constants.h"
#include "game/core/PlatformConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SystemBrowser.h"
#include "platform/settings/Analytics.h"

namespace game::test {
namespace {

using RadioSettingsTest = RadioFixture;

// Checks what the radio reads from the store, the device and the platform when it starts, and what
// its handlers write or open afterwards. Tests with a table of cases build a new RadioRig for each
// one, because the stored values, language and device kind must be in place before StartScene. The
// rig's destructor then puts the device state back, so one case does not leak into the next.
TEST_F(RadioSettingsTest, TheStoredVolumeSetsTheOutputTheSliderAndTheLabel) {
    struct Case {
        const char* what;
        std::function<void(platform::SettingsStore&)> stored;
        float percent;
        const char* label;
    };
    // A stored 0 is a real choice and must not be taken for an absent value. 400 is held to the
    // slider's top of 100, and text that is no number falls back to the default of 50.
    const Case cases[] = {
        {"absent", [](platform::SettingsStore&) {}, 50, "Volume: 50%"},
        {"30", [](platform::SettingsStore& s) { s.SetFloat(Constants::KEY_RADIO_VOLUME, 30); }, 30,
         "Volume: 30%"},
        // The player muted the radio: it stays muted.
        {"0", [](platform::SettingsStore& s) { s.SetFloat(Constants::KEY_RADIO_VOLUME, 0); }, 0,
         "Volume: 0%"},
        {"past the top",
         [](platform::SettingsStore& s) { s.SetFloat(Constants::KEY_RADIO_VOLUME, 400); }, 100,
         "Volume: 100%"},
        {"text",
         [](platform::SettingsStore& s) { s.SetString(Constants::KEY_RADIO_VOLUME, "loud"); }, 50,
         "Volume: 50%"},
    };
    for (const Case& c : cases) {
        RadioRig f;
        // Written before StartScene, as the radio takes the volume from the store when it starts.
        c.stored(f.store);
        f.StartScene();
        // The store and the slider count in percent, the output from 0 to 1: 30 becomes 0.3.
        EXPECT_FLOAT_EQ(f.output->volume, c.percent / 100) << c.what;
        EXPECT_FLOAT_EQ(f.output->audioSource->volume, c.percent / 100) << c.what;
        EXPECT_FLOAT_EQ(f.slider->value, c.percent) << c.what;
        EXPECT_EQ(f.textVolume->text, c.label) << c.what;
    }
}

TEST_F(RadioSettingsTest, TheSlidersVolumeIsStoredAndComesBackOnTheNextDrive) {
    StartScene();
    // SetValue goes through the slider's listener, and so reaches the store, the output and the
    // label.
    slider->SetValue(70);
    EXPECT_FLOAT_EQ(store.GetFloat(Constants::KEY_RADIO_VOLUME), 70);
    EXPECT_FLOAT_EQ(output->audioSource->volume, 0.7f);
    EXPECT_EQ(textVolume->text, "Volume: 70%");
    slider->SetValue(0);

    RadioRig next;
    // Copies the contents into the new rig's own store, the one its runtime already points to. The
    // new slider starts at 100, so the 0 expected below can only come from the stored value.
    next.store = store;
    next.StartScene();
    EXPECT_FLOAT_EQ(next.output->audioSource->volume, 0);
    EXPECT_FLOAT_EQ(next.slider->value, 0);
}

TEST_F(RadioSettingsTest, StoppingTheRadioWritesItsStatusAndSilencesIt) {
    StartScene();
    // Makes sure there is sound to stop; without it, the last check would pass on a radio that had
    // never started.
    ASSERT_TRUE(output->audioSource->IsPlaying());
    radio->StopRadio();
    EXPECT_EQ(store.GetInt(Constants::KEY_RADIO_STATUS), Constants::RADIO_STATUS_OFF);
    EXPECT_FALSE(output->audioSource->IsPlaying());
}

TEST_F(RadioSettingsTest, APortugueseDeviceHearsThePortugueseProgrammeAnyOtherTheEnglishOne) {
    struct Case {
        const char* language;
        const char* announcerFolder;
        const char* onText;
    };
    const Case cases[] = {
        {"Spanish", "Sounds/Radio/En/", "Radio on"},
        {"English", "Sounds/Radio/En/", "Radio on"},
        {"Portuguese", "Sounds/Radio/Pt/", "Rádio ligado"},
    };
    for (const Case& c : cases) {
        RadioRig f;
        // Set after the rig is built, since its constructor chooses English, and before
        // StartScene, where the radio picks its programme.
        platform::Device::State().systemLanguage = c.language;
        f.StartScene();
        ASSERT_FALSE(f.played.empty()) << c.language;
        // rfind with position 0 looks only at the start of the path, so a result of 0 means the
        // path begins with this folder.
        EXPECT_EQ(f.played[0].rfind(c.announcerFolder, 0), 0u) << c.language << ": " << f.played[0];
        // The rig makes two Portuguese announcer clips and three English ones, so the size also
        // tells which list was taken.
        EXPECT_EQ(f.radio->listOfLocutions.size(),
                  std::string(c.language) == "Portuguese" ? 2u : 3u);
        EXPECT_EQ(f.textOnOff->text, c.onText) << c.language;
    }
}

TEST_F(RadioSettingsTest, APhoneShowsOnlyTheStoreItWasBuiltFor) {
    struct Case {
        platform::DeviceKind kind;
        const char* family;
        bool itunes, googlePlay;
    };
    // A store button is hidden only on a phone built for the other store. A desktop with the same
    // family shows both, and so does a phone of a family that is neither of the two.
    const Case cases[] = {
        {platform::DeviceKind::Phone, "Google_Play", false, true},
        {platform::DeviceKind::Phone, "App_Store", true, false},
        {platform::DeviceKind::Desktop, "Google_Play", true, true},
        {platform::DeviceKind::Phone, "Amazon", true, true},
    };
    // The rig saves the device state but not this static, so the test keeps it and puts it back
    // after the loop.
    const std::string savedFamily = PlatformConfig::platformFamily;
    for (const Case& c : cases) {
        RadioRig f;
        platform::Device::State().kind = c.kind;
        PlatformConfig::platformFamily = c.family;
        platform::SceneObject& itunes = f.panel->CreateChild("ButtonItunes");
        platform::SceneObject& googlePlay = f.panel->CreateChild("ButtonGooglePlay");
        // The rig builds no store buttons, so each case adds its own and hands them over before
        // the radio starts.
        f.radio->buttonItunes = &itunes;
        f.radio->buttonGooglePlay = &googlePlay;
        f.StartScene();
        // The panel is closed here, so the button's own flag is what tells whether the radio hid
        // it.
        EXPECT_EQ(itunes.ActiveSelf(), c.itunes) << c.family;
        EXPECT_EQ(googlePlay.ActiveSelf(), c.googlePlay) << c.family;
    }
    PlatformConfig::platformFamily = savedFamily;
}

TEST_F(RadioSettingsTest, EachLinkButtonOpensItsPageAndTheStoresAreCounted) {
    struct Case {
        // A pointer to the handler, called on the rig's radio below, so no button widgets are
        // needed.
        void (RadioController::*handler)();
        const std::string& address;
        const char* event;  // null: no event
    };
    const Case cases[] = {
        {&RadioController::OnButtonZorvaneClicked, RadioController::zorvaneSiteAddress, nullptr},
        {&RadioController::OnButtonSpotifyClicked, RadioController::spotifyAlbumAddress, "Spotify"},
        {&RadioController::OnButtonItunesClicked, RadioController::itunesArtistAddress, "iTunes"},
        {&RadioController::OnButtonGooglePlayClicked, RadioController::googlePlaySearchAddress,
         "Google Play"},
    };
    // This launcher writes the "would open" line that the loop looks for, and no browser starts.
    platform::SystemBrowser::SetLauncher(&platform::SystemBrowser::LogInstead);
    StartScene();
    for (const Case& c : cases) {
        // Events and log are cleared for each case, so that an earlier link cannot satisfy the
        // checks of this one.
        platform::Analytics::Reset();
        platform::Log::Clear();
        EXPECT_EQ(c.address.rfind("https://www.zorvane.example/", 0), 0u) << c.address;
        (radio->*c.handler)();
        EXPECT_EQ(platform::SystemBrowser::LastOpened(), c.address);
        EXPECT_TRUE(platform::Log::Contains("would open " + c.address)) << c.address;
        const auto events = platform::Analytics::Events();
        if (c.event) {
            // An ASSERT, because reading the first event of an empty list must not be reached.
            ASSERT_EQ(events.size(), 1u) << c.address;
            EXPECT_EQ(events[0]["event"], c.event);
        } else {
            EXPECT_TRUE(events.empty()) << c.address;
        }
    }
    platform::SystemBrowser::SetLauncher(nullptr);
    platform::Analytics::Reset();
}

}  // namespace
}  // namespace game::test
