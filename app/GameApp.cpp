// The run: data folder, log file, settings store, runtime and its systems, the first
// scene, then the frame loop of the chosen backend or the automation script.
#include "GameApp.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "game/autodrive/AutoDriveCommand.h"
#include "game/autodrive/AutoDriveDemo.h"
#include "game/core/Constants.h"
#include "game/ui/GameBoot.h"
#include "game/ui/LocalizationManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSettings.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlMainLoop.h"
#include "platform/console/Console.h"
#include "platform/console/PhysicsHooks.h"
#include "platform/console/UiCommands.h"
#include "platform/core/Device.h"
#include "platform/culture/CultureFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"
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
    if (!o.language.empty()) {
        game::LocalizationManager::SetLanguageOverride(o.language);
        platform::CultureFormat::SetCultureOverride(o.language == "pt" ? "pt-BR" : "en-US");
    }
}

// The first scene of a run, after the objects that live for the whole run; the demo plays in the
// driving scene.
bool OpenFirstScene(platform::Runtime& runtime, const LaunchOptions& options) {
    game::GameBoot::EnsureWholeRunObjects(runtime);
    if (!options.demo) return runtime.LoadSceneNow(options.firstScene);
    game::AutoDriveDemo::Create(runtime);
    return runtime.LoadSceneNow(game::Constants::SCENE_GAME_PLAY);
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

void AddAudioValues(platform::Console& console) {
    using platform::AudioSettings;
    using platform::Json;
    console.References().AddNamedValue(
        "audio.volume", {[] { return Json(AudioSettings::volume); },
                         [](const Json& v, std::string& error) {
                             if (!v.is_number()) return error = "audio.volume is a number", false;
                             AudioSettings::volume = v.get<float>();
                             return true;
                         }});
    console.References().AddNamedValue(
        "audio.paused", {[] { return Json(AudioSettings::pause); },
                         [](const Json& v, std::string& error) {
                             if (!v.is_boolean()) return error = "audio.paused is true or false", false;
                             AudioSettings::pause = v.get<bool>();
                             return true;
                         }});
}

// The console wired to the game's own commands, hooks and values.
struct GameConsole {
    static platform::ConsoleHost WithBoot(platform::Runtime& runtime, platform::ConsoleHost host) {
        host.bootPersistent = [&runtime] { game::GameBoot::EnsureWholeRunObjects(runtime); };
        return host;
    }
    GameConsole(platform::Runtime& runtime, platform::ConsoleHost host) : console(runtime, WithBoot(runtime, host)) {
        platform::AddUiCommands(console);
        platform::AddPhysicsHooks(console);
        AddAudioValues(console);
        game::AddAutoDriveCommand(console);
    }
    platform::Console console;
};

int RunHeadless(platform::Runtime& runtime, const LaunchOptions& options) {
    runtime.AddSystem(std::make_unique<platform::AudioDevice>(platform::AudioDevice::Output::None));
    platform::HeadlessBackend backend(runtime);
    if (!options.script.empty()) {
        GameConsole game(runtime, {[&] { backend.Frame(); }});
        return RunScript(game.console, options.script);
    }
    if (!OpenFirstScene(runtime, options)) return 1;
    backend.Run(options.frames);
    return 0;
}

int RunInWindow(platform::Runtime& runtime, const LaunchOptions& options, const std::filesystem::path& dataDir) {
    runtime.AddSystem(std::make_unique<platform::AudioDevice>(platform::AudioDevice::Output::Default));
    platform::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    window.phone = options.platform == "phone";
    window.screenshotFolder = dataDir;
    // The renderer lives while the window's GL context does.
    std::unique_ptr<platform::GlRenderer> renderer;
    auto drawNow = [&renderer] {
        if (renderer) renderer->Render(platform::Device::State().screenWidth, platform::Device::State().screenHeight);
    };
    window.onWindowOpen = [&] {
        renderer = std::make_unique<platform::GlRenderer>();
        if (!renderer->Valid()) {
            Log::Error("the renderer could not start: nothing will be drawn");
            renderer.reset();
            return;
        }
        platform::Graphics::SetBackend(renderer.get());
        runtime.drawHook = drawNow;
    };
    window.onWindowClose = [&] {
        runtime.drawHook = nullptr;
        platform::Graphics::SetBackend(nullptr);
        renderer.reset();
    };
    window.writeScreenshot = [&renderer](const std::filesystem::path& file) {
        auto shot = renderer ? renderer->CaptureScreen() : std::nullopt;
        return shot && platform::ImageCodec::WritePng(file, *shot);
    };
    platform::Console* console = nullptr;  // the overlay's command line, once it exists
    window.onCommand = [&console](const std::string& line) {
        if (!console) return std::string();
        std::ostringstream out;
        platform::CommandResult r = console->RunLine(line, out);
        return out.str() + r.message;
    };
    platform::SdlMainLoop loop(runtime, window);
    if (!loop.Open()) return 1;

    bool quit = false;
    platform::ConsoleHost host;
    host.frame = [&] { quit = !loop.RunFrame() || quit; };
    // Drawn afresh into the back buffer, so the picture is the current state, not a swapped
    // buffer's leftovers.
    host.screenshot = [&](const std::string& file, std::string& error) {
        if (!renderer) return error = "no renderer is running", false;
        drawNow();
        auto shot = renderer->CaptureScreen();
        if (!shot || !platform::ImageCodec::WritePng(file, *shot)) return error = "could not write " + file, false;
        return true;
    };
    GameConsole game(runtime, host);
    console = &game.console;
    if (!options.script.empty()) return RunScript(game.console, options.script);
    if (!OpenFirstScene(runtime, options)) return 1;
    while (!quit && loop.RunFrame()) {
    }
    return 0;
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
    // As the splash leaves it, so a first scene that skips the splash runs at the same pace.
    runtime.Clock().timeScale = game::Constants::DEFAUL_TIME_SCALE;

    return options.headless ? RunHeadless(runtime, options) : RunInWindow(runtime, options, dataDir);
}

}  // namespace longhaul
