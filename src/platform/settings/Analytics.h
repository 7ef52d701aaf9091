// The local usage-event log: one JSON line per event in analytics.jsonl of the data folder;
// nothing leaves the machine.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace platform {

class Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // Events kept in memory for Events(); older ones drop out of memory, not out of the file.
    static constexpr std::size_t kKeptInMemory = 4096;

    // Appends {"time", "event", "fields"} as one line, written through before returning so
    // that a crash loses nothing logged. A failing write is logged once and the game goes on.
    static void LogEvent(std::string_view name, const Json& fields = Json::object());
    // What was logged in this run, oldest first.
    static std::vector<Json> Events();

    // The data folder to append to from now on; empty keeps events in memory only.
    static void SetFolder(const std::filesystem::path& folder);
    // Forgets the events of this run and the folder (tests).
    static void Reset();
};

}  // namespace platform
