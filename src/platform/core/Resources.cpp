// Confined resource paths, file reads and the prefab cache.
#include "Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "JsonReader.h"
#include "Log.h"
#include "Runtime.h"

namespace platform {
namespace {

// Locates the content folder, maps relative names to real files inside it, and reads them as text
// or as parsed prefabs. A name passes a check of its text first and a check of where its links
// lead second, and only then is the file opened. Parsed prefabs stay in one cache shared by the
// whole process until ClearCache, and callers receive pointers into it.
std::map<std::string, Json, std::less<>>& PrefabCache() {
    static std::map<std::string, Json, std::less<>> cache;
    return cache;
}

// With the error_code overloads a missing or unreadable folder counts as false instead of
// throwing.
bool LooksLikeContent(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir / "scenes", ec) &&
           std::filesystem::is_directory(dir / "resources", ec);
}

// True when `real` lies below `realFolder`; both with every link followed.
bool IsBelow(const std::filesystem::path& real, const std::filesystem::path& realFolder) {
    // Compares whole path components, so /a/content-old/x is not below /a/content although the
    // text begins alike. The folder itself does not count as below itself.
    auto [inFolder, inFile] =
        std::mismatch(realFolder.begin(), realFolder.end(), real.begin(), real.end());
    return inFolder == realFolder.end() && inFile != real.end();
}

}  // namespace

std::filesystem::path Resources::FindContentDir(const std::filesystem::path& executable,
                                                const std::filesystem::path& overrideDir) {
    // An explicit folder is taken as given, without the LooksLikeContent test.
    if (!overrideDir.empty()) return overrideDir;
    std::error_code ec;
    // Links are followed, so a linked executable finds the content beside the real one. On failure
    // the path is empty and the candidates next to it are skipped.
    std::filesystem::path exe = std::filesystem::weakly_canonical(executable, ec);
    std::vector<std::filesystem::path> candidates;
    if (!exe.empty()) {
        std::filesystem::path dir = exe.parent_path();
        candidates.push_back(dir / "content");
        candidates.push_back(dir.parent_path() / "share" / "longhaul" / "content");  // installed
    }
#ifdef LONGHAUL_SOURCE_CONTENT_DIR
    candidates.emplace_back(LONGHAUL_SOURCE_CONTENT_DIR);
#endif
    for (const auto& c : candidates) {
        if (LooksLikeContent(c)) return c;
    }
    // With no match the last candidate is returned, so the result may be a folder that does not
    // exist.
    return candidates.empty() ? std::filesystem::path("content") : candidates.back();
}

// Judges the text alone and touches no file; links are left to ResolveIn.
bool Resources::IsConfinedPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= lets a trailing slash through for one more round: "ui/" leaves an empty last part,
    // which is refused.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view relativePath) {
    Runtime* rt = Runtime::Current();
    // Without a runtime the folder is relative to the working directory.
    return ResolveIn(rt ? rt->ContentDir() : std::filesystem::path("content"), "resources",
                     relativePath);
}

std::optional<std::filesystem::path> Resources::ResolveIn(const std::filesystem::path& contentDir,
                                                          const std::filesystem::path& folder,
                                                          std::string_view relativePath) {
    if (!IsConfinedPath(relativePath)) {
        Log::Warning("resource path refused: '", relativePath, "'");
        return std::nullopt;
    }
    std::error_code ec;
    // canonical fails for a file that does not exist, so a missing file gives none without a log
    // entry.
    std::filesystem::path real =
        std::filesystem::canonical(contentDir / folder / std::string(relativePath), ec);
    if (ec || !std::filesystem::is_regular_file(real, ec)) return std::nullopt;
    // A plain name can still reach anywhere through a symbolic link inside the content folder.
    // The folders themselves may be links (an installed layout, a test on the real resources):
    // where they lead counts as inside.
    std::error_code folderError;
    std::filesystem::path realContent = std::filesystem::canonical(contentDir, ec);
    std::filesystem::path realFolder = std::filesystem::canonical(contentDir / folder, folderError);
    // Either folder will do. If resources is a link to /srv/res, then /srv/res/a.json is outside
    // the content folder but below the real resources folder, and passes; a link inside it to
    // /etc/x is below neither.
    if (!(!ec && IsBelow(real, realContent)) && !(!folderError && IsBelow(real, realFolder))) {
        Log::Warning("content file '", (folder / std::string(relativePath)).string(),
                     "' refused: a symbolic link leads out of the content folder");
        return std::nullopt;
    }
    return real;
}

std::optional<std::string> Resources::ReadText(std::string_view relativePath) {
    auto file = Resolve(relativePath);
    if (!file) return std::nullopt;
    // Binary mode keeps line endings as stored. An empty file gives an empty string, not none.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The pointer stays good while other prefabs load, since map nodes do not move, and ends with
// ClearCache. Failures are not cached, so the next call tries the file again.
const Json* Resources::Prefab(std::string_view prefabPath, std::string* error) {
    auto& cache = PrefabCache();
    if (auto it = cache.find(prefabPath); it != cache.end()) return &it->second;
    auto text = ReadText(std::string(prefabPath) + ".json");
    if (!text) {
        if (error) *error = "no prefab named '" + std::string(prefabPath) + "'";
        return nullptr;
    }
    std::string parseError;
    std::optional<Json> parsed = JsonReader::Parse(*text, parseError);
    if (!parsed) {
        if (error)
            *error = "prefab '" + std::string(prefabPath) + "': not valid JSON at " + parseError;
        return nullptr;
    }
    return &cache.emplace(std::string(prefabPath), std::move(*parsed)).first->second;
}

// Ends the life of the pointers Prefab has returned; none may be used afterwards.
void Resources::ClearCache() { PrefabCache().clear(); }

}  // namespace platform
