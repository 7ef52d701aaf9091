// fork, pipe and waitpid for the tests that need a process to crash or to hit a limit.
#include "ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <stdexcept>

namespace platform::testing {

// Forks a child that runs the given function with the pipe's write end while the parent keeps the
// read end. Wait drains the pipe to its end before it reaps the child, so a child with much to
// report is not left blocked on a full pipe. It then clears pid_, which tells Kill and the
// destructor that no process is left.
ChildProcess::ChildProcess(const std::function<int(int reportFd)>& body) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(fds[0]);
        int code = 125;
        try {
            code = body(fds[1]);
        } catch (...) {
        }
        // _exit skips the exit handlers and stream buffers copied from the parent. A body that
        // throws ends with 125.
        _exit(code);
    }
    // While the parent held this end open, read would never see the end of the pipe and Wait would
    // hang.
    close(fds[1]);
    readFd_ = fds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        Kill();
        std::string ignored;
        Wait(ignored);
    }
    if (readFd_ >= 0) close(readFd_);
}

void ChildProcess::ReadUntil(std::chrono::steady_clock::time_point deadline, std::string& reports) {
    char buffer[4096];
    while (readFd_ >= 0) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline -
                                                                 std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        pollfd waiting{readFd_, POLLIN, 0};
        // Wait passes time_point::max(), far more milliseconds than an int holds, so the timeout
        // is capped and the loop polls again.
        int ready = poll(&waiting, 1, static_cast<int>(std::min<long long>(left.count(), INT_MAX)));
        if (ready <= 0) continue;
        ssize_t got = read(readFd_, buffer, sizeof buffer);
        if (got <= 0) {
            close(readFd_);
            readFd_ = -1;
            return;
        }
        reports.append(buffer, static_cast<std::size_t>(got));
    }
}

void ChildProcess::Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
}

int ChildProcess::Wait(std::string& reports) {
    ReadUntil(std::chrono::steady_clock::time_point::max(), reports);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

}  // namespace platform::testing
