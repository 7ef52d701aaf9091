// The shipped radio prefab in a driving HUD's canvas: the HUD button opens the panel by tap,
// key or pad button and stops the clock, OK runs it again, the panel's widgets work by tap and
// keys, and the links open the musician's pages; the programme tolerates clips not yet shipped.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/core/Constants.h"
#include "game/radio/RadioController.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SystemBrowser.h"
#include "platform/core/Time.h"
#include "platform/settings/Analytics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/game/ui/FlowFixture.h"

namespace game::test {
namespace {

// Drives the radio prefab through its real widgets, found by their paths in the scene. SetUp
// instantiates the prefab under a canvas and lets it start; the tests then send taps through Click
// and keys through Press, and read the result from the panel, the clock, the store, the browser
// and the analytics events. The paths here and in InCard must follow the prefab's hierarchy. Most
// tests open the panel first, since the widgets sit inside it.
constexpr const char* kButton = "/Hud/Radio/ButtonRadio";
constexpr const char* kPanel = "/Hud/Radio/PanelRadioSetup";

// A widget of the panel's card by its path below the card.
std::string InCard(std::string_view below) {
    // The prefix ends in a slash, so `below` starts without one: "ButtonOk" gives
    // "/Hud/Radio/PanelRadioSetup/Card/ButtonOk".
    std::string path = "/Hud/Radio/PanelRadioSetup/Card/";
    path.append(below);
    return path;
}

class RadioPanelTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        RadioController::radioOn = true;
        // Links are logged instead of starting a browser on the machine that runs the tests.
        platform::SystemBrowser::SetLauncher(&platform::SystemBrowser::LogInstead);
        platform::Analytics::Reset();
        runtime.NewScene("Drive");
        platform::SceneObject& hud = runtime.CreateObject("Hud");
        hud.AddComponent<platform::Canvas>();
        hud.AddComponent<platform::CanvasScaler>();
        platform::SceneObject* root = runtime.Instantiate("Hud/Radio", &hud);
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs with a null
        // radio.
        ASSERT_NE(root, nullptr);
        radio = root->GetComponent<RadioController>();
        ASSERT_NE(radio, nullptr);
        // Frames for the radio to start before a test looks at it.
        Frames(2);
    }
    void TearDown() override {
        // The launcher, the events and radioOn are static and would carry over into the next test.
        platform::SystemBrowser::SetLauncher(nullptr);
        platform::Analytics::Reset();
        RadioController::radioOn = true;
    }

    // Holds the key for one frame and then runs another with it released, so that a second Press
    // of the same key counts as a new one.
    void Press(const std::string& key) {
        runtime.InputNow().PressKey(key);
        Frames(1);
        runtime.InputNow().ReleaseKey(key);
        Frames(1);
    }
    // Reads the panel's own active flag. The path must exist, as the result of the lookup is used
    // unchecked.
    bool PanelOpen() { return runtime.FindByPath(kPanel)->ActiveSelf(); }
    // Gives null both when the path finds no object and when the object lacks the component, so
    // callers assert the result before use.
    template <typename T>
    T* Widget(const std::string& path) {
        platform::SceneObject* o = runtime.FindByPath(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    RadioController* radio = nullptr;
};

TEST_F(RadioPanelTest, TheHudButtonOpensThePanelAndOkClosesItByTapKeyOrPad) {
    struct Case {
        const char* what;
        const char* openKey;   // empty: a tap on the HUD button
        const char* closeKey;  // empty: a tap on OK
    };
    const Case cases[] = {
        {"tap", "", ""},
        {"keyboard", "R", "Return"},
        {"keyboard back", "R", "Escape"},
        {"gamepad", "GamepadX", "GamepadA"},
        {"gamepad back", "GamepadX", "GamepadB"},
    };
    for (const Case& c : cases) {
        // The cases share one scene, so each must leave the panel closed for the next.
        ASSERT_FALSE(PanelOpen()) << c.what;
        if (*c.openKey) {
            Press(c.openKey);
        } else {
            ASSERT_TRUE(Click(kButton));
            Frames(1);
        }
        EXPECT_TRUE(PanelOpen()) << c.what;
        EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << c.what;
        if (*c.closeKey) {
            Press(c.closeKey);
        } else {
            ASSERT_TRUE(Click(InCard("ButtonOk")));
            Frames(1);
        }
        EXPECT_FALSE(PanelOpen()) << c.what;
        // Closing returns the clock to the game's default scale, so the test compares with that
        // constant and not with 1.
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), Constants::DEFAUL_TIME_SCALE) << c.what;
    }
}

TEST_F(RadioPanelTest, TheSwitchAndTheSliderAnswerTapsAndKeys) {
    ASSERT_TRUE(Click(kButton));
    Frames(1);
    auto* onOff = Widget<platform::Text>(InCard("RowRadio/TextRadioOnOff"));
    auto* volume = Widget<platform::Text>(InCard("RowVolume/TextVolume"));
    auto* slider = Widget<platform::Slider>(InCard("RowVolume/SliderVolume"));
    ASSERT_TRUE(onOff && volume && slider);
    EXPECT_EQ(onOff->text, "Radio on");
    // Nothing has been stored yet, so this is the default volume.
    EXPECT_EQ(volume->text, "Volume: 50%");

    ASSERT_TRUE(Click(InCard("RowRadio/ToggleRadioOnOff")));
    Frames(1);
    EXPECT_FALSE(RadioController::radioOn);
    EXPECT_EQ(onOff->text, "Radio off");
    // The key flips the same switch the tap did, so the radio comes back on.
    Press("T");
    EXPECT_TRUE(RadioController::radioOn);
    EXPECT_EQ(onOff->text, "Radio on");

    // One press moves the slider by 10: 50 becomes 60, then the pad and the keyboard each take 10
    // off, which leaves 40.
    Press("Right");
    EXPECT_FLOAT_EQ(slider->value, 60);
    EXPECT_EQ(volume->text, "Volume: 60%");
    EXPECT_FLOAT_EQ(store.GetFloat(Constants::KEY_RADIO_VOLUME), 60);
    Press("GamepadDpadLeft");
    Press("Left");
    EXPECT_FLOAT_EQ(store.GetFloat(Constants::KEY_RADIO_VOLUME), 40);
}

TEST_F(RadioPanelTest, TheLinkButtonsOpenTheMusiciansPages) {
    struct Case {
        const char* button;
        const std::string& address;
        const char* event;
    };
    const Case cases[] = {
        {"ButtonZorvane", RadioController::zorvaneSiteAddress, nullptr},
        {"ButtonSpotify", RadioController::spotifyAlbumAddress, "Spotify"},
        {"ButtonItunes", RadioController::itunesArtistAddress, "iTunes"},
        {"ButtonGooglePlay", RadioController::googlePlaySearchAddress, "Google Play"},
    };
    ASSERT_TRUE(Click(kButton));
    Frames(1);
    for (const Case& c : cases) {
        // Cleared for each button, so the count below belongs to this click alone.
        platform::Analytics::Reset();
        ASSERT_TRUE(Click(InCard(std::string("Links/") + c.button))) << c.button;
        Frames(1);
        EXPECT_EQ(platform::SystemBrowser::LastOpened(), c.address) << c.button;
        const auto events = platform::Analytics::Events();
        EXPECT_EQ(events.size(), c.event ? 1u : 0u) << c.button;
        // A failed EXPECT does not stop the test, so the list is checked again before its first
        // entry is read.
        if (c.event && !events.empty()) {
            EXPECT_EQ(events[0]["event"], c.event);
        }
    }
}

TEST_F(RadioPanelTest, EachClipTheContentLacksIsLoggedOnceAndTheRestPlay) {
    int missing = 0;
    // The English lists keep every clip the prefab names, while listOfSongs and listOfLocutions
    // hold just those that can play.
    for (const auto* list : {&radio->listOfLocutionsEn, &radio->listOfSongsEn}) {
        EXPECT_FALSE(list->empty());
        for (const std::string& clip : *list) {
            if (!platform::Resources::Resolve(clip)) ++missing;
        }
    }
    int logged = 0;
    for (const platform::LogLine& line : platform::Log::Lines()) {
        if (line.text.find("radio: clip") != std::string::npos) ++logged;
    }
    EXPECT_EQ(logged, missing);
    // With 7 clips named and 2 of them absent, 5 must remain. If none is absent, the totals are
    // equal and nothing may be logged.
    EXPECT_EQ(radio->listOfSongs.size() + radio->listOfLocutions.size(),
              radio->listOfSongsEn.size() + radio->listOfLocutionsEn.size() - missing);
    // The prefab names as many Portuguese announcer clips as English ones, whether or not the
    // files exist.
    EXPECT_EQ(radio->listOfLocutionsPt.size(), radio->listOfLocutionsEn.size());
}

}  // namespace
}  // namespace game::test
