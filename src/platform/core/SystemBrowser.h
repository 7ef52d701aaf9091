// Opens web addresses in the desktop browser (http and https only) and the player's own files
// in their viewer, through `xdg-open` run from an argument vector, never a shell.
#pragma once

#include <filesystem>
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
    // Hands an existing regular file, named by an absolute path, to the desktop's viewer;
    // anything else is refused and logged. Returns whether it was handed over.
    static bool OpenFile(const std::filesystem::path& file);
    // Replaces how the argument vector is run; null brings back SpawnDetached.
    static void SetLauncher(Launcher launcher);
    // The last address or file handed over, empty before the first.
    static std::string LastOpened();

    // Why an address may not be opened, or empty when it may.
    static std::string RefusalReason(std::string_view url);
    // Why a file may not be opened, or empty when it may.
    static std::string FileRefusalReason(const std::filesystem::path& file);
    // The launcher of a real desktop: runs argv[0] from PATH with nothing but argv, detached
    // so that it never stays a zombie. Returns whether it started.
    static bool SpawnDetached(const std::vector<std::string>& argv);
    // The launcher of tests, headless runs and the demo: logs the address and opens nothing.
    static bool LogInstead(const std::vector<std::string>& argv);

private:
    // Runs the opener on one checked address or path and remembers it.
    static bool Launch(const std::string& target, std::string_view opener);
};

}  // namespace platform
