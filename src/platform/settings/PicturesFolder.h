// Where the desktop game keeps the screenshots the player shares: a "Longhaul" folder in the
// user's pictures folder, or in the data folder when the desktop names none.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "DataFolder.h"

namespace platform {

class PicturesFolder {
public:
    static constexpr const char* kSubfolder = "Longhaul";

    // What `xdg-user-dir PICTURES` prints; none when it cannot be run.
    using Query = std::function<std::optional<std::string>()>;

    // <pictures>/Longhaul when the answer is an existing absolute folder other than the home
    // folder (which is the tool's answer when no pictures folder is set), else
    // <dataFolder>/Longhaul, logged. Neither folder is created here.
    static std::filesystem::path Resolve(
        const std::filesystem::path& dataFolder, const Query& query = DesktopQuery(),
        const DataFolder::Environment& environment = DataFolder::ProcessEnvironment);
    // Runs `xdg-user-dir PICTURES`.
    static std::optional<std::string> AskDesktop();
    // The query Resolve makes by default: AskDesktop unless replaced (tests); null restores it.
    static const Query& DesktopQuery();
    static void SetDesktopQuery(Query query);

    // Copies `source` into `folder` (made when missing) as `fileName`, or with "-2", "-3", ...
    // before its extension when that name is taken. The copy is written under a temporary name
    // and renamed, so the folder never holds half a picture. The new file; none (logged) when
    // it could not be written.
    static std::optional<std::filesystem::path> SaveCopy(const std::filesystem::path& source,
                                                         const std::filesystem::path& folder,
                                                         const std::string& fileName);
};

}  // namespace platform
