// Resource paths stay inside content/resources.
#include <gtest/gtest.h>

#include "platform/core/Resources.h"

namespace platform::test {
namespace {

TEST(ResourcesTest, OnlyPlainRelativePathsAreAccepted) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Decal/star.png", true},
        {"Trucks/Pelkan", true},
        {"MessageDialog/CanvasMessageDialog", true},
        {"", false},
        {"..", false},
        {"../secret", false},
        {"Decal/../../etc/passwd", false},
        {"Decal/..", false},
        {"/etc/passwd", false},
        {"Decal\\..\\x", false},
        {"Decal//x", false},
        {"./Decal/x", false},
        {"C:/x", false},
        {std::string("Decal/a\0b", 9), false},
    };
    for (const auto& [path, ok] : cases) {
        EXPECT_EQ(Resources::IsConfinedPath(path), ok) << path;
    }
    EXPECT_FALSE(Resources::Resolve("../CMakeLists.txt").has_value());
    EXPECT_FALSE(Resources::ReadText("../../etc/passwd").has_value());
}

}  // namespace
}  // namespace platform::test
