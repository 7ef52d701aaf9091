// The runtime set up the way the game runs on it, one way for the app, the benchmarks and the
// tests: the settings store, the UI and physics systems, the sound output and the driving pace.
#pragma once

#include "platform/audio/AudioDevice.h"

namespace platform {
class Runtime;
class SettingsStore;
}  // namespace platform

namespace game {

class GameRuntime {
public:
    GameRuntime() = delete;

    // The whole-run objects are left to GameBoot: the app makes them only once a script has had
    // its chance to clear the stored settings they read.
    static void Prepare(platform::Runtime& runtime, platform::SettingsStore& settings,
                        platform::AudioDevice::Output sound = platform::AudioDevice::Output::None);
};

}  // namespace game
