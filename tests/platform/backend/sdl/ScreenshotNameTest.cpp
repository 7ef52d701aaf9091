// Screenshot names carry the local time and never replace an earlier picture.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/sdl/ScreenshotName.h"

namespace longhaul_test {
namespace {

// Asks for three names in an empty temporary folder and checks that each avoids the files already
// there. The same time goes into every call, so the names can differ only by their counter.
// Writing each file is what marks its name as taken: the second stem gains "-2" and the third
// "-3".
TEST(ScreenshotName, CountsUpWithinTheSameSecond) {
    const auto folder = std::filesystem::temp_directory_path() / "longhaul-screenshot-name-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto when = std::chrono::system_clock::now();
    const auto first = platform::ScreenshotName::Next(folder, when);
    EXPECT_EQ(first.parent_path(), folder);
    EXPECT_EQ(first.extension(), ".png");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check.
    EXPECT_EQ(first.filename().string().rfind("longhaul-", 0), 0u);
    std::ofstream(first) << "x";
    const auto second = platform::ScreenshotName::Next(folder, when);
    EXPECT_EQ(second.stem().string(), first.stem().string() + "-2");
    std::ofstream(second) << "x";
    EXPECT_EQ(platform::ScreenshotName::Next(folder, when).stem().string(),
              first.stem().string() + "-3");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace longhaul_test
