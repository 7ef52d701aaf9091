// Where shared screenshots are kept on a desktop, for each answer of the desktop's user-folder
// tool, and that a kept copy is always whole and never replaces an earlier one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "TemporaryFolder.h"
#include "platform/core/Log.h"
#include "platform/settings/PicturesFolder.h"

namespace platform {
namespace {

// Checks how PicturesFolder picks a folder from the desktop tool's answer and how SaveCopy puts a
// file there. Resolve gets the tool and the environment as functions, so the test supplies both
// and does not depend on the desktop it runs on. The copy tests work on real files in a temporary
// folder, and look at the folder's contents and the log to see what a call left behind.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PicturesFolderTest, TheDesktopsPicturesFolderElseTheDataFolder) {
    testing::TemporaryFolder temporary;
    const std::filesystem::path home = temporary.Path() / "home";
    const std::filesystem::path pictures = home / "Bilder";
    const std::filesystem::path data = temporary.Path() / "data";
    // Only Bilder is made; the case with Fotos relies on that folder being absent.
    std::filesystem::create_directories(pictures);
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"the named folder", pictures.string() + "\n", pictures / "Longhaul"},
        {"with a trailing slash", pictures.string() + "/\n", pictures / "Longhaul"},
        {"the tool is missing", std::nullopt, data / "Longhaul"},
        {"an empty answer", "", data / "Longhaul"},
        {"a relative answer", "Pictures\n", data / "Longhaul"},
        // The tool's answer when no pictures folder is set: the home folder would fill up.
        {"the home folder", home.string() + "\n", data / "Longhaul"},
        {"the home folder with a slash", home.string() + "/\n", data / "Longhaul"},
        {"a folder that does not exist", (home / "Fotos").string() + "\n", data / "Longhaul"},
        {"a second line is not part of it", pictures.string() + "\n/etc\n", pictures / "Longhaul"},
    };
    // HOME is what lets Resolve recognise an answer that names the home folder itself, with or
    // without the slash.
    const std::map<std::string, std::string> environment{{"HOME", home.string()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = PicturesFolder::Resolve(
            data, [&c] { return c.answer; },
            [&environment](const char* name) -> std::optional<std::string> {
                auto it = environment.find(name);
                if (it == environment.end()) return std::nullopt;
                return it->second;
            });
        EXPECT_EQ(folder, c.expected);
    }
}

TEST(PicturesFolderTest, ACopyIsWholeUnderANewNameAndLeavesNoPartialFile) {
    testing::TemporaryFolder temporary;
    const std::filesystem::path source = temporary.Path() / "screenshot.png";
    const std::filesystem::path folder = temporary.Path() / "Pictures" / "Longhaul";
    // 70000 bytes is more than 65536, so a copy that stopped after one 64 KiB block would be
    // noticed. The temporary stream is closed at the end of the statement, before the copy reads
    // the file.
    std::ofstream(source, std::ios::binary) << std::string(70000, 'p');

    const auto first = PicturesFolder::SaveCopy(source, folder, "longhaul-20261225-110130.png");
    // The same name again: this copy gets -2 before the extension, and the first keeps its name.
    const auto second = PicturesFolder::SaveCopy(source, folder, "longhaul-20261225-110130.png");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, folder / "longhaul-20261225-110130.png");
    EXPECT_EQ(*second, folder / "longhaul-20261225-110130-2.png");
    EXPECT_EQ(ReadAll(*first), ReadAll(source));
    EXPECT_EQ(ReadAll(*second), ReadAll(source));
    // A partial file left behind would upset the count of two, whatever its extension.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST(PicturesFolderTest, ACopyThatCannotBeMadeIsReportedAndLeavesNothing) {
    testing::TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.Path() / "Longhaul";
    Log::Clear();
    EXPECT_FALSE(PicturesFolder::SaveCopy(temporary.Path() / "missing.png", folder, "a.png"));
    EXPECT_TRUE(Log::Contains("cannot be written"));
    // is_empty throws for a path that does not exist, so the folder itself must have been made
    // although the copy failed.
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // A file where the folder should be.
    std::ofstream(temporary.Path() / "blocked") << "x";
    std::ofstream(temporary.Path() / "shot.png") << "x";
    // Here the failure comes earlier, when the folder is made, and has its own message. The log
    // still holds the lines of the first call, so the wording is what tells the two apart.
    EXPECT_FALSE(
        PicturesFolder::SaveCopy(temporary.Path() / "shot.png", temporary.Path() / "blocked", "a"));
    EXPECT_TRUE(Log::Contains("cannot be made"));
}

}  // namespace
}  // namespace platform
