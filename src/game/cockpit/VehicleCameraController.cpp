// View set-up and the per-frame steps of the camera rig: fixed mounts, chase, chopper, orbit.
#include "VehicleCameraController.h"

#include <algorithm>
#include <cmath>

#include "CameraSpecs.h"
#include "platform/core/Device.h"
#include "platform/core/Input.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

using platform::Quat;
using platform::Vec3;

namespace {

// Moves one camera rig through its views. SetupView makes the switch: it chooses the framing data
// and target, clears what the last view left behind and applies the new settings; LateUpdate then
// runs that view's step each frame. The chase smoothing is restarted at the end of every set-up
// that has a target. Drags handed to AddLookInput wait in a sum until the next orbit step uses
// them up.
constexpr char kCabinExternalLayer[] = "CabinExternal";
constexpr float kDegreesPerRadian = 57.29578f;
// A view added to the enum has to raise this, or NextView wraps round before reaching it.
constexpr int kViewCount = 8;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Euler angles come back in 0..360; pitch limits need the signed form.
float SignedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// Interpolates the shortest way round the circle.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the remainder is -340, made 20 by adding a full turn, so the way leads up
    // through 360 and not back through 180. The result is not wrapped: halfway gives 360.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * Clamp01(t);
}

void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Changes the main camera alone, not the ones in listOfCameras.
void ShowCabinLayer(bool shown) {
    platform::Camera* main = platform::Camera::Main();
    if (main) main->ShowLayer(platform::Layers::NameToLayer(kCabinExternalLayer), shown);
}

}  // namespace

void VehicleCameraController::SetupCamera(platform::Ref<platform::SceneObject> newVehicle,
                                          VehicleCameraType view) {
    // An empty reference keeps the current vehicle, so a caller can change just the view.
    if (newVehicle) vehicle = newVehicle;
    SetupView(view);
}

void VehicleCameraController::SetupCamera(VehicleCameraType view,
                                          platform::Ref<platform::SceneObject> newTrailer) {
    // Passing none keeps the current trailer; it does not clear it.
    if (newTrailer) trailer = newTrailer;
    SetupView(view);
}

void VehicleCameraController::RotateCameras() { SetupView(NextView(cameraType)); }

VehicleCameraType VehicleCameraController::NextView(VehicleCameraType view) {
    // View 7 gives 8 and wraps to 0; a negative stored value lands on 0 as well.
    const int next = static_cast<int>(view) + 1;
    return static_cast<VehicleCameraType>(next >= kViewCount || next < 0 ? 0 : next);
}

// Restarts the chase as if the target were already moving forward at 2 units per second, which
// gives the smoothing a heading before any real motion. Without the new last position, a change of
// target would look like one huge leap in a single frame and throw the velocity off.
void VehicleCameraController::ResetCamera() {
    if (!target) return;
    const platform::Transform& t = target->transform;
    m_smoothLastPos = t.Position();
    m_smoothVelocity = t.Forward() * 2.0f;
    m_smoothTargetAngle = t.EulerAngles().y;
}

// Reframes the chase view with the trailer distances held in the truck's own specs. Other views
// are left alone, and a later SetupView puts the plain distances back.
void VehicleCameraController::SetupCameraTrailer() {
    if (cameraType != VehicleCameraType::third_person) return;
    const CameraSpecs* specs = VehicleSpecs();
    const CameraInfo* info =
        specs ? specs->Info(static_cast<int>(VehicleCameraType::third_person)) : nullptr;
    // Declared outside the condition because info may point at it until the end of the method.
    const CameraInfo fallback;
    if (!info) info = &fallback;
    SetFieldOfView(info->fieldOfViewTrailer);
    smoothFollowSettings.distance = info->distanceTrailer;
    smoothFollowSettings.height = info->heightTrailer;
    ResetCamera();
}

void VehicleCameraController::OnSlideZoomValueChange(float value) { SetFieldOfView(value); }

// Several drags can arrive before one orbit step, so they add up. The flag is separate from the
// sum because drags that cancel to zero must still keep the mouse axes out of that step.
void VehicleCameraController::AddLookInput(platform::Vec2 look) {
    m_pendingLook += look;
    m_hasPendingLook = true;
}

// Takes the orbit angles from the rig's present rotation, so an orbit begins from there. A pitch
// read as 350 is stored as -10, the form the vertical limits are compared in.
void VehicleCameraController::OnEnable() {
    m_orbitDistance = orbitSettings.distance;
    const Vec3 euler = GetTransform().EulerAngles();
    m_orbitX = euler.y;
    m_orbitY = SignedAngle(euler.x);
    ResetCamera();
}

void VehicleCameraController::LateUpdate() {
    if (platform::Input::GetKeyDown(changeCameraKey)) cameraType = NextView(cameraType);
    // Catches a change from the key or from a write to the field, and also one made by SetupView,
    // which does not touch lastCameraType. A direct switch to another view is therefore set up a
    // second time on the next LateUpdate, so SetupView must stay repeatable.
    if (cameraType != lastCameraType) {
        lastCameraType = cameraType;
        SetupView(cameraType);
    }
    switch (cameraType) {
        case VehicleCameraType::third_person: ChaseStep(); break;
        case VehicleCameraType::chopper: ChopperStep(); break;
        case VehicleCameraType::orbit: OrbitStep(); break;
        default: FixedStep(); break;
    }
}

const CameraSpecs* VehicleCameraController::VehicleSpecs() const {
    return vehicle ? vehicle->GetComponent<CameraSpecs>() : nullptr;
}

CameraInfo VehicleCameraController::ChooseInfo(VehicleCameraType view) const {
    const int index = static_cast<int>(view);
    const CameraSpecs* specs = VehicleSpecs();
    int entry = index;
    // With a trailer attached, views 1 to 3 use the trailer's specs, whose entries start at 0:
    // view 2 reads entry 1. If the trailer has no specs the result is a default CameraInfo, not
    // the truck's.
    if (trailer && index >= 1 && index <= 3) {
        specs = trailer->GetComponent<CameraSpecs>();
        entry = index - 1;
    }
    const CameraInfo* info = specs ? specs->Info(entry) : nullptr;
    return info ? *info : CameraInfo{};
}

void VehicleCameraController::DropChopperContainer() {
    platform::SceneObject& rig = Owner();
    // The rig has to leave its parent before the container is destroyed, or it would still be the
    // child of an object on its way out.
    if (rig.Parent()) rig.SetParent(nullptr, true);
    // A container is never reused: the next chopper view makes its own.
    platform::Runtime* runtime = platform::Runtime::Current();
    if (chopperFollowSettings.cameraContainer && runtime) {
        runtime->Destroy(*chopperFollowSettings.cameraContainer);
    }
    chopperFollowSettings.cameraContainer = nullptr;
}

void VehicleCameraController::SetupView(VehicleCameraType view) {
    cameraType = view;
    const CameraInfo info = ChooseInfo(view);
    target = info.target;
    SetFieldOfView(info.fieldOfView);

    // From here to the switch everything goes back to a common outside-view state, so a view
    // changes only what it needs and no view has to undo another. The order matters: done after
    // the switch, this would wipe out the new view's settings.
    DropChopperContainer();
    SetActive(orbitTouchArea, false);

    // The cabin models belong to the truck even when a trailer serves the view.
    const CameraSpecs* specs = VehicleSpecs();
    platform::Ref<platform::SceneObject> cabinExternal = specs ? specs->cabinExternal : nullptr;
    platform::Ref<platform::SceneObject> cabinInternal = specs ? specs->cabinInternal : nullptr;
    SetActive(cabinExternal, true);
    SetActive(cabinInternal, false);
    SetActive(tachometer, true);
    SetActive(minimap, true);

    SetNearClip(1.0f);
    ShowCabinLayer(true);

    switch (view) {
        case VehicleCameraType::first_person:
            SetNearClip(0.3f);
            // Seen from inside, the outer shell would block the windscreen.
            if (cabinExternal) ShowCabinLayer(false);
            // The dials and map give way only when there is an interior model to show; a truck
            // without one keeps them.
            if (cabinInternal) {
                cabinInternal->SetActive(true);
                SetActive(minimap, false);
                SetActive(tachometer, false);
            }
            // A targetFixedPosition, when set, takes the place of the view's own mount.
            fixedTarget = targetFixedPosition ? targetFixedPosition : target;
            if (fixedTarget) GetTransform().SetRotation(fixedTarget->transform.Rotation());
            break;
        case VehicleCameraType::third_person:
            smoothFollowSettings.distance = info.distance;
            smoothFollowSettings.height = info.height;
            smoothFollowSettings.rotationDamping = info.rotationDamping;
            break;
        case VehicleCameraType::left_side:
        case VehicleCameraType::right_side:
        case VehicleCameraType::roof:
        case VehicleCameraType::top:
            fixedTarget = targetFixedPosition ? targetFixedPosition : target;
            break;
        case VehicleCameraType::chopper:
            // Without a runtime or a target no container is made, and ChopperStep then does
            // nothing.
            if (platform::Runtime* runtime = platform::Runtime::Current(); runtime && target) {
                platform::SceneObject& container = runtime->CreateObject(target->name + " Chopper");
                container.transform.SetPositionAndRotation(target->transform.Position(),
                                                           platform::QuatIdentity());
                chopperFollowSettings.cameraContainer = &container;
                Owner().SetParent(&container, true);
                // Sitting on the container's origin, the rig is carried by the container's
                // position while LookAt turns the rig itself.
                GetTransform().localPosition = Vec3(0, 0, 0);
                const Vec3 truck = vehicle ? vehicle->transform.Position() : Vec3(0, 0, 0);
                // Kept in world axes, so the viewpoint travels with the truck but does not swing
                // round when it turns: a mount 20 above and 10 south stays 10 south.
                chopperFollowSettings.positionVariation = container.transform.Position() - truck;
            }
            break;
        case VehicleCameraType::orbit:
            // Replaces the field of view set from the framing data above; without a slider that
            // one stays.
            if (sliderZoom) SetFieldOfView(sliderZoom->maxValue);
            SetActive(orbitTouchArea, true);
            orbitSettings.distance = info.distance;
            orbitSettings.minDistance = info.orbitMinDistance;
            orbitSettings.minVerticalAngle = info.orbitMinVerticalAngle;
            break;
    }
    // Comes last because it reads the target chosen above.
    ResetCamera();
}

void VehicleCameraController::SetFieldOfView(float degrees) {
    for (const auto& camera : listOfCameras) {
        if (camera) camera->fieldOfView = degrees;
    }
}

void VehicleCameraController::SetNearClip(float distance) {
    for (const auto& camera : listOfCameras) {
        if (camera) camera->nearClipPlane = distance;
    }
}

float VehicleCameraController::TruckSpeed() {
    // The controller found is kept until the reference goes empty, which avoids a scene search
    // every frame. The vehicle's own controller is preferred to one found elsewhere.
    if (!carControllerV3) {
        platform::VehicleController* found =
            vehicle ? vehicle->GetComponent<platform::VehicleController>() : nullptr;
        platform::Runtime* runtime = platform::Runtime::Current();
        if (!found && runtime) found = runtime->FindObjectOfType<platform::VehicleController>();
        carControllerV3 = found;
    }
    // The magnitude, so reversing widens the chase view as driving forward does.
    return carControllerV3 ? std::abs(carControllerV3->speed) : 0.0f;
}

void VehicleCameraController::FixedStep() {
    if (!fixedTarget) return;
    GetTransform().SetPositionAndRotation(fixedTarget->transform.Position(),
                                          fixedTarget->transform.Rotation());
}

void VehicleCameraController::ChaseStep() {
    const float dt = platform::Time::DeltaTime();
    // A paused game has no velocity to follow.
    if (!target || dt <= 0) return;
    const CameraSmoothFollowSettings& s = smoothFollowSettings;
    const platform::Transform& aim = target->transform;
    platform::Transform& rig = GetTransform();
    const Vec3 aimPosition = aim.Position();

    Vec3 velocity = (aimPosition - m_smoothLastPos) / dt;
    m_smoothLastPos = aimPosition;
    // Climbing or falling must not count towards the speed test or the heading below.
    velocity.y = 0;
    // At 1 unit per second or less the last heading is kept, because the direction of a nearly
    // still truck is mostly jitter.
    if (glm::length(velocity) > 1.0f) {
        m_smoothVelocity = glm::mix(m_smoothVelocity, velocity, Clamp01(s.velocityDamping * dt));
        // Yaw is measured from +z towards +x, hence x first: a velocity along +x gives 90 degrees.
        m_smoothTargetAngle =
            std::atan2(m_smoothVelocity.x, m_smoothVelocity.z) * kDegreesPerRadian;
    }
    if (!s.followVelocity) m_smoothTargetAngle = aim.EulerAngles().y;

    const float speed = TruckSpeed();
    // The share goes in unclamped because LerpAngle limits it to 0..1 itself.
    const float yaw = LerpAngle(rig.EulerAngles().y, m_smoothTargetAngle, s.rotationDamping * dt);
    const float wantedHeight = aimPosition.y + s.height + speed * kChaseHeightPerKmh;
    // Height eases by itself, while the horizontal distance below is applied in full each frame;
    // only the yaw softens the sideways motion.
    const float height = glm::mix(rig.Position().y, wantedHeight, Clamp01(s.heightDamping * dt));

    // Despite its name this points ahead along the yaw; subtracting it puts the rig behind the
    // target.
    const Vec3 back = platform::QuatFromEulerDegrees(Vec3(0, yaw, 0)) * Vec3(0, 0, 1);
    Vec3 position = aimPosition - back * (s.distance + speed * kChaseDistancePerKmh);
    position.y = height;
    rig.SetPosition(position);
    // Aims above the target's origin: a height of 4 with a ratio of 0.5 looks at a point 2 units
    // up.
    rig.LookAt(aimPosition + Vec3(0, 1, 0) * (s.height * s.viewHeightRatio));
}

void VehicleCameraController::ChopperStep() {
    platform::SceneObject* container = chopperFollowSettings.cameraContainer.Get();
    if (!target || !container || !vehicle) return;
    const Vec3 truck = vehicle->transform.Position();
    container->transform.SetPosition(truck + chopperFollowSettings.positionVariation);
    GetTransform().LookAt(truck);
}

void VehicleCameraController::OrbitStep() {
    // A mouse drag on the orbit area moves the mouse too: counted once, as the drag.
    const platform::Vec2 look = m_hasPendingLook
                                    ? m_pendingLook
                                    : platform::Vec2(platform::Input::GetAxis("Mouse X"),
                                                     platform::Input::GetAxis("Mouse Y"));
    // Cleared even when there is no target, so old drags do not all land at once when one appears.
    m_pendingLook = platform::Vec2(0, 0);
    m_hasPendingLook = false;
    if (!target) return;
    const CameraOrbitSettings& s = orbitSettings;
    m_orbitX += look.x * s.horizontalSpeed;
    m_orbitY -= look.y * s.verticalSpeed;

    // Phones zoom with the slider only.
    if (!platform::Device::IsPhone()) {
        const float wheel = platform::Input::GetAxis("Mouse ScrollWheel");
        for (const auto& camera : listOfCameras) {
            if (!camera) continue;
            // The scroll wheel narrows or widens the view and does not move the rig: with a
            // distanceSpeed of 10, a wheel value of 0.5 takes 5 degrees off.
            camera->fieldOfView =
                std::clamp(camera->fieldOfView - wheel * s.distanceSpeed, kMinZoom, kMaxZoom);
        }
    }
    // The stored angle itself is limited, so dragging past the end leaves nothing to undo before
    // the view moves back.
    m_orbitY = std::clamp(m_orbitY, s.minVerticalAngle, s.maxVerticalAngle);
    m_orbitDistance = kOrbitRadius;

    platform::Transform& rig = GetTransform();
    const Quat wanted = platform::QuatFromEulerDegrees(Vec3(m_orbitY, m_orbitX, 0));
    // A damping of 4 over a 0.1 s step gives a share of 0.2.
    const float t = Clamp01(platform::Time::DeltaTime() * s.orbitDamping * 0.5f);
    const Quat rotation = glm::normalize(glm::slerp(rig.Rotation(), wanted, t));
    rig.SetRotation(rotation);
    // Placed from the eased rotation, not the wanted one, so the rig stays at the orbit radius and
    // keeps facing the target throughout the turn.
    rig.SetPosition(target->transform.Position() + rotation * Vec3(0, 0, -m_orbitDistance));
}

// SetupCamera is registered twice under one name; the casts choose the overload, which its address
// alone would leave ambiguous.
LONGHAUL_REGISTER_TYPE(VehicleCameraController) {
    using V = VehicleCameraController;
    type.Base<platform::Behaviour>()
        .Field("listOfCameras", &V::listOfCameras)
        .Field("cameraType", &V::cameraType)
        .Field("minimap", &V::minimap)
        .Field("tachometer", &V::tachometer)
        .Field("orbitTouchArea", &V::orbitTouchArea)
        .Field("target", &V::target)
        .Field("targetFixedPosition", &V::targetFixedPosition)
        .Field("changeCameraKey", &V::changeCameraKey)
        .Field("orbitSettings", &V::orbitSettings)
        .Field("smoothFollowSettings", &V::smoothFollowSettings)
        .Field("chopperFollowSettings", &V::chopperFollowSettings)
        .Field("sliderZoom", &V::sliderZoom)
        .Field("lastCameraType", &V::lastCameraType)
        .Field("vehicle", &V::vehicle)
        .Field("trailer", &V::trailer)
        .Field("fixedTarget", &V::fixedTarget)
        .Field("carControllerV3", &V::carControllerV3)
        .Field("m_smoothLastPos", &V::m_smoothLastPos)
        .Field("m_smoothVelocity", &V::m_smoothVelocity)
        .Field("m_smoothTargetAngle", &V::m_smoothTargetAngle)
        .Field("m_orbitX", &V::m_orbitX)
        .Field("m_orbitY", &V::m_orbitY)
        .Field("m_orbitDistance", &V::m_orbitDistance)
        .Operation(
            "SetupCamera",
            static_cast<void (V::*)(VehicleCameraType, platform::Ref<platform::SceneObject>)>(
                &V::SetupCamera))
        .Operation(
            "SetupCamera",
            static_cast<void (V::*)(platform::Ref<platform::SceneObject>, VehicleCameraType)>(
                &V::SetupCamera))
        .Operation("RotateCameras", &V::RotateCameras)
        .Operation("ResetCamera", &V::ResetCamera)
        .Operation("SetupCameraTrailer", &V::SetupCameraTrailer)
        .Operation("OnSlideZoomValueChange", &V::OnSlideZoomValueChange);
}

}  // namespace game
