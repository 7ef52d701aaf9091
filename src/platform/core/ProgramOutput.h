// Runs a helper program from an argument vector, never a shell, and reads what it prints.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ProgramOutput {
public:
    static constexpr std::size_t kMaxOutput = 64 * 1024;

    // Runs argv[0] from PATH with nothing but argv and waits for it. Its standard output, cut
    // at kMaxOutput bytes; none when it cannot be started or does not exit with status 0.
    static std::optional<std::string> Read(const std::vector<std::string>& argv);
};

}  // namespace platform
