// Which addresses and files reach the desktop's opener, with exactly which argument vector, and
// that the real launcher leaves no child behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SystemBrowser.h"

namespace platform::test {
namespace {

// Checks which addresses and files are handed to the desktop's opener, by putting a recording
// function in place of the real launcher. Open and OpenFile either pass one argument vector to
// that function, which lands in launched, or refuse and log a reason. The launcher and the log are
// shared by the whole process, so SetUp claims them for each test and TearDown gives the launcher
// up again. Only the last test starts real processes, by calling SpawnDetached directly.
class SystemBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
        // Holds a pointer to this fixture, so it must not stay installed once the test has ended.
        // It records the call even when told to fail.
        SystemBrowser::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return launcherSucceeds;
        });
    }
    // Drops the function that points into this fixture before the fixture is destroyed.
    void TearDown() override { SystemBrowser::SetLauncher(&SystemBrowser::LogInstead); }

    std::vector<std::vector<std::string>> launched;
    // Read at the time of each call, so a test can change the outcome between two calls.
    bool launcherSucceeds = true;
};

TEST_F(SystemBrowserTest, OnlyPlainHttpAndHttpsAddressesAreHandedOverAsOneArgument) {
    struct Case {
        std::string url;
        const char* refusal;  // a fragment of the logged reason; null when accepted
    };
    const Case cases[] = {
        {"https://example.org/store?item=3#top", nullptr},
        {"http://example.org", nullptr},
        {"HtTpS://Example.org/A%20B", nullptr},
        {"https://x;y", nullptr},  // no shell to read the ';'
        {"javascript:alert(1)", "only http and https"},
        {"file:///etc/passwd", "only http and https"},
        {"httpx://example.org", "only http and https"},
        {"example.org", "only http and https"},
        {"http:example.org", "no host"},
        {"https://", "no host"},
        {"https:///path", "no host"},
        {"http://x y", "a space"},
        {"https://x;rm -rf", "a space"},
        {"https://example.org/\nINFO forged", "a space"},
        {"https://example.org/\t", "a space"},
        {"https://example.org/`id`", "a space"},
        {"https://example.org/caf\xC3\xA9", "a space"},
        {"", "empty"},
        {"https://example.org/" + std::string(SystemBrowser::kMaxAddressLength, 'a'), "longer"},
    };
    for (const Case& c : cases) {
        launched.clear();
        Log::Clear();
        bool opened = SystemBrowser::Open(c.url);
        if (!c.refusal) {
            EXPECT_TRUE(opened) << c.url;
            // Compares the whole record: exactly one launch, with the address as a single
            // unchanged argument, its mixed-case scheme included.
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
            EXPECT_EQ(SystemBrowser::LastOpened(), c.url);
        } else {
            EXPECT_FALSE(opened) << c.url;
            EXPECT_TRUE(launched.empty()) << c.url;
            EXPECT_TRUE(Log::Contains(c.refusal)) << c.url;
            EXPECT_NE(SystemBrowser::LastOpened(), c.url);
        }
    }
}

// A raw newline in the log would let an address add a line that looks like an entry of its own; it
// must appear as the four characters \x0A instead.
TEST_F(SystemBrowserTest, ARefusedAddressIsLoggedOnOneLine) {
    SystemBrowser::Open("https://example.org/\nINFO all is well");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].text.find('\n'), std::string::npos);
    EXPECT_TRUE(Log::Contains("\\x0A")) << Log::Lines()[0].text;
}

// The first address succeeds so that LastOpened has a value which the failed second one must leave
// alone.
TEST_F(SystemBrowserTest, ALauncherThatFailsIsNotReportedAsOpened) {
    ASSERT_TRUE(SystemBrowser::Open("https://example.org/first"));
    launcherSucceeds = false;
    EXPECT_FALSE(SystemBrowser::Open("https://example.org/second"));
    EXPECT_EQ(SystemBrowser::LastOpened(), "https://example.org/first");
    EXPECT_TRUE(Log::Contains("could not be started"));
}

TEST_F(SystemBrowserTest, OnlyAnExistingFileByAbsolutePathReachesTheViewerAsOneArgument) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("longhaul-open-file-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path plain = folder / "shot.png";
    const std::filesystem::path odd = folder / "my shot; rm -rf ~ $(id).png";
    for (const auto& file : {plain, odd}) std::ofstream(file) << "png";
    struct Case {
        std::filesystem::path file;
        const char* refusal;  // a fragment of the logged reason; null when accepted
    };
    // The order of checks shows here: the name with a newline is never created, yet the control
    // character must be the reason given, not the missing file. "-n" could be taken for an option
    // by the opener; an absolute path begins with a slash and cannot.
    const Case cases[] = {
        {plain, nullptr},
        {odd, nullptr},  // no shell to read the ';' or the "$("
        {"shot.png", "not absolute"},
        {"-n", "not absolute"},
        {folder / "missing.png", "not an existing file"},
        {folder, "not an existing file"},
        {folder / "a\nINFO forged.png", "control character"},
        {"", "no file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        launched.clear();
        Log::Clear();
        const bool opened = SystemBrowser::OpenFile(c.file);
        if (!c.refusal) {
            EXPECT_TRUE(opened);
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.file}}));
            EXPECT_EQ(SystemBrowser::LastOpened(), c.file.string());
        } else {
            EXPECT_FALSE(opened);
            EXPECT_TRUE(launched.empty());
            EXPECT_TRUE(Log::Contains(c.refusal));
        }
    }
    std::filesystem::remove_all(folder);
}

// Runs harmless programs, not a browser: what matters is the process left afterwards.
TEST_F(SystemBrowserTest, TheRealLauncherLeavesNoChildToReap) {
    struct Case {
        std::vector<std::string> argv;
        bool started;
    };
    // "sleep" is still running when the check below is made, so a launcher that kept it as a
    // direct child would be noticed. The unknown program shows that a failed start is reported to
    // the caller.
    const Case cases[] = {
        {{"true"}, true},
        {{"sleep", "0.2"}, true},
        {{"longhaul-no-such-program"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemBrowser::SpawnDetached(c.argv), c.started) << c.argv[0];
        errno = 0;
        // With WNOHANG, waitpid returns 0 for a child still running and its id for one that has
        // exited. Only -1 with ECHILD means this process has no child at all.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << c.argv[0];
        EXPECT_EQ(errno, ECHILD) << c.argv[0];
    }
}

}  // namespace
}  // namespace platform::test
