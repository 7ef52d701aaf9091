// Log sinks: standard error, an optional file, and a bounded in-memory copy.
#include "Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>

namespace platform {
namespace {

constexpr std::size_t kKeptLines = 4096;

struct LogState {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    std::deque<LogLine> lines;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void CloseLocked(LogState& s) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

// Opens the log for this run, the last run's kept as PATH.1 so that a start on a full disk
// does not leave both empty. A symbolic link is never followed: it could point the writes at
// any file. Returns why the file is not open, or an empty string.
std::string OpenLocked(LogState& s, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::regular) {
        std::filesystem::path previous = path;
        previous += ".1";
        std::filesystem::rename(path, previous, ec);
    }
    // Appending, so that a failed rename never costs the previous log.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errno == ELOOP ? "it is a symbolic link, which is not followed"
                              : std::strerror(errno);
    }
    s.file = ::fdopen(fd, "a");
    if (!s.file) {
        ::close(fd);
        return "out of memory";
    }
    return {};
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (level >= s.consoleLevel) {
        std::cerr << "[" << LevelName(level) << "] " << text << "\n";
    }
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                     text.data());
        std::fflush(s.file);
    }
    s.lines.push_back({level, std::string(text)});
    if (s.lines.size() > kKeptLines) s.lines.pop_front();
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

void Log::OpenFile(const std::filesystem::path& path) {
    std::string problem;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        CloseLocked(s);
        problem = OpenLocked(s, path);
    }
    if (!problem.empty())
        Error("log: cannot write ", path, " (", problem, "); logging to standard error only");
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    CloseLocked(State());
}

std::vector<LogLine> Log::Lines() {
    std::lock_guard lock(State().mutex);
    return {State().lines.begin(), State().lines.end()};
}

bool Log::Contains(std::string_view fragment) {
    std::lock_guard lock(State().mutex);
    for (const LogLine& line : State().lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::Clear() {
    std::lock_guard lock(State().mutex);
    State().lines.clear();
}

}  // namespace platform
