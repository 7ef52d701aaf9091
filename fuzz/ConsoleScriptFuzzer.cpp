// Fuzzes the automation console on a script of any bytes, run against a fresh headless game
// with the committed content. Each script gets a budget of frames; past it the game asks to
// quit, which ends every waiting command and the script.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>

#include "FuzzSupport.h"
#include "game/core/UserProfile.h"
#include "game/ui/GameBoot.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/console/Console.h"
#include "platform/console/PhysicsHooks.h"
#include "platform/console/UiCommands.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace {

constexpr int kFrameBudget = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace longhaul::fuzz;
    QuietLog();
    platform::Device::State().quitRequested = false;
    // The profile is loaded once per process; each script starts from an empty store.
    game::UserProfile::ResetForTests();
    platform::MemorySettingsStore store;
    platform::Runtime runtime(platform::RuntimeOptions{ContentDir()});
    runtime.SetSettings(&store);
    platform::UiSystem::Of(runtime);
    platform::PhysicsWorld::Ensure(runtime);
    runtime.AddSystem(std::make_unique<platform::AudioDevice>(platform::AudioDevice::Output::None));
    platform::HeadlessBackend backend(runtime);

    int frames = 0;
    platform::ConsoleHost host;
    host.frame = [&] {
        if (++frames > kFrameBudget) {
            platform::Device::Quit();
            return;
        }
        backend.Frame();
    };
    host.bootPersistent = [&runtime] { game::GameBoot::EnsureWholeRunObjects(runtime); };
    platform::Console console(runtime, host);
    platform::AddUiCommands(console);
    platform::AddPhysicsHooks(console);

    std::istringstream script(AsText(data, size));
    std::ostringstream out;
    (void)console.RunScript(script, "fuzz.script", out);
    platform::Device::State().quitRequested = false;
    return 0;
}
