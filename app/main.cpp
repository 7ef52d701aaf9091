// Entry point: reads the command line and runs the game headless or in a window.
#include "GameApp.h"
#include "LaunchOptions.h"

int main(int argc, char** argv) {
    longhaul::LaunchOptions options;
    if (auto status = longhaul::ParseLaunchOptions(argc, argv, options)) return *status;
    return longhaul::RunGame(options, argv[0]);
}
