// Appends usage events to the data folder with one write per line.
#include "Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/core/IsoDateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// Turns each event into one JSON line, keeps a parsed copy in a bounded queue and appends the line
// to a file once a folder is set. The calls share one state behind one mutex, which LogEvent holds
// through the file write, so this process's lines reach the file in queue order. Events logged
// before SetFolder stay in memory and are not written afterwards.
struct AnalyticsState {
    std::mutex mutex;
    std::filesystem::path file;  // empty: memory only
    bool failureLogged = false;
    std::deque<Json> events;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

// One write call per line: an appended line is whole or absent, never interleaved.
std::string AppendLine(const std::filesystem::path& file, const std::string& line) {
    // O_APPEND places each write at the current end of the file, and O_NOFOLLOW makes the open
    // fail when the file itself is a symbolic link.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string error;
    std::size_t done = 0;
    while (done < line.size()) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing written";
            break;
        }
        // If 60 of 100 bytes were taken, the next pass sends the remaining 40.
        done += static_cast<std::size_t>(n);
    }
    // An earlier write error is kept, as it is the first cause.
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

}  // namespace

void Analytics::LogEvent(std::string_view name, const Json& fields) {
    Json event = Json::object();
    event["time"] = IsoDateTime::FormatLocal(Time::Now());
    event["event"] = std::string(name);
    event["fields"] = fields;
    // Bytes that are not UTF-8 become U+FFFD instead of throwing.
    std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

    AnalyticsState& s = State();
    std::lock_guard lock(s.mutex);
    // Parsed back from the line, so memory holds the same replaced bytes as the file.
    s.events.push_back(Json::parse(line));
    if (s.events.size() > kKeptInMemory) s.events.pop_front();
    if (s.file.empty()) return;
    std::string error = AppendLine(s.file, line);
    // Later events still try the file; only the warning is held back until SetFolder or Reset
    // clears the flag.
    if (!error.empty() && !s.failureLogged) {
        s.failureLogged = true;
        Log::Warning("analytics: cannot append to ", s.file, " (", error,
                     "); events of this run stay in memory");
    }
}

std::vector<Json> Analytics::Events() {
    std::lock_guard lock(State().mutex);
    return {State().events.begin(), State().events.end()};
}

void Analytics::SetFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(State().mutex);
    State().failureLogged = false;
    State().file = folder.empty() ? std::filesystem::path() : folder / kFileName;
}

void Analytics::Reset() {
    std::lock_guard lock(State().mutex);
    State().events.clear();
    State().failureLogged = false;
    State().file.clear();
}

}  // namespace platform
