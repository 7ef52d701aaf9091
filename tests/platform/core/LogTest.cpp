// The log file: the previous run's is kept, and a symbolic link in its place is never followed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace platform::test {
namespace {

namespace fs = std::filesystem;

// Runs the log against real files: a case lays out what an earlier run or a link would have left,
// opens the log, writes a line, closes it and compares what is on disk. Files are read back only
// after CloseFile, so nothing is still held in a stream. The fixture gives each process its own
// folder and clears the lines that Log keeps in memory.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir);
        Log::Clear();
    }
    void TearDown() override {
        Log::CloseFile();
        fs::remove_all(dir);
    }
    // Must stay declared ahead of the two paths below: members are initialised in declaration
    // order and both are built from it.
    fs::path dir = fs::temp_directory_path() / ("longhaul-log-" + std::to_string(::getpid()));
    fs::path log = dir / "longhaul.log";
    fs::path previous = dir / "longhaul.log.1";
};

TEST_F(LogFileTest, ThePreviousRunsLogIsKeptAsDotOne) {
    // With both files present, the rotation has to replace an existing ".1": "last run" moves
    // there and "two runs ago" is lost.
    std::ofstream(previous) << "two runs ago\n";
    std::ofstream(log) << "last run\n";
    Log::OpenFile(log);
    Log::Info("this run");
    Log::CloseFile();
    EXPECT_EQ(ReadAll(previous), "last run\n");
    EXPECT_EQ(ReadAll(log), "[info] this run\n");
}

TEST_F(LogFileTest, ASymbolicLinkAtTheLogPathIsNotFollowed) {
    struct Case {
        const char* name;
        bool targetExists;
    };
    for (const Case& c : {Case{"a link to a file", true}, Case{"a link to no file yet", false}}) {
        SCOPED_TRACE(c.name);
        const fs::path target = dir / "precious.txt";
        fs::remove(target);
        // Removes the link left by the previous pass, not what it points to; create_symlink would
        // fail on an existing name.
        fs::remove(log);
        if (c.targetExists) std::ofstream(target) << "keep me\n";
        fs::create_symlink(target, log);
        Log::Clear();
        Log::OpenFile(log);
        Log::Info("written through the link?");
        Log::CloseFile();
        EXPECT_TRUE(Log::Contains("symbolic link"));
        EXPECT_TRUE(fs::is_symlink(log));
        // symlink_status looks at the name itself, so even a dangling link moved to ".1" would be
        // noticed. A plain exists would follow it and report nothing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(previous)));
        if (c.targetExists) {
            EXPECT_EQ(ReadAll(target), "keep me\n");
        } else {
            // Opening a dangling link for writing would normally create its target, so a missing
            // file shows that the link was not followed.
            EXPECT_FALSE(fs::exists(target));
        }
    }
}

}  // namespace
}  // namespace platform::test
