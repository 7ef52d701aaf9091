// The game's command line.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace longhaul {

struct LaunchOptions {
    bool headless = false;
    std::string script;  // a file, or "-" for standard input
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::string language;  // "en" or "pt"; empty: the system language
    std::string platform = "desktop";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool demo = false;
    std::string firstScene = "Splash";
    long frames = 0;  // without a script: stop after this many frames (0: until quit)
    bool drawScreenshotsOnly = false;
    bool developerTools = false;
    // The driving scene's lighting once it has opened in daylight: "day", "dusk" or "night".
    std::string timeOfDay = "day";
    // "on", "off", or empty: off for scripts and the demo, which expect the screens without
    // the first-visit overlays, and on for a player.
    std::string tutorials;
    // How each simulated ad network answers ("primary=slow:5", "zone=fail"); a network not named
    // fills every request for a player and none for scripts and the demo.
    std::vector<std::string> adNetworks;
    // Where the local clock starts; empty: a fixed date-time headless, the system clock in a
    // window.
    std::optional<std::chrono::system_clock::time_point> clockStart;
};

// Whether the run shows the first-visit tutorials.
bool ShowsTutorials(const LaunchOptions& options);
// Sets the simulated ad networks as the options say.
void ApplyAdNetworks(const LaunchOptions& options);

// Parses argv; on --help or a bad option prints and returns the exit status to use.
std::optional<int> ParseLaunchOptions(int argc, char** argv, LaunchOptions& options);

}  // namespace longhaul
