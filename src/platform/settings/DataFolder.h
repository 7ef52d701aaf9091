// Where the game keeps the player's files: settings, profile, screenshots.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class DataFolder {
public:
    // Reads an environment variable; none when unset.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // The explicit folder when one is given (the --data-dir option), else
    // $XDG_DATA_HOME/longhaul, else $HOME/.local/share/longhaul. Empty or relative variables
    // are ignored, as the XDG rules ask; with neither usable the folder is "longhaul-data" in
    // the working directory, and that is logged.
    static std::filesystem::path Resolve(const std::filesystem::path& explicitFolder = {},
                                         const Environment& environment = ProcessEnvironment);

    static std::optional<std::string> ProcessEnvironment(const char* name);
};

}  // namespace platform
