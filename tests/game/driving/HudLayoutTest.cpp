// The driving HUD as shipped, in windows of every common shape: in the cab and in the chase view
// every control and gauge on show stays on the screen and none covers another, and the
// full-screen panels cover the screen with their cards centred and whole.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "DrivingSceneFixture.h"
#include "game/cockpit/VehicleCameraController.h"
#include "platform/core/Device.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

// Measures the shipped HUD in windows of several shapes, with every rectangle reduced to an
// upright box in shared canvas units. A fixture sets the window size, loads the controller prefab
// and waits for the fade; the widget tests then repeat for each camera view and window, the panel
// tests for each window. Widgets on show must lie inside the screen box and clear of each other,
// and opened panels must fit with all their parts. The window size is global device state, so it
// is put back after each test.
struct Box {
    std::string name;
    platform::Vec2 min;
    platform::Vec2 max;
};

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct Window {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this through the namespace of Window, so it has to stay beside the type.
// Without it a failing case would print the raw bytes of the struct.
void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << "x" << window.height;
}

// The shapes run from 1.25 times as wide as high (1280x1024) to about 2.37 times (2560x1080);
// layouts tend to break at these two ends.
constexpr Window kWindows[] = {
    {"Hd16x9", 1280, 720},       {"FullHd16x9", 1920, 1080}, {"Phone20x9", 2400, 1080},
    {"Desktop21x9", 2560, 1080}, {"Tablet4x3", 1024, 768},   {"Desktop5x4", 1280, 1024},
};

// Paths below CanvasHud/PanelHud, and the minimap's own canvas.
constexpr const char* kWidgets[] = {
    "ButtonJobList",
    "ButtonStore",
    "ButtonWorkshop",
    "CameraFan/ButtonShowCameras",
    "ButtonRefuel",
    "PanelOverSpeedAlert",
    "DrivingControls/SteeringWheelController",
    "DrivingControls/ButtonHandbrake",
    "DrivingControls/ButtonBrake",
    "DrivingControls/ButtonGas",
    "DrivingControls/ButtonBoost",
    "DrivingControls/DashBoard",
    "FuelGauge",
    "SignalControls/ButtonDirectionalLightLeft",
    "SignalControls/ButtonHazardLights",
    "SignalControls/ButtonDirectionalLightRight",
    "SignalControls/PivotDirectionalLight",
    "Minimap/Minimap Canvas/Minimap Frame",
    "Minimap/Minimap Canvas/Minimap Frame/Distance Plate",
};

// Panels below CanvasHud that cover the whole screen while they are open.
constexpr const char* kFullScreenPanels[] = {"PanelJobList", "PanelJobCompleted",
                                             "PanelSpeedingTicket", "CanvasOutOfGas"};

Box BoundsOf(const platform::UiRect& rect, std::string name) {
    // The box starts inside out, with its minimum far above its maximum, so the first corner
    // replaces both. Taking the extremes of all corners also gives upright bounds for a turned or
    // mirrored rectangle.
    Box box{std::move(name), platform::Vec2(1e9f), platform::Vec2(-1e9f)};
    for (const platform::Vec2& corner : rect.Corners()) {
        box.min = glm::min(box.min, corner);
        box.max = glm::max(box.max, corner);
    }
    return box;
}

Box BoundsOf(const platform::SceneObject& object, std::string name) {
    return BoundsOf(platform::RectTransform::RectOf(object), std::move(name));
}

// The whole window, in the shared canvas units every rectangle reports in.
Box Screen() { return BoundsOf(platform::RectTransform::ScreenRect(), "screen"); }

// Two boxes overlap only if they do so on both axes. The comparisons are strict, so neighbours
// that share an edge pass: 0 to 100 beside 100 to 200 fails on 100 < 100.
bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Half a canvas unit of slack for the float arithmetic of the anchors.
bool Inside(const Box& inner, const Box& outer) {
    constexpr float kSlack = 0.5f;
    // With the screen starting at 0, an edge at -0.4 still counts as inside and one at -0.6 does
    // not.
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::string Describe(const Box& box) {
    return box.name + " [" + std::to_string(box.min.x) + " " + std::to_string(box.min.y) + " " +
           std::to_string(box.max.x) + " " + std::to_string(box.max.y) + "]";
}

// The driving scene's controller prefab in a window of the given size.
class HudWindowFixture : public DrivingSceneFixture {
protected:
    // The size is set before the prefab is loaded, so that the HUD is laid out for this window
    // from its first frame.
    void Open(const Window& window) {
        platform::DeviceState& device = platform::Device::State();
        device.screenWidth = window.width;
        device.screenHeight = window.height;
        root = runtime.Instantiate("Scenes/GameSceneController");
        ASSERT_NE(root, nullptr);
        Frames(1);
        ASSERT_TRUE(FadeToEnd());
    }

    void TearDown() override {
        // 1280x720 is written back because the tests that follow share the same device state.
        platform::Device::State().screenWidth = 1280;
        platform::Device::State().screenHeight = 720;
    }

    platform::SceneObject* Canvas(const std::string& path) const {
        return root->Find("CanvasHud/" + path);
    }
    platform::SceneObject* Hud(const std::string& path) const { return Canvas("PanelHud/" + path); }

    platform::SceneObject* root = nullptr;
};

class HudLayoutTest : public HudWindowFixture,
                      public ::testing::WithParamInterface<std::tuple<VehicleCameraType, Window>> {
protected:
    // The order matters: the two occasional widgets are switched on and the view is chosen first,
    // and only then does a frame run, so the boxes are measured after the layout has taken in all
    // of it.
    void SetUp() override {
        Open(std::get<1>(GetParam()));
        // The refuel button and the ticket alert come and go while driving: both on show.
        Hud("ButtonRefuel")->SetActive(true);
        Hud("PanelOverSpeedAlert")->SetActive(true);
        VehicleCameraController* rig = GameController::Instance->vehicleCameraController.Get();
        ASSERT_NE(rig, nullptr);
        rig->SetupCamera(nullptr, std::get<0>(GetParam()));
        Frames(1);
    }

    // The widgets on show, in canvas units.
    std::vector<Box> Shown() const {
        std::vector<Box> shown;
        for (const char* path : kWidgets) {
            const platform::SceneObject* widget = Hud(path);
            if (!widget) ADD_FAILURE() << "no widget " << path;
            // Asks for visibility through all parents, since a view may hide a whole group of
            // controls at once. Hidden widgets are left out, while a path that is missing
            // altogether is a failure.
            if (widget && widget->ActiveInHierarchy()) shown.push_back(BoundsOf(*widget, path));
        }
        return shown;
    }
};

TEST_P(HudLayoutTest, EveryWidgetStaysOnTheScreen) {
    const Box screen = Screen();
    for (const Box& box : Shown()) EXPECT_TRUE(Inside(box, screen)) << Describe(box);
}

TEST_P(HudLayoutTest, NoWidgetCoversAnother) {
    const std::vector<Box> shown = Shown();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 compares each pair once and no widget with itself, at most 171 pairs
        // for the 19 paths. The minimap's frame and its distance plate are such a pair too, so the
        // plate has to sit outside the frame although it is its child.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(Overlap(shown[i], shown[j]))
                << Describe(shown[i]) << " / " << Describe(shown[j]);
        }
    }
}

// Two views and six windows make twelve runs of each test, named like Cab_Hd16x9 or
// Chase_Tablet4x3.
INSTANTIATE_TEST_SUITE_P(ViewsAndWindows, HudLayoutTest,
                         ::testing::Combine(::testing::Values(VehicleCameraType::first_person,
                                                              VehicleCameraType::third_person),
                                            ::testing::ValuesIn(kWindows)),
                         [](const auto& testCase) {
                             const char* view =
                                 std::get<0>(testCase.param) == VehicleCameraType::first_person
                                     ? "Cab"
                                     : "Chase";
                             return std::string(view) + "_" + std::get<1>(testCase.param).name;
                         });

class HudPanelLayoutTest : public HudWindowFixture, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override { Open(GetParam()); }

    // Every drawn part of an open panel stays on the screen.
    void ExpectWhole(platform::SceneObject& panel, const std::string& name) {
        const Box screen = Screen();
        panel.SetActive(true);
        Frames(1);
        // Walks the panel's tree with a list of parts still to visit. A part that is switched off
        // is dropped with everything below it; one without a rectangle is not measured, but its
        // children still are.
        std::vector<platform::SceneObject*> parts{&panel};
        while (!parts.empty()) {
            platform::SceneObject* part = parts.back();
            parts.pop_back();
            if (!part->ActiveInHierarchy()) continue;
            if (part->GetComponent<platform::RectTransform>()) {
                const Box box = BoundsOf(*part, name + "/" + part->name);
                EXPECT_TRUE(Inside(box, screen)) << Describe(box);
            }
            for (const auto& child : part->Children()) parts.push_back(child.get());
        }
    }
};

TEST_P(HudPanelLayoutTest, FullScreenPanelsCoverTheScreenWithTheirCardsWhole) {
    const Box screen = Screen();
    for (const char* name : kFullScreenPanels) {
        platform::SceneObject* panel = Canvas(name);
        ASSERT_NE(panel, nullptr) << name;
        ExpectWhole(*panel, name);
        const Box box = BoundsOf(*panel, name);
        // The arguments are swapped on purpose: here the screen has to fit inside the panel.
        // Together with the check in ExpectWhole, the panel matches the screen to within half a
        // unit on every side.
        EXPECT_TRUE(Inside(screen, box))
            << "leaves part of the screen uncovered: " << Describe(box);
    }
}

TEST_P(HudPanelLayoutTest, ThePumpStaysWholeAndCentredAcross) {
    platform::SceneObject* pump = Canvas("PanelGasPump");
    ASSERT_NE(pump, nullptr);
    ExpectWhole(*pump, "PanelGasPump");
    const Box screen = Screen();
    const Box box = BoundsOf(*pump, "PanelGasPump");
    // Compares the midpoints of the two boxes, and only across; the pump may sit at any height as
    // long as it stays whole.
    EXPECT_NEAR((box.min.x + box.max.x) * 0.5f, (screen.min.x + screen.max.x) * 0.5f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Windows, HudPanelLayoutTest, ::testing::ValuesIn(kWindows),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
