// The single light's phases and its volume's hold on the cars that drive into it.
#include "TraficLightController.h"

#include "LampMaterial.h"
#include "TrafficSystemVehicle.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

// Runs the light as a small state machine that schedules itself. Start shows red and books the
// first ChangeLight; each ChangeLight then makes nextStatus current, swaps the lamps, names the
// following phase and books the next call. Separately, the trigger callbacks hand this light to
// cars entering the volume and take it back as they leave. Cars read currentStatus themselves, so
// a phase change sends them nothing.
constexpr const char* kChangeLight = "ChangeLight";
constexpr std::string_view kCarTag = "NPC";
enum Lamp : std::size_t { kRed = 0, kYellow = 1, kGreen = 2 };

// The road-graph car a collider belongs to, when it is a car's tagged collider.
TrafficSystemVehicle* CarOf(const platform::Collider& collider) {
    // The tag is checked on the collider's own object, while the car component may sit higher up.
    // Untagged colliders on the same car are therefore ignored.
    if (collider.Owner().tag != kCarTag) return nullptr;
    return collider.Owner().GetComponentInParent<TrafficSystemVehicle>();
}

}  // namespace

void TraficLightController::Start() {
    ShowOnLamp(listOfLights, kRed, materialRedLight);
    ShowOnLamp(listOfLights, kYellow, materialLightOff);
    ShowOnLamp(listOfLights, kGreen, materialLightOff);
    nextChangeAt_ = platform::Time::GameTime() + std::max(0.0f, startDelay);
    // This first change moves to nextStatus, red by default, so a full red phase follows the
    // delay: with startDelay 15 and traficLightTime 15, green comes at 30 s.
    Invoke(kChangeLight, std::max(0.0f, startDelay));
}

float TraficLightController::PhaseSeconds(TraficLightStatus shown) const {
    switch (shown) {
        case TraficLightStatus::red: return traficLightTime;
        // With 15 s of red, green lasts 13 s and yellow 2 s, so green and yellow together fill
        // exactly one red phase. A crossing light delayed by 15 s then shows red throughout them.
        // The floor keeps a time below 2 s from going negative.
        case TraficLightStatus::green: return std::max(0.0f, traficLightTime - kYellowSeconds);
        case TraficLightStatus::yellow: return kYellowSeconds;
    }
    return traficLightTime;
}

void TraficLightController::ChangeLight() {
    currentStatus = nextStatus;
    // Each case touches only the lamps that differ from the phase before it, so the red, green,
    // yellow order must hold for the display to stay right.
    switch (currentStatus) {
        case TraficLightStatus::red:
            ShowOnLamp(listOfLights, kRed, materialRedLight);
            ShowOnLamp(listOfLights, kYellow, materialLightOff);
            nextStatus = TraficLightStatus::green;
            break;
        case TraficLightStatus::green:
            ShowOnLamp(listOfLights, kRed, materialLightOff);
            ShowOnLamp(listOfLights, kGreen, materialGreenLight);
            nextStatus = TraficLightStatus::yellow;
            break;
        case TraficLightStatus::yellow:
            ShowOnLamp(listOfLights, kYellow, materialYellowLight);
            ShowOnLamp(listOfLights, kGreen, materialLightOff);
            nextStatus = TraficLightStatus::red;
            break;
    }
    nextChangeAt_ += PhaseSeconds(currentStatus);
    // Waits only for what is left until the planned time: a change that ran 0.02 s late books a 13
    // s green as 12.98 s. A time already past gives 0, not a negative wait.
    Invoke(kChangeLight,
           static_cast<float>(std::max(0.0, nextChangeAt_ - platform::Time::GameTime())));
}

void TraficLightController::OnTriggerEnter(platform::Collider& other) {
    if (TrafficSystemVehicle* car = CarOf(other)) car->SetTrafficLight(this);
}

void TraficLightController::OnTriggerExit(platform::Collider& other) {
    if (TrafficSystemVehicle* car = CarOf(other)) car->LeaveTrafficLight(*this);
}

LONGHAUL_REGISTER_TYPE(TraficLightController) {
    // The operation name must equal kChangeLight, through which Invoke finds the method.
    type.Base<platform::Behaviour>()
        .Field("traficLightTime", &TraficLightController::traficLightTime)
        .Field("currentStatus", &TraficLightController::currentStatus)
        .Field("nextStatus", &TraficLightController::nextStatus)
        .Field("listOfLights", &TraficLightController::listOfLights)
        .Field("materialRedLight", &TraficLightController::materialRedLight)
        .Field("materialYellowLight", &TraficLightController::materialYellowLight)
        .Field("materialGreenLight", &TraficLightController::materialGreenLight)
        .Field("materialLightOff", &TraficLightController::materialLightOff)
        .Field("startDelay", &TraficLightController::startDelay)
        .Operation("ChangeLight", &TraficLightController::ChangeLight);
}

}  // namespace game
