// The systems every run of the game has, and the pace it starts at.
#include "GameRuntime.h"

#include <memory>

#include "game/core/Constants.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiSystem.h"

namespace game {

void GameRuntime::Prepare(platform::Runtime& runtime, platform::SettingsStore& settings,
                          platform::AudioDevice::Output sound) {
    runtime.SetSettings(&settings);
    platform::UiSystem::Of(runtime);
    platform::PhysicsWorld::Ensure(runtime);
    runtime.AddSystem(std::make_unique<platform::AudioDevice>(sound));
    // As the splash leaves it, so a first scene that skips the splash runs at the same pace.
    runtime.Clock().timeScale = Constants::DEFAUL_TIME_SCALE;
}

}  // namespace game
