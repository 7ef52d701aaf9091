// The local event log: lines on disk that read back, escaping, a crash right after an event,
// and folders that cannot be written.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TemporaryFolder.h"
#include "platform/core/Log.h"
#include "platform/settings/Analytics.h"

namespace platform {
namespace {

// Drives the static Analytics logger through its calls and compares what it keeps in memory with
// what LinesOnDisk parses back from the file. Analytics and Log hold state shared by the whole
// process, so the fixture resets both before each test, and a test must call SetFolder itself
// before anything goes to disk. The later tests cover a killed process, targets that cannot be
// appended to, and the limit on events held in memory.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Analytics::Reset();
        Log::Clear();
    }
    void TearDown() override { Analytics::Reset(); }

    std::filesystem::path File() const { return folder.Path() / Analytics::kFileName; }
    std::vector<Json> LinesOnDisk() const {
        std::vector<Json> lines;
        std::ifstream in(File());
        // Each line has to parse on its own, so an event spread over two lines, or two events on
        // one line, fails here.
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    testing::TemporaryFolder folder;
};

TEST_F(AnalyticsTest, EachEventIsOneLineOnDiskAndInMemory) {
    Analytics::SetFolder(folder.Path());
    Analytics::LogEvent("store_opened");
    Analytics::LogEvent("paint_bought", {{"slot", 2}, {"colour", "#C81E1E"}});
    std::vector<Json> lines = LinesOnDisk();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "store_opened");
    EXPECT_EQ(lines[0]["fields"], Json::object());
    EXPECT_EQ(lines[1]["event"], "paint_bought");
    EXPECT_EQ(lines[1]["fields"]["slot"], 2);
    EXPECT_TRUE(lines[1]["time"].is_string());
    // Compares whole entries, the time included, so memory and disk must hold the same entry.
    EXPECT_EQ(Analytics::Events(), lines);
}

TEST_F(AnalyticsTest, NamesThatBreakALineAreEscaped) {
    Analytics::SetFolder(folder.Path());
    struct Case {
        std::string name;
        std::string readBack;
    };
    // A raw line break in a name would split its entry and upset the line count below. Bytes that
    // are not UTF-8 do not survive: \xFF and \xFE each come back as U+FFFD, which is EF BF BD.
    const Case cases[] = {
        {"say \"hi\"", "say \"hi\""},
        {"two\nlines\r\n", "two\nlines\r\n"},
        {"back\\slash\ttab", "back\\slash\ttab"},
        {"not utf-8 \xFF\xFE", "not utf-8 \xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) Analytics::LogEvent(c.name, {{"why", c.name}});
    std::vector<Json> lines = LinesOnDisk();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], cases[i].readBack);
        EXPECT_EQ(lines[i]["fields"]["why"], cases[i].readBack);
    }
}

TEST_F(AnalyticsTest, AnEventLoggedJustBeforeACrashIsOnDisk) {
    testing::ChildProcess child([&](int) {
        Analytics::SetFolder(folder.Path());
        Analytics::LogEvent("last_words");
        // SIGKILL cannot be caught, so no destructor, exit handler or stream flush runs. The line
        // is there to read only if LogEvent had handed it to the system before returning.
        std::raise(SIGKILL);
        return 0;
    });
    std::string reports;
    ASSERT_EQ(child.Wait(reports), 128 + SIGKILL);
    std::vector<Json> lines = LinesOnDisk();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "last_words");
}

TEST_F(AnalyticsTest, WithoutAWritableFileTheEventsStayInMemoryAndOneWarningIsLogged) {
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const std::filesystem::path&)> prepare;
    };
    const Case cases[] = {
        {"the folder is a file",
         [](const std::filesystem::path& tmp) {
             std::ofstream(tmp / "plain") << "x";
             return tmp / "plain";
         }},
        {"the folder is missing",
         [](const std::filesystem::path& tmp) { return tmp / "missing" / "deeper"; }},
        {"the log file is a directory",
         [](const std::filesystem::path& tmp) {
             std::filesystem::create_directories(tmp / "dir" / Analytics::kFileName);
             return tmp / "dir";
         }},
        {"the log file is a symbolic link",
         [](const std::filesystem::path& tmp) {
             std::filesystem::create_directories(tmp / "link");
             std::filesystem::create_symlink(tmp / "elsewhere",
                                             tmp / "link" / Analytics::kFileName);
             return tmp / "link";
         }},
    };
    for (const Case& c : cases) {
        // The cases share one test, so the reset is repeated by hand; otherwise the second case
        // would count four events and not two. The folder stays the same, which is why each case
        // uses its own names inside it.
        SetUp();
        std::filesystem::path target = c.prepare(folder.Path());
        Analytics::SetFolder(target);
        EXPECT_NO_THROW(Analytics::LogEvent("first")) << c.what;
        EXPECT_NO_THROW(Analytics::LogEvent("second")) << c.what;
        EXPECT_EQ(Analytics::Events().size(), 2u) << c.what;
        std::size_t warnings = 0;
        for (const LogLine& line : Log::Lines()) {
            if (line.text.find("analytics: cannot append") != std::string::npos) ++warnings;
        }
        EXPECT_EQ(warnings, 1u) << c.what;
    }
    // The link must not be followed: appending through it would have created its target.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "elsewhere"));
}

TEST_F(AnalyticsTest, WithoutAFolderEventsAreKeptInMemoryUpToTheCap) {
    for (std::size_t i = 0; i < Analytics::kKeptInMemory + 3; ++i) {
        Analytics::LogEvent("tick", {{"n", i}});
    }
    std::vector<Json> events = Analytics::Events();
    ASSERT_EQ(events.size(), Analytics::kKeptInMemory);
    // Events numbered 0 to the cap + 2 were logged, so 0, 1 and 2 are dropped and 3 is the oldest
    // left.
    EXPECT_EQ(events.front()["fields"]["n"], 3);
    // Having no folder is a normal state, not a failed append, so nothing is logged.
    EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
}  // namespace platform
