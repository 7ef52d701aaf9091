// The driving HUD as shipped: in the cab and in the chase view every control and gauge on show
// stays on the screen, and none covers another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrivingSceneFixture.h"
#include "game/cockpit/VehicleCameraController.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

struct Box {
    std::string name;
    platform::Vec2 min;
    platform::Vec2 max;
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

Box BoundsOf(const platform::SceneObject& object, std::string name) {
    Box box{std::move(name), platform::Vec2(1e9f), platform::Vec2(-1e9f)};
    for (const platform::Vec2& corner : platform::RectTransform::RectOf(object).Corners()) {
        box.min = glm::min(box.min, corner);
        box.max = glm::max(box.max, corner);
    }
    return box;
}

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class HudLayoutTest : public DrivingSceneFixture,
                      public ::testing::WithParamInterface<VehicleCameraType> {
protected:
    void SetUp() override {
        root = runtime.Instantiate("Scenes/GameSceneController");
        ASSERT_NE(root, nullptr);
        Frames(1);
        ASSERT_TRUE(FadeToEnd());
        // The refuel button and the ticket alert come and go while driving: both on show.
        Hud("ButtonRefuel")->SetActive(true);
        Hud("PanelOverSpeedAlert")->SetActive(true);
        VehicleCameraController* rig = GameController::Instance->vehicleCameraController.Get();
        ASSERT_NE(rig, nullptr);
        rig->SetupCamera(nullptr, GetParam());
        Frames(1);
    }

    platform::SceneObject* Hud(const std::string& path) const {
        return root->Find("CanvasHud/PanelHud/" + path);
    }

    // The widgets on show, in canvas units.
    std::vector<Box> Shown() const {
        std::vector<Box> shown;
        for (const char* path : kWidgets) {
            const platform::SceneObject* widget = Hud(path);
            if (!widget) ADD_FAILURE() << "no widget " << path;
            if (widget && widget->ActiveInHierarchy()) shown.push_back(BoundsOf(*widget, path));
        }
        return shown;
    }

    platform::SceneObject* root = nullptr;
};

TEST_P(HudLayoutTest, EveryWidgetStaysOnTheScreen) {
    const Box screen = BoundsOf(*Hud(""), "screen");
    for (const Box& box : Shown()) {
        EXPECT_TRUE(box.min.x >= screen.min.x && box.min.y >= screen.min.y &&
                    box.max.x <= screen.max.x && box.max.y <= screen.max.y)
            << box.name << " [" << box.min.x << " " << box.min.y << " " << box.max.x << " "
            << box.max.y << "]";
    }
}

TEST_P(HudLayoutTest, NoWidgetCoversAnother) {
    const std::vector<Box> shown = Shown();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(Overlap(shown[i], shown[j])) << shown[i].name << " / " << shown[j].name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, HudLayoutTest,
                         ::testing::Values(VehicleCameraType::first_person,
                                           VehicleCameraType::third_person),
                         [](const auto& view) {
                             return view.param == VehicleCameraType::first_person ? "Cab" : "Chase";
                         });

}  // namespace
}  // namespace game
