// The quality scene's set-up, and the global state it puts back.
#include "QualityScene.h"

#include "platform/audio/AudioSettings.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/ToggleGroup.h"

namespace game::test {

using platform::SceneObject;

// Builds the objects a quality controller works on and hands tests raw pointers to them, all owned
// by the runtime. Device state, time scale, quality level, audio volume and the controller's
// Instance outlive one scene, so the destructor puts back the saved device state and gives the
// others fixed values. A test constructs the scene, calls AddController, then drives it with Frame
// and TapLevel.
QualityScene::QualityScene() : savedDevice_(platform::Device::State()) {
    runtime = std::make_unique<platform::Runtime>(
        platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"});
    runtime->SetSettings(&store);
    runtime->NewScene("Quality");
    platform::Time::SetTimeScale(1);
    platform::QualitySettings::SetQualityLevel(3);
    QualityController::Instance = nullptr;

    SceneObject& camera = runtime->CreateObject("Main Camera");
    camera.tag = "MainCamera";
    mainCamera = &camera.AddComponent<platform::Camera>();
    for (std::size_t i = 0; i < terrains.size(); ++i) {
        terrains[i] =
            &runtime->CreateObject("Terrain" + std::to_string(i)).AddComponent<platform::Terrain>();
    }
    sun = &runtime->CreateObject("Sun").AddComponent<platform::Light>();
    sun->shadows = platform::LightShadows::Hard;
    sunNoShadow = &runtime->CreateObject("SunNoShadow").AddComponent<platform::Light>();

    panel = &runtime->CreateObject("PanelSettings");
    auto& group = panel->CreateChild("Levels").AddComponent<platform::ToggleGroup>();
    for (std::size_t i = 0; i < levelToggles.size(); ++i) {
        SceneObject& o = panel->CreateChild("ToggleLevel" + std::to_string(i));
        levelToggles[i] = &o.AddComponent<platform::Toggle>();
        // Only ToggleLevel0 starts on, and it is set before the toggle joins the group.
        levelToggles[i]->isOn = i == 0;
        levelToggles[i]->group = &group;
    }
    toggleShadow = &panel->CreateChild("ToggleShadows").AddComponent<platform::Toggle>();
    toggleVegetation = &panel->CreateChild("ToggleVegetation").AddComponent<platform::Toggle>();
    buttonClose = &panel->CreateChild("ButtonClose").AddComponent<platform::Button>();
    // Closed only after its children are built; TapLevel opens it again.
    panel->SetActive(false);
    buttonSettings = &runtime->CreateObject("ButtonSettings").AddComponent<platform::Button>();
}

QualityScene::~QualityScene() {
    // Without this the runtime would be destroyed after this body, and whatever its objects did to
    // the global state on their way out would outlast the resets below.
    runtime.reset();
    QualityController::Instance = nullptr;
    platform::Device::State() = savedDevice_;
    platform::QualitySettings::SetQualityLevel(3);
    platform::Time::SetTimeScale(1);
    platform::AudioSettings::volume = 1;
}

QualityController& QualityScene::AddController() {
    auto& c = runtime->CreateObject("QualityController").AddComponent<QualityController>();
    c.panelSettings = panel;
    // The list follows the array's order, so entry 2 is ToggleLevel2, the toggle TapLevel(2) taps.
    for (platform::Toggle* t : levelToggles) c.listOfToggles.emplace_back(t);
    c.toggleShadow = toggleShadow;
    c.toggleVegetation = toggleVegetation;
    c.buttonSettings = buttonSettings;
    c.buttonCloseSettings = buttonClose;
    c.directionalLightShadow = sun;
    c.directionalLightNoShadow = sunNoShadow;
    return c;
}

void QualityScene::Frame(int count) {
    // Frame(60) passes one second of real time; a count of zero or less runs no frame.
    for (int i = 0; i < count; ++i) runtime->Tick(1.0 / 60.0);
}

bool QualityScene::TapLevel(int level) {
    // The toggles sit in the closed panel; a player opens it first.
    panel->SetActive(true);
    // The level must be 0 to 3, since the array index is unchecked. The panel stays open
    // afterwards.
    return levelToggles[level]->Tap();
}

}  // namespace game::test
