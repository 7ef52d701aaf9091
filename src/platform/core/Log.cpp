// Log sinks: standard error, an optional file, and a bounded in-memory copy.
#include "Log.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>

namespace platform {
namespace {

constexpr std::size_t kKeptLines = 4096;

struct LogState {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Info;
    std::ofstream file;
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

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (level >= s.consoleLevel) {
        std::cerr << "[" << LevelName(level) << "] " << text << "\n";
    }
    if (s.file.is_open()) {
        s.file << "[" << LevelName(level) << "] " << text << "\n";
        s.file.flush();
    }
    s.lines.push_back({level, std::string(text)});
    if (s.lines.size() > kKeptLines) s.lines.pop_front();
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

void Log::OpenFile(const std::filesystem::path& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    s.file.open(path, std::ios::out | std::ios::trunc);
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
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
