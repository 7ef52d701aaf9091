// Starts the program through posix_spawnp so no argument is ever read by a shell.
#include "RunProgram.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>

// Builds a null-terminated argument vector, spawns the program with this process's environment and
// blocks until it ends.
extern char** environ;

namespace tools {

bool RunProgram(const std::string& caller, const std::string& program,
                const std::vector<std::string>& args) {
    // argv points into these strings, so the vector must be complete before data() is taken and
    // must not change afterwards.
    std::vector<std::string> owned{program};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (std::string& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns its error number, hence strerror(spawned) rather than errno.
    if (spawned != 0) {
        std::cerr << caller << ": cannot start " << program << ": " << std::strerror(spawned)
                  << "\n";
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait, which is then repeated.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::cerr << caller << ": lost " << program << ": " << std::strerror(errno) << "\n";
            return false;
        }
    }
    // Death by signal also counts as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << caller << ": " << program << " failed for " << owned.back() << "\n";
        return false;
    }
    return true;
}

}  // namespace tools
