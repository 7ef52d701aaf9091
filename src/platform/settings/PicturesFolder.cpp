// The pictures folder from the desktop's user folders, and whole copies into it.
#include "PicturesFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/ProgramOutput.h"

namespace platform {
namespace {

// Chooses the folder for screenshots and copies files into it under names that are free. Resolve
// takes the desktop's answer from the query it is given and falls back to the data folder.
// SaveCopy writes a hidden partial file, syncs it and only then renames it, so the final name
// appears with its content complete. The process-wide query is AskDesktop until SetDesktopQuery
// replaces it.
constexpr int kMaxNameTries = 1000;

PicturesFolder::Query& CurrentQuery() {
    static PicturesFolder::Query query = &PicturesFolder::AskDesktop;
    return query;
}

// Brings paths to one spelling, since Resolve compares the answer with HOME as text and a trailing
// slash would make the same folder look different.
std::filesystem::path Normal(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    if (!normal.has_filename()) normal = normal.parent_path();  // "/home/u/" is "/home/u"
    return normal;
}

// The tool prints one line; anything else is not a folder it named.
std::optional<std::filesystem::path> AnsweredFolder(const std::optional<std::string>& answer) {
    if (!answer) return std::nullopt;
    // Without a newline, find returns npos and the whole answer is kept.
    std::string line = answer->substr(0, answer->find('\n'));
    if (line.empty()) return std::nullopt;
    std::filesystem::path folder(line);
    if (!folder.is_absolute()) return std::nullopt;
    return Normal(folder);
}

// Opens the copied file again because fsync needs a descriptor. The close runs even after a failed
// sync, so the descriptor is released either way.
bool SyncToDisk(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

// For "shot.png", number 1 gives "shot.png" and number 2 gives "shot-2.png".
std::filesystem::path NumberedName(const std::string& fileName, int number) {
    if (number == 1) return fileName;
    std::filesystem::path name(fileName);
    return name.stem().string() + "-" + std::to_string(number) + name.extension().string();
}

}  // namespace

std::filesystem::path PicturesFolder::Resolve(const std::filesystem::path& dataFolder,
                                              const Query& query,
                                              const DataFolder::Environment& environment) {
    std::optional<std::filesystem::path> pictures = AnsweredFolder(query ? query() : std::nullopt);
    std::optional<std::string> home = environment("HOME");
    std::error_code error;
    // xdg-user-dir prints the home folder when no pictures folder is configured, so an answer
    // equal to HOME counts as none.
    if (pictures && !(home && !home->empty() && Normal(*home) == *pictures) &&
        std::filesystem::is_directory(*pictures, error)) {
        return *pictures / kSubfolder;
    }
    Log::Info("pictures folder: the desktop names none; screenshots go to the data folder");
    return dataFolder / kSubfolder;
}

std::optional<std::string> PicturesFolder::AskDesktop() {
    return ProgramOutput::Read({"xdg-user-dir", "PICTURES"});
}

const PicturesFolder::Query& PicturesFolder::DesktopQuery() { return CurrentQuery(); }

void PicturesFolder::SetDesktopQuery(Query query) {
    // An empty query brings AskDesktop back, so the stored function can always be called.
    CurrentQuery() = query ? std::move(query) : Query(&PicturesFolder::AskDesktop);
}

std::optional<std::filesystem::path> PicturesFolder::SaveCopy(const std::filesystem::path& source,
                                                              const std::filesystem::path& folder,
                                                              const std::string& fileName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false for a folder that already exists, so the outcome is
    // judged by looking at the folder itself.
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Error("pictures folder ", folder.string(), ": cannot be made");
        return std::nullopt;
    }
    for (int number = 1; number <= kMaxNameTries; ++number) {
        const std::filesystem::path target = folder / NumberedName(fileName, number);
        if (std::filesystem::exists(target, error)) continue;
        // Kept in the target's own folder, because a rename cannot move a file to another file
        // system.
        const std::filesystem::path partial = folder / ("." + target.filename().string() + ".part");
        std::filesystem::copy_file(source, partial,
                                   std::filesystem::copy_options::overwrite_existing, error);
        // On disk before the rename, or a crash could leave the name on an empty file.
        if (!error && !SyncToDisk(partial)) error = std::make_error_code(std::errc::io_error);
        if (!error) std::filesystem::rename(partial, target, error);
        if (error) {
            Log::Error("screenshot ", target.string(), ": cannot be written (", error.message(),
                       ")");
            // This reuses the error variable, so the message has to be logged before it.
            std::filesystem::remove(partial, error);
            return std::nullopt;
        }
        return target;
    }
    Log::Error("pictures folder ", folder.string(), ": every name for ", fileName, " is taken");
    return std::nullopt;
}

}  // namespace platform
