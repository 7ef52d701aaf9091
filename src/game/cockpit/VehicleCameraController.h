// The camera rig of the driving scene: shows the player's truck from one of eight views,
// each set up from the truck's CameraSpecs and moved after every frame's updates.
#pragma once

#include <string>
#include <vector>

#include "CameraChopperFollowSettings.h"
#include "CameraInfo.h"
#include "CameraOrbitSettings.h"
#include "CameraSmoothFollowSettings.h"
#include "game/core/VehicleCameraType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Camera;
class Slider;
class VehicleController;
}  // namespace platform

namespace game {

class CameraSpecs;

class VehicleCameraController : public platform::Behaviour {
public:
    static constexpr float kOrbitRadius = 20;
    static constexpr float kMinZoom = 5;
    static constexpr float kMaxZoom = 60;
    // Per km/h the chase camera moves back and up.
    static constexpr float kChaseDistancePerKmh = 0.075f;
    static constexpr float kChaseHeightPerKmh = 0.025f;

    std::vector<platform::Ref<platform::Camera>> listOfCameras;
    VehicleCameraType cameraType = VehicleCameraType::third_person;
    platform::Ref<platform::SceneObject> minimap;
    platform::Ref<platform::SceneObject> tachometer;
    platform::Ref<platform::SceneObject> orbitTouchArea;
    platform::Ref<platform::SceneObject> target;
    platform::Ref<platform::SceneObject> targetFixedPosition;
    std::string changeCameraKey = "C";
    CameraOrbitSettings orbitSettings;
    CameraSmoothFollowSettings smoothFollowSettings;
    CameraChopperFollowSettings chopperFollowSettings;
    platform::Ref<platform::Slider> sliderZoom;
    VehicleCameraType lastCameraType = VehicleCameraType::third_person;
    platform::Ref<platform::SceneObject> vehicle;
    platform::Ref<platform::SceneObject> trailer;
    platform::Ref<platform::SceneObject> fixedTarget;
    platform::Ref<platform::VehicleController> carControllerV3;

    platform::Vec3 m_smoothLastPos{0, 0, 0};
    platform::Vec3 m_smoothVelocity{0, 0, 0};
    float m_smoothTargetAngle = 0;  // degrees
    float m_orbitX = 0;             // yaw, degrees
    float m_orbitY = 0;             // pitch, degrees
    float m_orbitDistance = 0;
    // Drag input gathered since the last orbit step, and whether there was any.
    platform::Vec2 m_pendingLook{0, 0};
    bool m_hasPendingLook = false;

    // A non-null vehicle replaces the followed truck.
    void SetupCamera(platform::Ref<platform::SceneObject> newVehicle, VehicleCameraType view);
    // A non-null trailer is kept for good; its specs then serve the chase and side views.
    void SetupCamera(VehicleCameraType view, platform::Ref<platform::SceneObject> newTrailer);
    void RotateCameras();
    void ResetCamera();
    void SetupCameraTrailer();
    void OnSlideZoomValueChange(float value);
    // Look-axis amounts from a drag on the orbit area, used by the next orbit step in place of
    // the mouse's look axes.
    void AddLookInput(platform::Vec2 look);

    void OnEnable() override;
    void LateUpdate() override;

    // The view after this one, round from orbit to the cab.
    static VehicleCameraType NextView(VehicleCameraType view);

private:
    void SetupView(VehicleCameraType view);
    const CameraSpecs* VehicleSpecs() const;
    CameraInfo ChooseInfo(VehicleCameraType view) const;
    void DropChopperContainer();
    void SetFieldOfView(float degrees);
    void SetNearClip(float distance);
    float TruckSpeed();

    void FixedStep();
    void ChaseStep();
    void ChopperStep();
    void OrbitStep();
};

}  // namespace game
