// Start-up per device, the level toggles, the switches and the panel's pause.
#include "QualityController.h"

#include <algorithm>
#include <optional>

#include "game/core/Constants.h"
#include "game/ui/GamePause.h"
#include "platform/core/Device.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Terrain.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/VehicleInputSettings.h"

namespace game {

using platform::Prefs;
using platform::QualitySettings;

// Applies the stored graphics choices when the scene starts and again when a widget of the
// settings panel changes them. Start wires the panel and picks phone or desktop values; Apply then
// carries them to the camera, the terrains, the toggles and the lights. The preference store is
// the shared state: the handlers write to it, and terrain detail is computed from the level read
// back from it, so a level must be stored before the detail is refreshed. A level chosen by toggle
// ends in the quality event; at start only the desktop settings raise it.
platform::Ref<QualityController> QualityController::Instance;

// What differs between a phone or tablet and a desktop machine.
struct QualityController::DeviceSettings {
    float farClipPlane;
    float basemapDistance;
    std::optional<float> treeBillboardDistance;
    int firstRunLevel;
    bool firstRunStoresSwitches;
    bool announceLevel;
};

namespace {

// Switches the whole object that carries the light, so anything else on that object goes on or off
// with it.
void ShowOwner(const platform::Ref<platform::Light>& light, bool shown) {
    if (light) light->Owner().SetActive(shown);
}

}  // namespace

// A controller that wakes later takes the place of the earlier one.
void QualityController::Awake() { Instance = this; }

void QualityController::Start() {
    platform::VehicleInputSettings::controllerType = platform::VehicleControllerType::Mobile;
    // Decided once, before anything calls Terrains. A list whose entries have since gone still
    // counts as a list and yields no terrains, rather than turning into all of them.
    everyTerrain_ = arrayOfTerrains.empty();
    ConnectPanel();
    if (platform::Device::IsPhone()) {
        ApplyMobileSettings();
    } else {
        ApplyDesktopSettigns();
    }
}

void QualityController::ApplyMobileSettings() {
    Apply({.farClipPlane = 600,
           .basemapDistance = 500,
           .treeBillboardDistance = std::nullopt,
           .firstRunLevel = Constants::QUALITY_LEVEL_GOOD,
           .firstRunStoresSwitches = false,
           .announceLevel = false});
}

void QualityController::ApplyDesktopSettigns() {
    Apply({.farClipPlane = 2000,
           .basemapDistance = 2000,
           .treeBillboardDistance = 700.0f,
           .firstRunLevel = Constants::QUALITY_LEVEL_FANTASTIC,
           .firstRunStoresSwitches = true,
           .announceLevel = true});
}

// Works in a fixed order: view distances, first-run defaults, the level, then the two switches.
// The device only supplies defaults; after the first run the stored choices decide.
void QualityController::Apply(const DeviceSettings& settings) {
    if (platform::Camera* main = platform::Camera::Main()) {
        main->farClipPlane = settings.farClipPlane;
    }
    for (platform::Terrain* t : Terrains()) {
        t->basemapDistance = settings.basemapDistance;
        // Phones pass no billboard distance, so their terrains keep the one they already have.
        if (settings.treeBillboardDistance)
            t->treeBillboardDistance = *settings.treeBillboardDistance;
    }
    // The marker keeps later starts from overwriting the player's choices. Only the desktop writes
    // the switches here. A stored 0 reads as shadows off but vegetation on, because VEGETATION_ON
    // is 0.
    if (Prefs::GetInt(QUALITY_INITIATED) == 0) {
        Prefs::SetInt(QUALITY_INITIATED, 1);
        QualitySettings::SetQualityLevel(settings.firstRunLevel);
        Prefs::SetInt(CURRENT_QUALITY_LEVEL, settings.firstRunLevel);
        if (settings.firstRunStoresSwitches) {
            Prefs::SetInt(SHADOW_STATUS, SHADOW_ON);
            Prefs::SetInt(VEGETATION_STATUS, VEGETATION_ON);
        }
    }
    // Read back through the clamp, so a stored 7 becomes 3 and a stored -1 becomes 0 before the
    // value serves as a level and as a list index.
    const int level = StoredLevel();
    QualitySettings::SetQualityLevel(level);
    if (!listOfToggles.empty()) {
        // Quietly: the handlers would store and announce the level once per toggle.
        for (const auto& toggle : listOfToggles) {
            if (toggle) toggle->SetIsOn(false, false);
        }
        // The list may be shorter than the four levels or hold null entries. The level still
        // applies then, but no toggle shows it.
        if (level < static_cast<int>(listOfToggles.size()) && listOfToggles[level]) {
            listOfToggles[level]->SetIsOn(true, false);
        }
    }
    SetTerrainPixelError();

    const bool shadows = Prefs::GetInt(SHADOW_STATUS) == SHADOW_ON;
    if (toggleShadow) toggleShadow->SetIsOn(shadows, false);
    // Setting the toggle quietly runs no listener, so the handler is called by hand to switch the
    // lights. It also writes the same choice back to the store.
    OnToggleShadowClicked(shadows);
    const bool vegetation = Prefs::GetInt(VEGETATION_STATUS) == VEGETATION_ON;
    if (toggleVegetation) toggleVegetation->SetIsOn(vegetation, false);
    OnToggleVegetationClicked(vegetation);

    // Raised last, so that listeners find the level, the terrains and the switches already in
    // place.
    if (settings.announceLevel) NotifyQuanlityChange();
}

int QualityController::StoredLevel() {
    return std::clamp(Prefs::GetInt(CURRENT_QUALITY_LEVEL), Constants::QUALITY_LEVEL_SIMPLE,
                      Constants::QUALITY_LEVEL_FANTASTIC);
}

void QualityController::SetTerrainPixelError() {
    // Level 0 gives an error of 90, level 1 gives 60, level 2 gives 30 and level 3 gives 0. The
    // clamp in StoredLevel is what keeps the result from going negative.
    const float pixelError = 90.0f - 30.0f * static_cast<float>(StoredLevel());
    for (platform::Terrain* t : Terrains()) t->heightmapPixelError = pixelError;
}

void QualityController::OnToggleSimpleClicked() { OnLevelToggle(Constants::QUALITY_LEVEL_SIMPLE); }
void QualityController::OnToggleGoodClicked() { OnLevelToggle(Constants::QUALITY_LEVEL_GOOD); }
void QualityController::OnToggleBeautifulClicked() {
    OnLevelToggle(Constants::QUALITY_LEVEL_BEAUTIFUL);
}
void QualityController::OnToggleFantasticClicked() {
    OnLevelToggle(Constants::QUALITY_LEVEL_FANTASTIC);
}

// A group reports the toggle it switched off too; only the one switched on counts.
void QualityController::OnLevelToggle(int level) {
    if (level >= static_cast<int>(listOfToggles.size())) return;
    platform::Toggle* toggle = listOfToggles[level].Get();
    if (!toggle || !toggle->isOn) return;
    QualitySettings::SetQualityLevel(level);
    // Must come before SetTerrainPixelError, which takes the level from the store. The other way
    // round, a change from level 0 to 3 would leave the error at 90.
    Prefs::SetInt(CURRENT_QUALITY_LEVEL, level);
    SetTerrainPixelError();
    NotifyQuanlityChange();
}

void QualityController::OnToggleShadowClicked(bool value) {
    // The two lights stand in for each other, so they are swapped only when both exist; with just
    // one, hiding it could leave the scene without either. The choice is stored in any case.
    if (directionalLightShadow && directionalLightNoShadow) {
        ShowOwner(directionalLightShadow, value);
        ShowOwner(directionalLightNoShadow, !value);
    }
    Prefs::SetInt(SHADOW_STATUS, value ? SHADOW_ON : SHADOW_OFF);
}

void QualityController::OnToggleVegetationClicked(bool value) {
    for (platform::Terrain* t : Terrains()) t->drawTreesAndFoliage = value;
    // The stored numbers run opposite to the shadow ones: on is 0 and off is 1. Go through the
    // constants and do not store the bool itself.
    Prefs::SetInt(VEGETATION_STATUS, value ? VEGETATION_ON : VEGETATION_OFF);
}

void QualityController::NotifyQuanlityChange() {
    if (onQualityChange.HasSubscribers()) onQualityChange.Raise();
}

void QualityController::OnButtonSettingsClicked() {
    if (panelSettings) panelSettings->SetActive(true);
    // The game pauses even when no panel is set, and closing resumes it in the same way.
    GamePause::Pause();
}

void QualityController::OnButtonCloseSettingsClicked() {
    if (panelSettings) panelSettings->SetActive(false);
    GamePause::Resume();
}

// The panel sits in the scene controller's prefab, which cannot name this object, so the
// controller listens to its widgets itself.
void QualityController::ConnectPanel() {
    // Each listener holds this reference and checks it before calling, because the widgets belong
    // to another object and may outlive the controller. Every call of ConnectPanel adds a fresh
    // set of listeners, so it belongs in Start alone.
    const platform::Ref<QualityController> self(this);
    auto call = [self](void (QualityController::*handler)()) {
        return [self, handler]() {
            if (QualityController* c = self.Get()) (c->*handler)();
        };
    };
    // The order must match listOfToggles, where the index is the level; swapping two entries would
    // tie a toggle to the wrong level.
    constexpr void (QualityController::*kLevelHandlers[])() = {
        &QualityController::OnToggleSimpleClicked, &QualityController::OnToggleGoodClicked,
        &QualityController::OnToggleBeautifulClicked, &QualityController::OnToggleFantasticClicked};
    for (std::size_t i = 0; i < listOfToggles.size() && i < std::size(kLevelHandlers); ++i) {
        if (platform::Toggle* t = listOfToggles[i].Get()) {
            // The reported bool is dropped, since OnLevelToggle looks at the toggle's own isOn.
            t->onValueChanged.AddListener([run = call(kLevelHandlers[i])](bool) { run(); });
        }
    }
    if (platform::Toggle* t = toggleShadow.Get()) {
        t->onValueChanged.AddListener([self](bool on) {
            if (QualityController* c = self.Get()) c->OnToggleShadowClicked(on);
        });
    }
    if (platform::Toggle* t = toggleVegetation.Get()) {
        t->onValueChanged.AddListener([self](bool on) {
            if (QualityController* c = self.Get()) c->OnToggleVegetationClicked(on);
        });
    }
    if (platform::Button* b = buttonSettings.Get()) {
        b->onClick.AddListener(call(&QualityController::OnButtonSettingsClicked));
    }
    if (platform::Button* b = buttonCloseSettings.Get()) {
        b->onClick.AddListener(call(&QualityController::OnButtonCloseSettingsClicked));
    }
}

// Gathers the terrains afresh on each call. The pointers are raw, so use them at once and do not
// keep them. Before Start has run the flag is still false, and an empty list then yields nothing.
std::vector<platform::Terrain*> QualityController::Terrains() const {
    // Without a list, every terrain there is when a setting changes: the city's streamed
    // blocks come and go with terrains of their own.
    if (everyTerrain_) {
        platform::Runtime* rt = platform::Runtime::Current();
        return rt ? rt->FindObjectsOfType<platform::Terrain>() : std::vector<platform::Terrain*>{};
    }
    std::vector<platform::Terrain*> out;
    for (const auto& t : arrayOfTerrains) {
        if (t) out.push_back(t.Get());
    }
    return out;
}

// The registered names are strings of their own, so renaming a member in C++ does not rename its
// entry here.
LONGHAUL_REGISTER_TYPE(QualityController) {
    using Q = QualityController;
    type.Base<platform::Behaviour>()
        .Field("panelSettings", &Q::panelSettings)
        .Field("listOfToggles", &Q::listOfToggles)
        .Field("toggleShadow", &Q::toggleShadow)
        .Field("toggleVegetation", &Q::toggleVegetation)
        .Field("buttonSettings", &Q::buttonSettings)
        .Field("buttonCloseSettings", &Q::buttonCloseSettings)
        .Field("directionalLightShadow", &Q::directionalLightShadow)
        .Field("directionalLightNoShadow", &Q::directionalLightNoShadow)
        .Field("arrayOfTerrains", &Q::arrayOfTerrains)
        .Static("Instance", &Q::Instance)
        .StaticOperation("StoredLevel", &Q::StoredLevel)
        .Operation("ApplyMobileSettings", &Q::ApplyMobileSettings)
        .Operation("ApplyDesktopSettigns", &Q::ApplyDesktopSettigns)
        .Operation("SetTerrainPixelError", &Q::SetTerrainPixelError)
        .Operation("OnToggleSimpleClicked", &Q::OnToggleSimpleClicked)
        .Operation("OnToggleGoodClicked", &Q::OnToggleGoodClicked)
        .Operation("OnToggleBeautifulClicked", &Q::OnToggleBeautifulClicked)
        .Operation("OnToggleFantasticClicked", &Q::OnToggleFantasticClicked)
        .Operation("OnToggleShadowClicked", &Q::OnToggleShadowClicked)
        .Operation("OnToggleVegetationClicked", &Q::OnToggleVegetationClicked)
        .Operation("NotifyQuanlityChange", &Q::NotifyQuanlityChange)
        .Operation("OnButtonSettingsClicked", &Q::OnButtonSettingsClicked)
        .Operation("OnButtonCloseSettingsClicked", &Q::OnButtonCloseSettingsClicked);
}

}  // namespace game
