// A small garage for the workshop tests: seven tiny trucks with two paints spread over several
// renderers and four decal projectors each, the camera on its pivot, the paint buttons and
// sliders, the three menu panels, the job list and the controller, on the game's own
// content (dialog template, fader, language files) in English.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/VehicleType.h"
#include "game/workshop/ColorComposerController.h"
#include "game/workshop/PanelSelectMission.h"
#include "game/workshop/WorkshopController.h"
#include "game/workshop/WorkshopMenuController.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace game::test {

class WorkshopFixture : public ::testing::Test {
protected:
    static constexpr platform::Color kPaint01{0.8f, 0.1f, 0.1f, 1};
    static constexpr platform::Color kPaint02{0.2f, 0.3f, 0.9f, 1};

    WorkshopFixture();
    ~WorkshopFixture() override;

    // The garage with `selected` as the profile's truck, started by one frame.
    void Open(VehicleType selected);
    void Open(int selectedValue);
    void Frames(int count);
    // The materials named `name` on every renderer of truck `index`, in renderer order.
    std::vector<platform::Color> Paints(int index, const std::string& name) const;
    platform::Color Paint(int index, const std::string& name) const {
        return Paints(index, name).front();
    }
    platform::SceneObject& Truck(int index) const {
        return *workshop->listOfTruckPaint[index].truck;
    }
    // Moves a slider as a player would, its events included.
    void Slide(platform::Slider& slider, float value);
    void Pointer(platform::PointerPhase phase, platform::Vec2 at, int id = 0);

    platform::MemorySettingsStore store;
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    platform::UiSystem& ui = platform::UiSystem::Of(runtime);

    WorkshopController* workshop = nullptr;
    WorkshopMenuController* menu = nullptr;
    ColorComposerController* composer = nullptr;
    PanelSelectMission* jobs = nullptr;
    platform::Camera* camera = nullptr;
    platform::SceneObject* pivot = nullptr;
    platform::Slider* red = nullptr;
    platform::Slider* green = nullptr;
    platform::Slider* blue = nullptr;
    platform::Slider* zoom = nullptr;
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* badge = nullptr;
    // Runs once the garage is built, before its first frame.
    std::function<void()> beforeStart;

private:
    platform::SceneObject& MakeTruck(int index);
    platform::Slider& MakeSlider(const std::string& name, platform::SceneObject& parent, float min,
                                 float max);
};

}  // namespace game::test
