// A forked child running a function, with a pipe on which it reports to the test.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <functional>
#include <string>

namespace platform::testing {

class ChildProcess {
public:
    // body gets the pipe's write end; its return value is the child's exit code. The child
    // never returns into the test framework.
    explicit ChildProcess(const std::function<int(int reportFd)>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Appends what the child reported until the deadline or until it closes the pipe.
    void ReadUntil(std::chrono::steady_clock::time_point deadline, std::string& reports);
    void Kill();
    // The exit code, or 128 + the signal that ended it; reads the rest of the reports.
    int Wait(std::string& reports);

private:
    pid_t pid_ = -1;
    int readFd_ = -1;
};

}  // namespace platform::testing
