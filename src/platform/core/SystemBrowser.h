// Opens web addresses in the desktop browser: http and https only, through `xdg-open` run
// from an argument vector, never a shell.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SystemBrowser {
public:
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr std::size_t kMaxAddressLength = 2048;

    // Hands an acceptable address to the launcher; anything else is refused and logged.
    // Returns whether it was handed over.
    static bool Open(std::string_view url);
    // Replaces how the argument vector is run; null brings back SpawnDetached.
    static void SetLauncher(Launcher launcher);
    // The last address handed over, empty before the first.
    static std::string LastOpened();

    // Why an address may not be opened, or empty when it may.
    static std::string RefusalReason(std::string_view url);
    // The launcher of a real desktop: runs argv[0] from PATH with nothing but argv, detached
    // so that it never stays a zombie. Returns whether it started.
    static bool SpawnDetached(const std::vector<std::string>& argv);
    // The launcher of tests, headless runs and the demo: logs the address and opens nothing.
    static bool LogInstead(const std::vector<std::string>& argv);
};

}  // namespace platform
