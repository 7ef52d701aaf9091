// The game's log: levelled lines to standard error and to a file, readable by tests.
#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    // Each argument is streamed in turn: Log::Warning("no scene named ", name).
    template <typename... Args>
    static void Debug(const Args&... args) {
        Write(LogLevel::Debug, Concat(args...));
    }
    template <typename... Args>
    static void Info(const Args&... args) {
        Write(LogLevel::Info, Concat(args...));
    }
    template <typename... Args>
    static void Warning(const Args&... args) {
        Write(LogLevel::Warning, Concat(args...));
    }
    template <typename... Args>
    static void Error(const Args&... args) {
        Write(LogLevel::Error, Concat(args...));
    }

    template <typename... Args>
    static std::string Concat(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }

    // Lines below this level are dropped from standard error (the file and the memory
    // copy keep everything).
    static void SetConsoleLevel(LogLevel level);
    // The file of this run; the previous run's is renamed to PATH.1 first. A symbolic link at
    // PATH is not followed: the file stays closed and that is logged.
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    // What was logged since the last Clear; tests read it.
    static std::vector<LogLine> Lines();
    static bool Contains(std::string_view fragment);
    static void Clear();
};

}  // namespace platform
