// What a helper program prints, passed its arguments as they are, and what counts as no answer.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ProgramOutput.h"

namespace platform::test {
namespace {

TEST(ProgramOutputTest, ReadsTheOutputOfASuccessfulRunAndNothingElse) {
    struct Case {
        const char* name;
        std::vector<std::string> argv;
        std::optional<std::string> output;
    };
    const Case cases[] = {
        {"plain output", {"printf", "%s\\n", "/home/p/Pictures"}, "/home/p/Pictures\n"},
        // A shell would split, chain or expand these.
        {"arguments are not read by a shell", {"printf", "%s|", "a b;c", "$(id)"}, "a b;c|$(id)|"},
        {"a failing run", {"false"}, std::nullopt},
        {"a program that is not there", {"longhaul-no-such-program"}, std::nullopt},
        {"nothing to run", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProgramOutput::Read(c.argv), c.output);
        errno = 0;
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
}

TEST(ProgramOutputTest, AChattyProgramIsReadToItsEndAndCutAtTheCap) {
    const std::string count = std::to_string(ProgramOutput::kMaxOutput * 4);
    std::optional<std::string> output = ProgramOutput::Read({"head", "-c", count, "/dev/zero"});
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(output->size(), ProgramOutput::kMaxOutput);
}

}  // namespace
}  // namespace platform::test
