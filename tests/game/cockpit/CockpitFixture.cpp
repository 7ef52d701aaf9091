// The shared fixture of the cockpit tests.
#include "CockpitFixture.h"

#include "game/cockpit/DashBoard.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleInputSettings.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game::test {

// Sets up a running scene for each cockpit test and clears away the state that tests would
// otherwise share through statics. The constructor saves the device state and speed limit, then
// sets the screen size before the runtime and its UI come up. Tests then move time on through the
// tick helpers, and the destructor undoes it all.
CockpitFixture::CockpitFixture()
    : savedDevice_(platform::Device::State()), savedSpeedLimit_(DashBoard::currentSpeedLimit) {
    platform::Device::State().screenWidth = 1280;
    platform::Device::State().screenHeight = 720;
    platform::VehicleInputSettings::Reset();
    platform::VehiclePlayerInput::Reset();
    runtime = std::make_unique<platform::Runtime>(
        platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"});
    runtime->NewScene("Cockpit");
    platform::UiSystem::Of(*runtime);
    canvas = &runtime->CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
}

CockpitFixture::~CockpitFixture() {
    // The runtime goes first, so whatever the scene's objects write to the statics while shutting
    // down is overwritten by the resets below.
    runtime.reset();
    platform::Device::State() = savedDevice_;
    platform::VehicleInputSettings::Reset();
    platform::VehiclePlayerInput::Reset();
    // The truck belonged to the runtime just destroyed, so a pointer left here would dangle into
    // the next test.
    DriveState::truck = nullptr;
    DashBoard::speedoMeterVelo = 0.0f;
    DashBoard::currentSpeedLimit = savedSpeedLimit_;
}

void CockpitFixture::Frame(int count) {
    for (int i = 0; i < count; ++i) runtime->Tick(1.0 / 60.0);
}

void CockpitFixture::PhysicsStep() { runtime->Tick(platform::Time::kFixedDeltaTime); }

void CockpitFixture::Pointer(platform::PointerPhase phase, platform::Vec2 at) {
    // The event is queued before the tick so that this very frame can handle it.
    runtime->InputNow().pointerQueue.push_back({phase, at, 0});
    Frame();
}

platform::SceneObject& CockpitFixture::MakeRect(const std::string& name, platform::Vec2 position,
                                                platform::Vec2 size) {
    platform::SceneObject& o = canvas->CreateChild(name);
    auto& rect = o.AddComponent<platform::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

}  // namespace game::test
