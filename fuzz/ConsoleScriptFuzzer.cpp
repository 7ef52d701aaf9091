// Fuzzes the automation console on a script of any bytes, run against a fresh headless game
// with the committed content. Each script gets a budget of frames; past it the game asks to
// quit, which ends every waiting command and the script.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "FuzzSupport.h"
#include "game/core/UserProfile.h"
#include "game/ui/GameBoot.h"
#include "game/ui/GameRuntime.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/console/Console.h"
#include "platform/console/PhysicsHooks.h"
#include "platform/console/UiCommands.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"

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
    game::GameRuntime::Prepare(runtime, store);
    platform::HeadlessBackend backend(runtime);
    backend.Open();

    int frames = 0;
    platform::ConsoleHost host;
    host.frame = [&] {
        if (++frames > kFrameBudget) {
            platform::Device::Quit();
            return;
        }
        backend.RunFrame();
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
