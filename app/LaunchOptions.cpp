// Command-line parsing with CLI11.
#include "LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "game/ads/SimulatedAdNetwork.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/IsoDateTime.h"

namespace longhaul {

// Fills LaunchOptions from argv and settles the defaults that depend on more than one option.
// Those are worked out after parsing, because the order of options on the command line must not
// matter: ShowsTutorials and ApplyAdNetworks read the finished struct, and both treat a run with
// neither script nor demo as a player's. For tutorials an explicit choice wins, so "on" with
// --demo gives true, while an empty choice with --demo gives false. Bad values are turned away by
// checks during the parse, so the rest of the program receives the listed words and ranges.
bool ShowsTutorials(const LaunchOptions& options) {
    if (!options.tutorials.empty()) return options.tutorials == "on";
    return options.script.empty() && !options.demo;
}

void ApplyAdNetworks(const LaunchOptions& options) {
    using game::SimulatedAdNetwork;
    // The --tutorials choice plays no part here: a demo with tutorials on still starts with empty
    // ad networks.
    const bool player = options.script.empty() && !options.demo;
    // The common default must come first, as it would overwrite single assignments made earlier.
    // With --demo and zone=ready, all networks are set to empty and then zone to ready.
    SimulatedAdNetwork::SetAll({player ? game::AdFill::ready : game::AdFill::empty});
    for (const std::string& assignment : options.adNetworks)
        SimulatedAdNetwork::Configure(assignment);
}

// CLI11 keeps references to the fields of `o` and writes to them while parsing, so an option that
// is not given leaves the default from LaunchOptions. An empty result means the run should go on;
// a value is the exit status, and main returns it at once.
std::optional<int> ParseLaunchOptions(int argc, char** argv, LaunchOptions& o) {
    CLI::App app{"Longhaul: drive delivery jobs through the city."};
    app.add_flag("--headless", o.headless, "Run without a window or sound (tests, automation)");
    app.add_option(
        "--script", o.script,
        "Run an automation script (FILE, or - for standard input); see docs/automation.md");
    app.add_option("--data-dir", o.dataDir,
                   "Folder for settings, log and screenshots (default: $XDG_DATA_HOME/longhaul)");
    app.add_option(
        "--content-dir", o.contentDir,
        "Folder holding the game's content/ (default: beside the binary or the source tree)");
    // The match is exact. DescribeDevice compares with "pt" and treats every other non-empty value
    // as English, so a new language needs a change there too.
    app.add_option("--language", o.language, "Language of the game's texts instead of the system's")
        ->check(CLI::IsMember({"en", "pt"}));
    app.add_option("--platform", o.platform,
                   "Act as a desktop or a phone (the mouse becomes a finger, tilt steering)")
        ->check(CLI::IsMember({"desktop", "phone"}));
    // Both bounds are allowed: 320 passes, 319 is an error.
    app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(320, 16384));
    app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(240, 16384));
    app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_flag("--demo", o.demo,
                 "Let the game play its own loop: buy trucks, pick jobs and drive them");
    app.add_option("--scene", o.firstScene, "First scene of the run");
    app.add_option("--frames", o.frames, "Without a script: stop after this many frames");
    app.add_flag("--draw-screenshots-only", o.drawScreenshotsOnly,
                 "In a window: run the frames without drawing them; screenshots still draw");
    app.add_flag("--developer-tools", o.developerTools,
                 "Let the development tools write their files into the data folder");
    app.add_option("--time-of-day", o.timeOfDay,
                   "Light the driving scene for day, dusk or night once it has opened")
        ->check(CLI::IsMember({"day", "dusk", "night"}));
    app.add_option("--tutorials", o.tutorials,
                   "Show the first-visit tutorials (default: on, off with --script or --demo)")
        ->check(CLI::IsMember({"on", "off"}));
    // A CLI11 validator returns an empty string to accept and an error text to refuse.
    // ParseAssignment is called here just for the `fault` it writes; the assignment itself is
    // applied later by ApplyAdNetworks.
    const CLI::Validator adNetwork(
        [](const std::string& text) {
            std::string fault;
            game::SimulatedAdNetwork::ParseAssignment(text, fault);
            return fault;
        },
        "NETWORK=FILL");
    app.add_option("--ad-network", o.adNetworks,
                   "How a simulated ad network answers: primary or zone = ready, empty, fail or "
                   "slow:SECONDS (default: ready; empty with --script or --demo)")
        ->check(adNetwork);
    // Holds the raw text, since clockStart is an optional time point. It must live until parse()
    // has run, because the option refers to it.
    std::string clock;
    const CLI::Validator dateTime(
        [](const std::string& text) {
            return platform::IsoDateTime::Parse(text) ? std::string() : "not a date-time: " + text;
        },
        "ISO-DATE-TIME");
    app.add_option("--clock", clock,
                   std::string("Local date-time the run starts at, moving on with its frames "
                               "(headless default: ") +
                       platform::HeadlessBackend::kDefaultClockStart +
                       "; in a window the system clock)")
        ->check(dateTime);
    // CLI11 also reports --help by throwing a ParseError. app.exit prints the help or the error
    // and gives the matching status: 0 for help, nonzero for a bad option.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    // The text has already passed the dateTime check. Without --clock the field stays empty, which
    // leaves the choice of start time to the backend.
    if (!clock.empty()) o.clockStart = platform::IsoDateTime::Parse(clock);
    return std::nullopt;
}

}  // namespace longhaul
