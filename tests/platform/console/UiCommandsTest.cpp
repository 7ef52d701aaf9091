// The console's click, toggle and slider go through hit-testing and the widgets' rules.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/console/Console.h"
#include "platform/console/UiCommands.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace platform::test {
namespace {

// Lets scripts click, toggle and slide widgets and checks that they act only where a player's
// finger could. The fixture lays out two canvases, one sorted above the other, with a button
// covering another, a locked button, a toggle and a slider. Click listeners raise counters, so a
// test can tell which button really took a tap. Scripts go through Run, whose status and output
// show whether the console accepted the command and whether the tap arrived.
class UiCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::State().screenWidth = 1280;
        Device::State().screenHeight = 720;
        runtime.NewScene("Ui");
        UiSystem::Of(runtime);
        AddUiCommands(console);
        // The higher sorting order puts Front above Back, so a tap where both have a button goes
        // to the one on Front.
        SceneObject& back = MakeCanvas("Back", 0);
        SceneObject& front = MakeCanvas("Front", 5);
        MakeButton("Buy", back, {0, 0}).onClick.AddListener([this] { ++buys; });
        MakeButton("Covered", back, {300, 0}).onClick.AddListener([this] { ++covered; });
        // Same place and size as Covered, so it hides that button completely. The other widgets
        // are 160 by 60 and at least 200 apart, so none of them overlap.
        MakeButton("Cover", front, {300, 0}).onClick.AddListener([this] { ++covers; });
        platform::Button& locked = MakeButton("Locked", back, {-300, 0});
        locked.interactable = false;
        // Raises the same counter as Buy, so a click that got through to the locked button would
        // show as buys being 2.
        locked.onClick.AddListener([this] { ++buys; });
        MakeRect("Radio", back, {0, 200}).AddComponent<Image>();
        runtime.FindByPath("/Back/Radio")->AddComponent<Toggle>();
        MakeRect("Volume", back, {0, -200}).AddComponent<Image>();
        runtime.FindByPath("/Back/Volume")->AddComponent<Slider>();
    }
    SceneObject& MakeCanvas(const std::string& name, int order) {
        SceneObject& o = runtime.CreateObject(name);
        o.AddComponent<platform::Canvas>().sortingOrder = order;
        return o;
    }
    SceneObject& MakeRect(const std::string& name, SceneObject& parent, Vec2 at) {
        SceneObject& o = parent.CreateChild(name);
        auto& r = o.AddComponent<RectTransform>();
        r.anchoredPosition = at;
        r.sizeDelta = {160, 60};
        return o;
    }
    platform::Button& MakeButton(const std::string& name, SceneObject& parent, Vec2 at) {
        SceneObject& o = MakeRect(name, parent, at);
        o.AddComponent<Image>();
        return o.AddComponent<platform::Button>();
    }
    int Run(const std::string& script) {
        std::istringstream in(script);
        out.str("");
        return console.RunScript(in, "ui.txt", out);
    }

    Runtime runtime;
    HeadlessBackend backend{runtime};
    // Commands that need time to pass run frames of the headless backend through this callback.
    Console console{runtime, ConsoleHost{[this] { backend.RunFrame(); }}};
    std::ostringstream out;
    int buys = 0, covered = 0, covers = 0;
};

TEST_F(UiCommandsTest, ClicksReachOnlyWhatAFingerWouldReach) {
    // A tap that misses its target is reported in the output but does not fail the script, so the
    // status stays 0 although two of the three clicks have no effect on their button.
    EXPECT_EQ(Run("frames 1\nclick /Back/Buy\nclick /Back/Covered\nclick /Back/Locked\n"), 0)
        << out.str();
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(covered, 0) << "a covered button does not get the click";
    EXPECT_EQ(covers, 1) << "the cover took it";
    EXPECT_NE(out.str().find("click /Back/Covered: the tap did not reach it"), std::string::npos);
    // An object that does not exist is a script error, unlike a tap that something else took.
    EXPECT_EQ(Run("click /Nowhere\n"), 2);
}

TEST_F(UiCommandsTest, TogglesAndSlidersTakePlayerValues) {
    // The slider is given 7 but ends at 1, the top of its range: the value goes through the
    // widget's own limits and is not written straight into the field.
    EXPECT_EQ(Run("toggle /Back/Radio on\nexpect /Back/Radio#Toggle.isOn == true\n"
                  "slider /Back/Volume 0.25\nexpect /Back/Volume#Slider.value ~= 0.25\n"
                  "slider /Back/Volume 7\nexpect /Back/Volume#Slider.value == 1\n"),
              0)
        << out.str();
    // Buy is a button without a Toggle component, so the command has nothing to switch and ends
    // with status 2.
    EXPECT_EQ(Run("toggle /Back/Buy on\n"), 2);
}

}  // namespace
}  // namespace platform::test
