// Turn signals, hazards, brake and reversing lights and the cabin gauges of one truck.
#include "DashBoardCabin.h"

#include <algorithm>

#include "DashBoard.h"
#include "game/ui/CustomEventTrigger.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

// Runs one truck's lamps and cabin gauges along two separate paths. Enabling finds the HUD
// controls, builds a SignalSide for each side, hooks up the buttons and resumes whatever was
// blinking; after that, button presses change the state and named timers step the lamps every half
// second. Meanwhile each physics step reads the vehicle controller and sets the needles, gear
// text, brake light and reversing lights. The turn signals and the hazards have separate timers
// but act on the same left_ and right_, which are empty until the first enable.
constexpr const char* kAnimateDirectionalLight = "AnimateDirectionalLight";
constexpr const char* kAnimateAlertLight = "AnimateAlertLight";
constexpr platform::Color kHazardLampLit{1.0f, 0.25f, 0.1f, 1.0f};

// Returns null both when no runtime is current and when the name is not found, so callers need
// only one check.
platform::SceneObject* FindActive(const char* name) {
    platform::Runtime* runtime = platform::Runtime::Current();
    return runtime ? runtime->FindByName(name) : nullptr;
}

// Only an active object of that name replaces what the field holds.
template <typename T>
void TakeIfFound(platform::Ref<T>& field, const char* name) {
    // The field also keeps its value when the object exists but carries no component of type T.
    if (platform::SceneObject* found = FindActive(name)) {
        if (T* component = found->GetComponent<T>()) field = component;
    }
}

// Needles turn clockwise as their value grows.
void TurnNeedle(const platform::Ref<platform::SceneObject>& needle, float angle) {
    if (needle) needle->transform.SetLocalEulerAngles({0.0f, 0.0f, -angle});
}

void GivePicture(const platform::Ref<platform::Image>& image, const std::string& sprite) {
    // A truck without its own picture leaves the HUD's.
    if (image && !sprite.empty()) image->sprite = sprite;
}

}  // namespace

// Must run before OnEnable builds the signal sides, which take the images found here. The two
// kinds of lookup differ on failure: the controller and the three buttons are overwritten even
// with null, while the stalk pivot and the images keep their earlier reference.
void DashBoardCabin::SetupControls() {
    carControllerV3 = Owner().GetComponent<platform::VehicleController>();
    TakeIfFound(pivotDirectionalLightKey, kPivotDirectionalLightKey);
    buttonDirectionalLightLeft = FindActive(kButtonDirectionalLightLeft);
    buttonDirectionalLightRight = FindActive(kButtonDirectionalLightRight);
    buttonHazardLights = FindActive(kButtonHazardLights);
    // The left image decides for both: without it the right one is not looked up either, and both
    // fields stay as they were.
    if (FindActive(kImageDirectionalLightLeft)) {
        TakeIfFound(imageDirectionalLightLeft, kImageDirectionalLightLeft);
        TakeIfFound(imageDirectionalLightRight, kImageDirectionalLightRight);
    }
    TakeIfFound(imageHazardLights, kImageHazardLights);
    TakeIfFound(imageSteeringWheel, kSteeringWheelController);
    TakeIfFound(imageDirectionalLightStick, kDirectionalLightStick);
}

void DashBoardCabin::OnEnable() {
    SetupControls();
    platform::SceneObject& truck = Owner();
    // emplace discards the side built at an earlier activation, so each enable works with the
    // images and material names as they stand now.
    left_.emplace(truck, imageDirectionalLightLeft, materialDirectionalLightLeft,
                  externalDirectionalLightLeft, flashLightLeft);
    right_.emplace(truck, imageDirectionalLightRight, materialDirectionalLightRight,
                   externalDirectionalLightRight, flashLightRight);
    reverseGlass_.emplace(truck, materialReverseLight);
    left_->PutOutOnTruck();
    right_->PutOutOnTruck();
    GivePicture(imageSteeringWheel, spriteSteeringWheel);
    GivePicture(imageDirectionalLightStick, spriteDirectionalLightStick);
    AttachButtons();
    // Passing false holds the first hazard step back by one blink interval. With the hazards off
    // this only clears the timer.
    StartHazards(false);
    // Disabling cancelled the blink step; a signal left on carries on from here.
    if (directionalLightStatus != DirectionalLightStatus::none) AnimateDirectionalLight();
}

// Only the timers stop here. alerIsOn and directionalLightStatus keep their values, and OnEnable
// reads them to pick up the blinking again.
void DashBoardCabin::OnDisable() {
    // Timers of an inactive object only wait: left running, a re-activation would add a second.
    CancelInvoke(kAnimateAlertLight);
    CancelInvoke(kAnimateDirectionalLight);
}

// Assigning onTouchDown replaces the handler of whichever truck was hooked up before, so the
// shared HUD buttons answer to the truck enabled last.
void DashBoardCabin::AttachButtons() {
    const platform::Ref<DashBoardCabin> self(this);
    auto attach = [&](const platform::Ref<platform::SceneObject>& button,
                      void (DashBoardCabin::*handler)()) {
        // A HUD without this button, or with one that has no CustomEventTrigger, is accepted; that
        // control simply does nothing.
        if (!button) return;
        auto* trigger = button->GetComponent<CustomEventTrigger>();
        if (!trigger) return;
        // The HUD can outlive the truck, and a parked truck ignores it.
        trigger->onTouchDown = [self, handler] {
            DashBoardCabin* cabin = self.Get();
            if (cabin && cabin->IsActiveAndEnabled()) (cabin->*handler)();
        };
    };
    attach(buttonDirectionalLightLeft, &DashBoardCabin::OnButtonDirectionalLightLeftClicked);
    attach(buttonDirectionalLightRight, &DashBoardCabin::OnButtonDirectionalLightRightClicked);
    attach(buttonHazardLights, &DashBoardCabin::OnButtonHazardLightsClicked);
}

void DashBoardCabin::OnButtonDirectionalLightLeftClicked() {
    PressSignal(DirectionalLightStatus::left, kStalkDegrees);
}

void DashBoardCabin::OnButtonDirectionalLightRightClicked() {
    PressSignal(DirectionalLightStatus::right, -kStalkDegrees);
}

// Pressing the active side cancels it, while pressing the other side switches straight over. With
// left on, a press on right sets the status to right, turns the stalk from 15 to -15 degrees and
// steps the lamps at once; a second press on right returns the stalk to 0.
void DashBoardCabin::PressSignal(DirectionalLightStatus side, float stalkDegrees) {
    const bool cancel = directionalLightStatus == side;
    directionalLightStatus = cancel ? DirectionalLightStatus::none : side;
    if (platform::RectTransform* stalk = pivotDirectionalLightKey.Get()) {
        stalk->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, cancel ? 0.0f : stalkDegrees});
    }
    // Cancelling leaves the lamps to the step already scheduled.
    if (!cancel) AnimateDirectionalLight();
}

// StartHazards serves both directions: with alerIsOn now false it cancels the timer and returns. A
// turn signal in use keeps its own timer throughout.
void DashBoardCabin::OnButtonHazardLightsClicked() {
    alerIsOn = !alerIsOn;
    StartHazards(true);
    // The cancelled timer will not come round again to darken anything, so the glass and the HUD
    // lamp are put out here.
    if (!alerIsOn && left_ && right_) {
        left_->SetGlass(false);
        right_->SetGlass(false);
        if (imageHazardLights) imageHazardLights->color = SignalSide::kOff;
    }
}

void DashBoardCabin::StartHazards(bool firstStepNow) {
    // Cancelling first means repeated calls never leave two repeating timers, which would flip the
    // lamps twice per interval.
    CancelInvoke(kAnimateAlertLight);
    if (!alerIsOn) return;
    if (firstStepNow) AnimateAlertLight();
    // The delay equals the period, so an immediate first step is followed by the next one a full
    // half second later.
    InvokeRepeating(kAnimateAlertLight, kBlinkSeconds, kBlinkSeconds);
}

// The click belongs to the lit half only, which gives one tick per full on-and-off cycle of one
// second.
void DashBoardCabin::Toggle(SignalSide& side) {
    if (side.Lit()) {
        side.PutOut();
    } else {
        side.Light();
        Click();
    }
}

void DashBoardCabin::AnimateDirectionalLight() {
    // A button press calls this directly while a step may still be pending. Without the cancel
    // both chains would go on and blink out of time. If left is pressed and right follows 0.2 s
    // later, left's step due at 0.5 s is dropped and the next one comes at 0.7 s.
    CancelInvoke(kAnimateDirectionalLight);
    if (!left_ || !right_) return;
    switch (directionalLightStatus) {
        case DirectionalLightStatus::left:
            // The opposite side is put out on each step, which is also what clears it when the
            // driver switches directly from right to left.
            right_->PutOut();
            Toggle(*left_);
            Invoke(kAnimateDirectionalLight, kBlinkSeconds);
            break;
        case DirectionalLightStatus::right:
            left_->PutOut();
            Toggle(*right_);
            Invoke(kAnimateDirectionalLight, kBlinkSeconds);
            break;
        // No new step is scheduled here, so the chain ends. After a cancel this runs from the step
        // already pending, up to half a second after the press.
        case DirectionalLightStatus::none:
            left_->PutOut();
            right_->PutOut();
            break;
    }
}

void DashBoardCabin::AnimateAlertLight() {
    if (!left_ || !right_) return;
    // The right side alone decides the next state and both sides receive it, so the two flash
    // together even if a turn signal had left them different.
    const bool light = !right_->GlassLit();
    left_->SetGlass(light);
    right_->SetGlass(light);
    if (imageHazardLights) imageHazardLights->color = light ? kHazardLampLit : SignalSide::kOff;
    if (light) Click();
}

void DashBoardCabin::Click() const {
    if (platform::AudioSource* click = audioIndicatorClick.Get()) click->Play();
}

void DashBoardCabin::ShowReverse(bool reversing) {
    platform::SceneObject* lamps = reverseLight.Get();
    // The lamp object's own active flag serves as the memory of the last state, so this does work
    // only on a change. The glass colour follows the same test, so a truck with no reverseLight
    // object does not get its glass recoloured either.
    if (!lamps || lamps->ActiveSelf() == reversing) return;
    lamps->SetActive(reversing);
    if (reverseGlass_)
        reverseGlass_->SetColor(reversing ? SignalSide::kLitGlass : SignalSide::kOff);
}

// Without a controller the tachometer falls back to its 0 rpm position, but the speedometer goes
// on showing speedoMeterVelo, which is static and shared by all cabins.
void DashBoardCabin::FixedUpdate() {
    float rpm = 0.0f;
    if (const platform::VehicleController* vehicle = carControllerV3.Get()) {
        // Unlike DashBoard, this keeps the sign, so a negative speed goes into the needle angle as
        // it is.
        speedoMeterVelo = vehicle->speed;
        rpm = vehicle->engineRPM;
        const std::string gear = DashBoard::GearText(*vehicle);
        if (textGearPosition) textGearPosition->text = gear;
        // GearText gives "N" during a shift, so the reversing lights are out until the shift is
        // done.
        ShowReverse(gear == "R");
        if (brakeLight) brakeLight->SetActive(vehicle->brakeInput >= kBrakeLightInput);
    }
    // std::max makes the limit a lower stop, and there is no upper one. With a rest angle of -30
    // and a stop of 0, 1000 rpm gives 20 - 30 = -10, held at 0, while 2000 rpm gives 40 - 30 = 10.
    actualtachoMeterNeedleAngle = std::max(
        rpm / DashBoard::kRpmPerTachoDegree + tachoMeterNeedleAngle, maxTachometerNeedleAngle);
    actualspeedoMeterNeedleAngle =
        std::max(speedoMeterVelo * speedoMeterFactor + speedoMeterNeedleAngle, maxSpeedometerAngle);
    TurnNeedle(tachoMeterNeedle, actualtachoMeterNeedleAngle);
    TurnNeedle(speedoMeterNeedle, actualspeedoMeterNeedleAngle);
}

// The two Animate operations are registered under the same strings as the timer constants at the
// top; keep each pair identical when renaming.
LONGHAUL_REGISTER_TYPE(DashBoardCabin) {
    type.Base<platform::Behaviour>()
        .Field("pivotDirectionalLightKey", &DashBoardCabin::pivotDirectionalLightKey)
        .Field("buttonDirectionalLightLeft", &DashBoardCabin::buttonDirectionalLightLeft)
        .Field("buttonDirectionalLightRight", &DashBoardCabin::buttonDirectionalLightRight)
        .Field("imageDirectionalLightLeft", &DashBoardCabin::imageDirectionalLightLeft)
        .Field("imageDirectionalLightRight", &DashBoardCabin::imageDirectionalLightRight)
        .Field("brakeLight", &DashBoardCabin::brakeLight)
        .Field("reverseLight", &DashBoardCabin::reverseLight)
        .Field("materialReverseLight", &DashBoardCabin::materialReverseLight)
        .Field("flashLightLeft", &DashBoardCabin::flashLightLeft)
        .Field("materialDirectionalLightLeft", &DashBoardCabin::materialDirectionalLightLeft)
        .Field("flashLightRight", &DashBoardCabin::flashLightRight)
        .Field("materialDirectionalLightRight", &DashBoardCabin::materialDirectionalLightRight)
        .Field("externalDirectionalLightLeft", &DashBoardCabin::externalDirectionalLightLeft)
        .Field("externalDirectionalLightRight", &DashBoardCabin::externalDirectionalLightRight)
        .Field("imageSteeringWheel", &DashBoardCabin::imageSteeringWheel)
        .Field("spriteSteeringWheel", &DashBoardCabin::spriteSteeringWheel)
        .Field("imageDirectionalLightStick", &DashBoardCabin::imageDirectionalLightStick)
        .Field("spriteDirectionalLightStick", &DashBoardCabin::spriteDirectionalLightStick)
        .Static("speedoMeterVelo", &DashBoardCabin::speedoMeterVelo)
        .Field("tachoMeterNeedle", &DashBoardCabin::tachoMeterNeedle)
        .Field("tachoMeterNeedleAngle", &DashBoardCabin::tachoMeterNeedleAngle)
        .Field("maxTachometerNeedleAngle", &DashBoardCabin::maxTachometerNeedleAngle)
        .Field("actualtachoMeterNeedleAngle", &DashBoardCabin::actualtachoMeterNeedleAngle)
        .Field("speedoMeterNeedle", &DashBoardCabin::speedoMeterNeedle)
        .Field("speedoMeterNeedleAngle", &DashBoardCabin::speedoMeterNeedleAngle)
        .Field("maxSpeedometerAngle", &DashBoardCabin::maxSpeedometerAngle)
        .Field("actualspeedoMeterNeedleAngle", &DashBoardCabin::actualspeedoMeterNeedleAngle)
        .Field("speedoMeterFactor", &DashBoardCabin::speedoMeterFactor)
        .Field("textGearPosition", &DashBoardCabin::textGearPosition)
        .Field("alerIsOn", &DashBoardCabin::alerIsOn)
        .Field("directionalLightStatus", &DashBoardCabin::directionalLightStatus)
        .Field("carControllerV3", &DashBoardCabin::carControllerV3)
        .Field("buttonHazardLights", &DashBoardCabin::buttonHazardLights)
        .Field("imageHazardLights", &DashBoardCabin::imageHazardLights)
        .Field("audioIndicatorClick", &DashBoardCabin::audioIndicatorClick)
        .Operation("SetupControls", &DashBoardCabin::SetupControls)
        .Operation("OnButtonDirectionalLightLeftClicked",
                   &DashBoardCabin::OnButtonDirectionalLightLeftClicked)
        .Operation("OnButtonDirectionalLightRightClicked",
                   &DashBoardCabin::OnButtonDirectionalLightRightClicked)
        .Operation("OnButtonHazardLightsClicked", &DashBoardCabin::OnButtonHazardLightsClicked)
        .Operation("AnimateDirectionalLight", &DashBoardCabin::AnimateDirectionalLight)
        .Operation("AnimateAlertLight", &DashBoardCabin::AnimateAlertLight);
}

}  // namespace game
