// The graphics settings of the driving scene: the four quality levels, the shadows and
// vegetation switches, the view distances of phones and desktops, the remembered choices and
// the settings panel that pauses the drive while it is open.
#pragma once

#include <string_view>
#include <vector>

#include "QualityEvent.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Light;
class SceneObject;
class Terrain;
class Toggle;
}  // namespace platform

namespace game {

class QualityController : public platform::Behaviour {
public:
    QualityEvent onQualityChange;  // after a level change

    static constexpr std::string_view QUALITY_INITIATED = "QUALITY_INITIATED";
    static constexpr int SHADOW_ON = 1;
    static constexpr int SHADOW_OFF = 0;
    static constexpr int VEGETATION_ON = 0;
    static constexpr int VEGETATION_OFF = 1;
    static constexpr std::string_view CURRENT_QUALITY_LEVEL = "CURRENT_QUALITY_LEVEL";
    static constexpr std::string_view SHADOW_STATUS = "SHADOW_STATUS";
    static constexpr std::string_view VEGETATION_STATUS = "VEGETATION_STATUS";

    platform::Ref<platform::SceneObject> panelSettings;
    // One per level, index = level; may be empty.
    std::vector<platform::Ref<platform::Toggle>> listOfToggles;
    platform::Ref<platform::Toggle> toggleShadow;
    platform::Ref<platform::Toggle> toggleVegetation;
    // The panel's open and close buttons (optional).
    platform::Ref<platform::Button> buttonSettings;
    platform::Ref<platform::Button> buttonCloseSettings;
    platform::Ref<platform::Light> directionalLightShadow;
    platform::Ref<platform::Light> directionalLightNoShadow;
    // Empty takes every terrain of the scene at start: the terrains live in other prefabs.
    std::vector<platform::Ref<platform::Terrain>> arrayOfTerrains;

    // The controller of the current driving scene.
    static platform::Ref<QualityController> Instance;

    void Awake() override;
    void Start() override;

    void ApplyMobileSettings();
    void ApplyDesktopSettigns();
    void SetTerrainPixelError();
    void OnToggleSimpleClicked();
    void OnToggleGoodClicked();
    void OnToggleBeautifulClicked();
    void OnToggleFantasticClicked();
    void OnToggleShadowClicked(bool value);
    void OnToggleVegetationClicked(bool value);
    void NotifyQuanlityChange();
    void OnButtonSettingsClicked();
    void OnButtonCloseSettingsClicked();

    // The stored level, 0..3 whatever the store holds.
    static int StoredLevel();

    bool WantsFrameHooks() const override { return false; }

private:
    struct DeviceSettings;
    void Apply(const DeviceSettings& settings);
    void OnLevelToggle(int level);
    void ConnectPanel();
    std::vector<platform::Terrain*> Terrains() const;

    bool everyTerrain_ = false;  // no list was given: the settings reach every terrain
};

}  // namespace game
