// The run: data folder, log file, settings store, runtime and its systems, the chosen backend,
// then the automation script or the first scene and the frame loop, the same for both backends.
#include "GameApp.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "GameWindow.h"
#include "game/ads/AdNetworkCommand.h"
#include "game/autodrive/AutoDriveCommand.h"
#include "game/autodrive/AutoDriveDemo.h"
#include "game/ui/GameBoot.h"
#include "game/ui/GameRuntime.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/TruckStoreTutorial.h"
#include "game/world/DayTimeController.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSettings.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/console/Console.h"
#include "platform/console/PhysicsHooks.h"
#include "platform/console/UiCommands.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SystemBrowser.h"
#include "platform/culture/CultureFormat.h"
#include "platform/settings/Analytics.h"
#include "platform/settings/DataFolder.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace longhaul {
namespace {

using platform::Log;

#ifdef NDEBUG
// Sets up process-wide state first (device, log, starting light, tutorials, ad networks), then
// builds the run as locals of RunGame: store, runtime, backend, console. C++ destroys locals in
// reverse order, so each may refer to those declared before it. The backend and the console need
// each other: the overlay callback reaches the console through a pointer filled in later, while
// the console drives frames and screenshots through the backend. A script then takes over the run;
// without one, the first scene opens and RunGame loops over frames itself.
constexpr bool kDeveloperBuild = false;
#else
constexpr bool kDeveloperBuild = true;
#endif

void DescribeDevice(const LaunchOptions& o, const std::filesystem::path& dataDir) {
    platform::DeviceState& d = platform::Device::State();
    d.kind = o.platform == "phone" ? platform::DeviceKind::Phone : platform::DeviceKind::Desktop;
    d.headless = o.headless;
    d.screenWidth = o.width;
    d.screenHeight = o.height;
    d.dataFolder = dataDir;
    // A debug build has the tools on whatever the command line says; a build with NDEBUG needs
    // --developer-tools.
    d.developerTools = kDeveloperBuild || o.developerTools;
    // The usual POSIX order, in which a variable set to an empty string counts as unset: with
    // LC_ALL="" and LC_MESSAGES unset, LANG=pt_BR.UTF-8 is the one used. If none is set, the empty
    // string goes to LanguageFromLocale, because a null pointer must not be turned into a string.
    const char* locale = std::getenv("LC_ALL");
    if (!locale || !*locale) locale = std::getenv("LC_MESSAGES");
    if (!locale || !*locale) locale = std::getenv("LANG");
    d.systemLanguage = platform::Device::LanguageFromLocale(locale ? locale : "");
    // If the file cannot be opened, getline leaves deviceId as it was and the run goes on.
    std::ifstream machineId("/etc/machine-id");
    std::getline(machineId, d.deviceId);
    // Texts and number formats are overridden together so that they agree: "pt" brings pt-BR
    // formats, any other given language en-US. Without --language neither override is set here.
    if (!o.language.empty()) {
        game::LocalizationManager::SetLanguageOverride(o.language);
        platform::CultureFormat::SetCultureOverride(o.language == "pt" ? "pt-BR" : "en-US");
    }
}

// The first scene of a run, after the objects that live for the whole run.
bool OpenFirstScene(platform::Runtime& runtime, const LaunchOptions& options) {
    game::GameBoot::EnsureWholeRunObjects(runtime);
    return runtime.LoadSceneNow(options.firstScene);
}

// The result becomes the exit status of the process through RunGame and main. 2 means the script
// file could not be opened; that message goes to stderr, apart from the script's output on stdout.
int RunScript(platform::Console& console, const std::string& script) {
    if (script == "-") return console.RunScript(std::cin, "<stdin>", std::cout);
    std::ifstream in(script);
    if (!in) {
        std::cerr << "ERROR cannot read script " << script << "\n";
        return 2;
    }
    return console.RunScript(in, script, std::cout);
}

// Each value is a getter and a setter. A setter that refuses its input fills `error`, returns
// false and leaves AudioSettings unchanged.
void AddAudioValues(platform::Console& console) {
    using platform::AudioSettings;
    using platform::Json;
    console.References().AddNamedValue("audio.volume",
                                       {[] { return Json(AudioSettings::volume); },
                                        [](const Json& v, std::string& error) {
                                            // The comma expression assigns the message first and
                                            // then yields false as the result. The JSON number 1
                                            // is accepted and stored as 1.0f, while the string "1"
                                            // is refused.
                                            if (!v.is_number())
                                                return error = "audio.volume is a number", false;
                                            AudioSettings::volume = v.get<float>();
                                            return true;
                                        }});
    console.References().AddNamedValue(
        "audio.paused", {[] { return Json(AudioSettings::pause); },
                         [](const Json& v, std::string& error) {
                             // Numbers are not taken as booleans: 1 is refused, true is accepted.
                             if (!v.is_boolean())
                                 return error = "audio.paused is true or false", false;
                             AudioSettings::pause = v.get<bool>();
                             return true;
                         }});
}

// The console wired to the game's own commands, hooks and values.
struct GameConsole {
    // Static because it runs in the constructor's initializer list, before `console` exists.
    // `host` is a copy, so the caller's host stays as it was. The hook matters for script runs,
    // which do not pass through OpenFirstScene and so need another way to the whole-run objects.
    // It holds the runtime by reference, so the runtime must outlive the console.
    static platform::ConsoleHost WithBoot(platform::Runtime& runtime, platform::ConsoleHost host) {
        host.bootPersistent = [&runtime] { game::GameBoot::EnsureWholeRunObjects(runtime); };
        return host;
    }
    GameConsole(platform::Runtime& runtime, platform::ConsoleHost host)
        : console(runtime, WithBoot(runtime, host)) {
        platform::AddUiCommands(console);
        platform::AddPhysicsHooks(console);
        AddAudioValues(console);
        game::AddAutoDriveCommand(console);
        game::AddAdNetworkCommand(console);
    }
    platform::Console console;
};

}  // namespace

// Returns 0 after the frame loop, 1 when the backend does not open or the first scene does not
// load, and otherwise whatever RunScript returns.
int RunGame(const LaunchOptions& options, const char* executable) {
    std::filesystem::path dataDir = platform::DataFolder::Resolve(options.dataDir);
    std::error_code ec;
    // This overload reports failure through `ec` instead of throwing. It comes before the log and
    // the store because both open files inside this folder.
    std::filesystem::create_directories(dataDir, ec);
    Log::OpenFile(dataDir / "longhaul.log");
    platform::Analytics::SetFolder(dataDir);
    DescribeDevice(options, dataDir);
    // A name SetupNamed does not know falls back to day.
    game::DayTimeController::startSetup = game::DayTimeController::SetupNamed(options.timeOfDay)
                                              .value_or(game::DayTimeController::Setup::day);
    game::TruckStoreTutorial::heldOff = !ShowsTutorials(options);
    ApplyAdNetworks(options);

    // Declared before the runtime, and therefore destroyed after it.
    platform::SqliteSettingsStore store(dataDir /
                                        std::string(platform::SqliteSettingsStore::kFileName));
    platform::RuntimeOptions runtimeOptions;
    runtimeOptions.contentDir = platform::Resources::FindContentDir(executable, options.contentDir);
    platform::Runtime runtime(runtimeOptions);
    game::GameRuntime::Prepare(runtime, store,
                               options.headless ? platform::AudioDevice::Output::None
                                                : platform::AudioDevice::Output::Default);

    platform::Console* console = nullptr;  // the overlay's command line, once it exists
    // Captures the pointer variable by reference, not its present null value, so the assignment
    // further down is seen by the copy the window already holds. Until then a typed line gets an
    // empty answer.
    auto overlayLine = [&console](const std::string& line) {
        if (!console) return std::string();
        std::ostringstream out;
        platform::CommandResult r = console->RunLine(line, out);
        // What the command printed comes first, followed by its result message.
        return out.str() + r.message;
    };
    // Headless runs take no overlay callback. Both branches end up as a unique_ptr to the Backend
    // base.
    std::unique_ptr<platform::Backend> backend =
        options.headless ? std::make_unique<platform::HeadlessBackend>(runtime, options.clockStart)
                         : MakeGameWindow(runtime, options, dataDir, overlayLine);
    if (!backend->Open()) return 1;

    platform::ConsoleHost host;
    // These hooks hold the backend by reference; it is declared before `game`, so it is still
    // there while the console is being destroyed.
    host.frame = [&backend] { backend->RunFrame(); };
    host.screenshot = [&backend](const std::string& file, std::string& error) {
        return backend->Screenshot(file, error);
    };
    GameConsole game(runtime, host);
    // From here on overlayLine passes typed lines to the console.
    console = &game.console;
    // Before the script, so the bot plays once the script opens the driving scene.
    if (options.demo) {
        game::AutoDriveDemo::Create(runtime);
        // The bot may press a store button; nobody is there to want a browser.
        platform::SystemBrowser::SetLauncher(&platform::SystemBrowser::LogInstead);
    }
    // A script decides the length of its run, so --frames and --scene are not consulted on this
    // path.
    if (!options.script.empty()) return RunScript(game.console, options.script);
    if (!OpenFirstScene(runtime, options)) return 1;
    // With frames = 3 the loop runs frames 0, 1 and 2; with 0 it goes on until RunFrame returns
    // false. Both endings count as success.
    for (long frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (!backend->RunFrame()) break;
    }
    return 0;
}

}  // namespace longhaul
