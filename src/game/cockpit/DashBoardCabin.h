// The cabin side of one truck: the 3D needles and gear text of its dashboard, the turn signals
// and hazard flashers on the HUD, in the cabin and outside, the stalk, and the brake and
// reversing lights. It finds the HUD controls by name, so one HUD serves every truck.
#pragma once

#include <optional>
#include <string>

#include "SignalSide.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MaterialGroup.h"

namespace platform {
class AudioSource;
class Image;
class RectTransform;
class SceneObject;
class TextMesh;
class VehicleController;
}  // namespace platform

namespace game {

class DashBoardCabin : public platform::Behaviour {
public:
    enum class DirectionalLightStatus { none = 0, left = 1, right = 2 };

    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr float kStalkDegrees = 15.0f;
    static constexpr float kBrakeLightInput = 0.1f;

    // HUD names the controls are found by.
    static constexpr const char* kPivotDirectionalLightKey = "PivotDirectionalLightKey";
    static constexpr const char* kButtonDirectionalLightLeft = "ButtonDirectionalLightLeft";
    static constexpr const char* kButtonDirectionalLightRight = "ButtonDirectionalLightRight";
    static constexpr const char* kImageDirectionalLightLeft = "ImageDirectionalLightLeft";
    static constexpr const char* kImageDirectionalLightRight = "ImageDirectionalLightRight";
    static constexpr const char* kSteeringWheelController = "SteeringWheelController";
    static constexpr const char* kDirectionalLightStick = "DirectionalLightStick";
    static constexpr const char* kButtonHazardLights = "ButtonHazardLights";
    static constexpr const char* kImageHazardLights = "ImageHazardLights";

    platform::Ref<platform::RectTransform> pivotDirectionalLightKey;
    platform::Ref<platform::SceneObject> buttonDirectionalLightLeft;
    platform::Ref<platform::SceneObject> buttonDirectionalLightRight;
    platform::Ref<platform::Image> imageDirectionalLightLeft;
    platform::Ref<platform::Image> imageDirectionalLightRight;
    platform::Ref<platform::SceneObject> brakeLight;
    platform::Ref<platform::SceneObject> reverseLight;
    // Material names, looked up under the truck each time it becomes active.
    std::string materialReverseLight;
    platform::Ref<platform::SceneObject> flashLightLeft;
    std::string materialDirectionalLightLeft;
    platform::Ref<platform::SceneObject> flashLightRight;
    std::string materialDirectionalLightRight;
    std::string externalDirectionalLightLeft;
    std::string externalDirectionalLightRight;
    platform::Ref<platform::Image> imageSteeringWheel;
    std::string spriteSteeringWheel;
    platform::Ref<platform::Image> imageDirectionalLightStick;
    std::string spriteDirectionalLightStick;
    static inline float speedoMeterVelo = 0.0f;  // km/h
    platform::Ref<platform::SceneObject> tachoMeterNeedle;
    float tachoMeterNeedleAngle = 0.0f;     // degrees at 0 rpm
    float maxTachometerNeedleAngle = 0.0f;  // a lower stop, despite the name
    float actualtachoMeterNeedleAngle = 0.0f;
    platform::Ref<platform::SceneObject> speedoMeterNeedle;
    float speedoMeterNeedleAngle = 0.0f;  // degrees at 0 km/h
    float maxSpeedometerAngle = 0.0f;     // a lower stop, despite the name
    float actualspeedoMeterNeedleAngle = 0.0f;
    float speedoMeterFactor = 0.0f;  // degrees per km/h
    platform::Ref<platform::TextMesh> textGearPosition;
    bool alerIsOn = false;  // hazard flashers
    DirectionalLightStatus directionalLightStatus = DirectionalLightStatus::none;
    platform::Ref<platform::VehicleController> carControllerV3;
    // The HUD's hazard button and its lamp, found by name like the signal buttons.
    platform::Ref<platform::SceneObject> buttonHazardLights;
    platform::Ref<platform::Image> imageHazardLights;
    // The blinker's tick, on the truck.
    platform::Ref<platform::AudioSource> audioIndicatorClick;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void SetupControls();
    void OnButtonDirectionalLightLeftClicked();
    void OnButtonDirectionalLightRightClicked();
    void OnButtonHazardLightsClicked();
    void AnimateDirectionalLight();
    void AnimateAlertLight();

private:
    void PressSignal(DirectionalLightStatus side, float stalkDegrees);
    void Toggle(SignalSide& side);
    void StartHazards(bool firstStepNow);
    void ShowReverse(bool reversing);
    void AttachButtons();
    void Click() const;

    std::optional<SignalSide> left_;
    std::optional<SignalSide> right_;
    std::optional<platform::MaterialGroup> reverseGlass_;
};

}  // namespace game
