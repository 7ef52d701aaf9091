// Starts sox through posix_spawnp so no argument is ever read by a shell.
#include "RunSox.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>

extern char** environ;

namespace sounds {

bool RunSox(const std::vector<std::string>& args) {
    std::vector<std::string> owned{"sox"};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (std::string& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "sox", nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) {
        std::cerr << "longhaul_soundgen: cannot start sox: " << std::strerror(spawned) << "\n";
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::cerr << "longhaul_soundgen: lost sox: " << std::strerror(errno) << "\n";
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "longhaul_soundgen: sox failed for " << owned.back() << "\n";
        return false;
    }
    return true;
}

}  // namespace sounds
