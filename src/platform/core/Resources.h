// Packaged resources under content/resources, loaded by relative path. A path that would
// leave that folder, or a symbolic link that leads out of the content folder, reads as "no
// such resource".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Json.h"

namespace platform {

class Resources {
public:
    // The content folder: an explicit choice, else beside the binary, else the source tree.
    static std::filesystem::path FindContentDir(const std::filesystem::path& executable,
                                                const std::filesystem::path& overrideDir);

    // True for a relative path of plain names: no "..", no absolute start, no backslash,
    // no empty or "." segment, no NUL.
    static bool IsConfinedPath(std::string_view relativePath);
    // The file for a resource path below content/resources, with links followed, or none when
    // the file is missing or (logged) the path is refused or leads out of the content folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);
    // The same for a file below `folder` of the content folder `contentDir`.
    static std::optional<std::filesystem::path> ResolveIn(const std::filesystem::path& contentDir,
                                                          const std::filesystem::path& folder,
                                                          std::string_view relativePath);
    static std::optional<std::string> ReadText(std::string_view relativePath);
    // A prefab by its path without extension ("Trucks/Pelkan"); parsed once and cached.
    // Null with `error` filled when it is missing or not valid JSON.
    static const Json* Prefab(std::string_view prefabPath, std::string* error = nullptr);
    static void ClearCache();
};

}  // namespace platform
