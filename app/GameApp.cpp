// The run: data folder, log file, settings store, runtime and its systems, the first
// scene, then the frame loop of the chosen backend or the automation script.
#include "GameApp.h"

#include <fstream>
#include <iostream>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/console/Console.h"
#include "platform/console/PhysicsHooks.h"
#include "platform/console/UiCommands.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/settings/DataFolder.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace longhaul {
namespace {

using platform::Log;

void DescribeDevice(const LaunchOptions& o) {
    platform::DeviceState& d = platform::Device::State();
    d.kind = o.platform == "phone" ? platform::DeviceKind::Phone : platform::DeviceKind::Desktop;
    d.headless = o.headless;
    d.screenWidth = o.width;
    d.screenHeight = o.height;
    const char* locale = std::getenv("LC_ALL");
    if (!locale || !*locale) locale = std::getenv("LC_MESSAGES");
    if (!locale || !*locale) locale = std::getenv("LANG");
    d.systemLanguage = platform::Device::LanguageFromLocale(locale ? locale : "");
    if (o.language == "pt") d.systemLanguage = "Portuguese";
    if (o.language == "en") d.systemLanguage = "English";
}

int RunScript(platform::Console& console, const std::string& script) {
    if (script == "-") return console.RunScript(std::cin, "<stdin>", std::cout);
    std::ifstream in(script);
    if (!in) {
        std::cerr << "ERROR cannot read script " << script << "\n";
        return 2;
    }
    return console.RunScript(in, script, std::cout);
}

}  // namespace

int RunGame(const LaunchOptions& options, const char* executable) {
    std::filesystem::path dataDir = platform::DataFolder::Resolve(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    Log::OpenFile(dataDir / "longhaul.log");
    DescribeDevice(options);

    platform::SqliteSettingsStore store(dataDir / std::string(platform::SqliteSettingsStore::kFileName));
    platform::RuntimeOptions runtimeOptions;
    runtimeOptions.contentDir = platform::Resources::FindContentDir(executable, options.contentDir);
    platform::Runtime runtime(runtimeOptions);
    runtime.SetSettings(&store);
    platform::UiSystem::Of(runtime);
    platform::PhysicsWorld::Ensure(runtime);

    if (!options.headless) {
        Log::Error("the window backend is not built into this binary yet; use --headless");
        return 2;
    }
    platform::HeadlessBackend backend(runtime);
    if (!options.script.empty()) {
        platform::ConsoleHost host;
        host.frame = [&] { backend.Frame(); };
        platform::Console console(runtime, host);
        platform::AddUiCommands(console);
        platform::AddPhysicsHooks(console);
        return RunScript(console, options.script);
    }
    if (!runtime.LoadSceneNow(options.firstScene)) return 1;
    backend.Run(options.frames);
    return 0;
}

}  // namespace longhaul
