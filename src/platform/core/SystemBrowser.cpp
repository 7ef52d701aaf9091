// Address checks and the detached launch of the desktop's opener.
#include "SystemBrowser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <mutex>

#include "Log.h"

// Checks an address or file path, then hands it to a replaceable launcher as an argument vector.
// Open and OpenFile each obtain a refusal reason first, where an empty string means accepted, and
// both go on through Launch, which remembers the target only if the launcher reports success. The
// launcher and the last target share one mutex. The default launcher starts the opener through a
// short-lived middle process, so the caller does not wait for the opener to finish.
extern char** environ;

namespace platform {

namespace {

struct BrowserState {
    std::mutex mutex;
    SystemBrowser::Launcher launcher = &SystemBrowser::SpawnDetached;
    std::string lastOpened;
};

BrowserState& State() {
    static BrowserState state;
    return state;
}

// Only `a` is lowered, so `b` must already be lower case: "HTTP" matches "http", but not the other
// way round.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

// Printable ASCII minus what RFC 3986 never lets into an address; spaces and control
// characters are how an address would smuggle a second argument or a forged log line.
bool MayAppearInAddress(char ch) {
    auto c = static_cast<unsigned char>(ch);
    // Bytes from 0x80 up are refused too, so text outside ASCII has to arrive percent-encoded.
    if (c <= 0x20 || c >= 0x7F) return false;
    return std::string_view("\"<>\\^`{|}").find(ch) == std::string_view::npos;
}

// The address as a log line may show it: bounded, control characters escaped.
std::string Printable(std::string_view url) {
    // Counts bytes of the input, not of the result; an escaped byte grows to four characters, such
    // as \x1B for the escape character.
    constexpr std::size_t kShown = 200;
    std::string out;
    for (char ch : url.substr(0, kShown)) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    if (url.size() > kShown) out += "...";
    return out;
}

}  // namespace

std::string SystemBrowser::RefusalReason(std::string_view url) {
    if (url.empty()) return "the address is empty";
    if (url.size() > kMaxAddressLength) {
        return "the address is longer than " + std::to_string(kMaxAddressLength) + " characters";
    }
    for (char ch : url) {
        if (!MayAppearInAddress(ch)) return "the address holds a space or a character it may not";
    }
    // Without a colon the scheme becomes the whole text and the npos test refuses it, so `colon +
    // 1` further down starts inside the address or at its end.
    std::size_t colon = url.find(':');
    std::string_view scheme = url.substr(0, colon);
    if (colon == std::string_view::npos ||
        !(EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https"))) {
        return "only http and https addresses are opened";
    }
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return "the address has no host";
    // The host runs from after the two slashes to the first of / ? or #. In "//host/path" the
    // search stops at 6, and 6 - 2 gives the four characters of "host". With no such character the
    // length is huge and substr cuts it at the end.
    std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    if (host.empty()) return "the address has no host";
    return {};
}

std::string SystemBrowser::FileRefusalReason(const std::filesystem::path& file) {
    const std::string& text = file.native();
    if (text.empty()) return "no file is named";
    if (text.size() > kMaxAddressLength) {
        return "the path is longer than " + std::to_string(kMaxAddressLength) + " characters";
    }
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return "the path holds a control character";
    }
    // Absolute, so it can never read as one of the opener's options.
    if (!file.is_absolute()) return "the path is not absolute";
    std::error_code error;
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing. Symbolic links are followed, so a link to a regular file is accepted.
    if (!std::filesystem::is_regular_file(file, error)) return "it is not an existing file";
    return {};
}

bool SystemBrowser::Open(std::string_view url) {
    if (std::string reason = RefusalReason(url); !reason.empty()) {
        Log::Warning("SystemBrowser: not opening \"", Printable(url), "\": ", reason);
        return false;
    }
    return Launch(std::string(url), "the browser");
}

bool SystemBrowser::OpenFile(const std::filesystem::path& file) {
    if (std::string reason = FileRefusalReason(file); !reason.empty()) {
        Log::Warning("SystemBrowser: not opening the file \"", Printable(file.native()),
                     "\": ", reason);
        return false;
    }
    return Launch(file.native(), "the viewer");
}

bool SystemBrowser::Launch(const std::string& target, std::string_view opener) {
    // The launcher is copied under the lock and run outside it, so a slow one holds up nobody and
    // one that calls LastOpened() does not deadlock.
    Launcher launcher;
    {
        std::lock_guard lock(State().mutex);
        launcher = State().launcher;
    }
    if (!launcher({"xdg-open", target})) {
        Log::Warning("SystemBrowser: ", opener, " could not be started for ", Printable(target));
        return false;
    }
    std::lock_guard lock(State().mutex);
    // Reached also with LogInstead, which returns true, so LastOpened() works in runs that open
    // nothing.
    State().lastOpened = target;
    return true;
}

void SystemBrowser::SetLauncher(Launcher launcher) {
    std::lock_guard lock(State().mutex);
    State().launcher = launcher ? std::move(launcher) : Launcher(&SystemBrowser::SpawnDetached);
}

std::string SystemBrowser::LastOpened() {
    std::lock_guard lock(State().mutex);
    return State().lastOpened;
}

bool SystemBrowser::SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // Everything that allocates is done before the fork.
    std::vector<char*> args;
    // The pointers borrow the strings of `argv`, which outlive the call; the cast only suits the
    // signature of posix_spawnp. The null added below marks the end of the list.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener reads end of file at once instead of competing for this program's standard input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The empty mask takes effect only with this flag; otherwise the opener would inherit the
    // signals blocked in the calling thread.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    // The middle process spawns the opener and ends at once; the opener is left to init,
    // which reaps it, and the middle one is reaped here before returning.
    pid_t middle = fork();
    if (middle == 0) {
        pid_t opener;
        int failed = posix_spawnp(&opener, args[0], &actions, &attributes, args.data(), environ);
        // _exit skips the exit handlers and stdio flushing copied from the parent, which would
        // otherwise run a second time. The code carries the spawn result back: 0 for started, 1
        // for failed.
        _exit(failed ? 1 : 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (middle < 0) return false;
    int status = 0;
    // A signal can interrupt the wait, so it is repeated on EINTR; giving up there would leave the
    // middle process unreaped.
    while (waitpid(middle, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool SystemBrowser::LogInstead(const std::vector<std::string>& argv) {
    Log::Info("SystemBrowser: would open ", argv.empty() ? "" : Printable(argv.back()),
              " (no browser in this run)");
    return true;
}

}  // namespace platform
