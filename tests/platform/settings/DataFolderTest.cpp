// Which folder the player's files go to, for each mix of option and environment.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/settings/DataFolder.h"

namespace platform {
namespace {

// Checks DataFolder::Resolve against a table of options and made-up environments, passed in as a
// lookup function so that the real variables play no part. A given option wins; after it come
// XDG_DATA_HOME and then HOME, each used only when it is an absolute path, and last a folder
// relative to the working directory.
TEST(DataFolderTest, ResolvesFromTheOptionThenTheEnvironment) {
    struct Case {
        const char* name;
        std::string option;
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"option wins", "/srv/saves", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/srv/saves"},
        {"relative option is taken as given", "saves/./run1", {{"HOME", "/home/p"}}, "saves/run1"},
        {"XDG data home", "", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/longhaul"},
        {"XDG data home with a trailing slash",
         "",
         {{"XDG_DATA_HOME", "/data/"}},
         "/data/longhaul"},
        {"home when XDG is unset", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/longhaul"},
        {"empty XDG is ignored",
         "",
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/longhaul"},
        {"relative XDG is ignored",
         "",
         {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/longhaul"},
        {"nothing usable", "", {{"HOME", "relative"}}, "longhaul-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto environment = [&c](const char* name) -> std::optional<std::string> {
            auto found = c.environment.find(name);
            // An unset variable gives nullopt while one set to nothing gives an empty string, so
            // the two stay distinct.
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        };
        // Paths compare element by element, so saves/./run1 would not equal saves/run1: the result
        // has to be normalised.
        EXPECT_EQ(DataFolder::Resolve(c.option, environment), std::filesystem::path(c.expected));
    }
}

TEST(DataFolderTest, FallingBackToTheWorkingDirectoryIsLogged) {
    Log::Clear();
    // No option and no variable leaves only the last resort.
    DataFolder::Resolve({}, [](const char*) { return std::optional<std::string>(); });
    EXPECT_TRUE(Log::Contains("working directory"));
}

}  // namespace
}  // namespace platform
