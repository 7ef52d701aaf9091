// The version label: the bundle code, the application version when the code is blank, and
// both taken from the project's version.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameVersion.h"
#include "game/core/PlatformConfig.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// PlatformConfig's values are static and shared by the whole test process. The fixture copies them
// on construction and puts them back on destruction, so the tests can overwrite them in any order.
class GameVersionTest : public ::testing::Test {
protected:
    ~GameVersionTest() override {
        PlatformConfig::bundleCodeVersion = savedCode;
        PlatformConfig::applicationVersion = savedVersion;
    }
    std::string savedCode = PlatformConfig::bundleCodeVersion;
    std::string savedVersion = PlatformConfig::applicationVersion;
    platform::Runtime runtime;
};

// Blank includes text made only of spaces and tabs. A code with other characters is shown exactly
// as it is, so " 6140" keeps its leading space and the label has two.
TEST_F(GameVersionTest, LabelShowsTheBundleCodeUnlessItIsBlank) {
    struct Case {
        const char* code;
        const char* version;
        const char* label;
    };
    const Case cases[] = {
        {"6140", "6.14", "v 6140"},
        {"", "6.14", "v 6.14"},
        {" \t ", "6.14", "v 6.14"},
        {" 6140", "6.14", "v  6140"},
    };
    runtime.NewScene("Splash");
    for (const Case& c : cases) {
        PlatformConfig::bundleCodeVersion = c.code;
        PlatformConfig::applicationVersion = c.version;
        platform::SceneObject& object = runtime.CreateObject("Version");
        auto& label = object.AddComponent<platform::Text>();
        object.AddComponent<GameVersion>().textGameVersion = &label;
        // The label is filled in by the component while a frame runs, so both the configuration
        // and textGameVersion must be set before this tick.
        runtime.Tick(1.0 / 60.0);
        EXPECT_EQ(label.text, c.label) << '"' << c.code << '"';
    }
}

TEST_F(GameVersionTest, VersionComesFromTheProject) {
    // LONGHAUL_PROJECT_VERSION is MAJOR.MINOR.PATCH as the build declares it.
    const std::string project = LONGHAUL_PROJECT_VERSION;
    // Splits at the two dots. For 6.14.2 the application version is "6.14", everything before the
    // second dot, and the bundle code is 6 * 1000 + 14 * 10 + 2 = 6142.
    const auto firstDot = project.find('.');
    const auto secondDot = project.find('.', firstDot + 1);
    const int major = std::stoi(project.substr(0, firstDot));
    const int minor = std::stoi(project.substr(firstDot + 1, secondDot - firstDot - 1));
    const int patch = std::stoi(project.substr(secondDot + 1));
    EXPECT_EQ(PlatformConfig::applicationVersion, project.substr(0, secondDot));
    EXPECT_EQ(PlatformConfig::bundleCodeVersion, std::to_string(major * 1000 + minor * 10 + patch));
    EXPECT_EQ(PlatformConfig::platformName,
              PlatformConfig::platformFamily + " " + PlatformConfig::platformType);
}

}  // namespace
}  // namespace game
