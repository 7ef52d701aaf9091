// The file store's own duties: keeping values across runs, setting bad files aside, and
// skipping writes it cannot make without losing what was there.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TemporaryFolder.h"
#include "platform/core/Log.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Another program's connection to the same file.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        int result = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        ASSERT_EQ(result, SQLITE_OK) << sql << ": " << message;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }

    testing::TemporaryFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "settings.sqlite";
};

TEST_F(SqliteSettingsStoreTest, ReopeningKeepsValuesAndTheirTypes) {
    {
        SqliteSettingsStore store(file_);
        EXPECT_TRUE(store.Persistent());
        store.SetInt("int", -17);
        store.SetFloat("whole float", 3.0f);
        store.SetFloat("fraction", 1.0f / 3.0f);
        store.SetString("name", "Motorista Ágil");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    SqliteSettingsStore store(file_);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"fraction", "int", "name", "whole float"}));
    EXPECT_EQ(store.GetInt("int"), -17);
    // A whole float must stay a float, not come back as an int.
    EXPECT_EQ(store.Find("whole float"), std::optional<SettingValue>(3.0f));
    EXPECT_EQ(store.GetInt("whole float"), 0);
    EXPECT_EQ(store.GetFloat("fraction"), 1.0f / 3.0f);
    EXPECT_EQ(store.GetString("name"), "Motorista Ágil");
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SqliteSettingsStoreTest, MissingFoldersAreCreated) {
    std::filesystem::path deep = folder_.Path() / "a" / "b" / "settings.sqlite";
    SqliteSettingsStore(deep).SetInt("k", 1);
    EXPECT_EQ(SqliteSettingsStore(deep).GetInt("k"), 1);
}

// Builds a real settings file (closing it folds the journal in), then cuts its bytes short.
std::string TruncatedDatabase(const std::filesystem::path& scratch) {
    {
        SqliteSettingsStore store(scratch);
        for (int i = 0; i < 200; ++i) {
            store.SetString("key" + std::to_string(i), std::string(500, 'v'));
        }
    }
    std::string bytes = ReadBytes(scratch);
    return bytes.substr(0, bytes.size() / 2);
}

std::string RandomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

std::string DatabaseMadeBy(const std::filesystem::path& scratch, const std::string& sql) {
    {
        RawDatabase db(scratch);
        db.Exec(sql);
    }
    return ReadBytes(scratch);
}

TEST_F(SqliteSettingsStoreTest, BadFilesAreSetAsideAndGoodOnesKept) {
    struct Case {
        const char* name;
        std::string bytes;
        bool setAside;
    };
    const std::vector<Case> cases = {
        {"random bytes", RandomBytes(8192), true},
        {"text", "volume=5\n", true},
        {"an SQLite header over garbage",
         "SQLite format 3" + std::string(1, '\0') + RandomBytes(4000), true},
        {"cut in half", TruncatedDatabase(folder_.Path() / "cut.sqlite"), true},
        {"a settings table of another shape",
         DatabaseMadeBy(folder_.Path() / "shape.sqlite", "CREATE TABLE settings (name, number)"),
         true},
        {"a view called settings",
         DatabaseMadeBy(folder_.Path() / "view.sqlite", "CREATE VIEW settings AS SELECT 1"),
         true},
        {"empty file", "", false},
        {"a database with other tables",
         DatabaseMadeBy(folder_.Path() / "other.sqlite", "CREATE TABLE scores (points)"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_.Path());
        std::filesystem::create_directories(folder_.Path());
        WriteBytes(file_, c.bytes);
        Log::Clear();
        {
            SqliteSettingsStore store(file_);
            EXPECT_TRUE(store.Persistent());
            store.SetInt("k", 5);
            EXPECT_EQ(store.GetInt("k"), 5);
        }
        EXPECT_EQ(SqliteSettingsStore(file_).GetInt("k"), 5);
        std::filesystem::path aside = folder_.Path() / "settings.sqlite.corrupt";
        EXPECT_EQ(std::filesystem::exists(aside), c.setAside);
        if (c.setAside) {
            EXPECT_TRUE(ReadBytes(aside) == c.bytes) << "the bad file was changed";
            ASSERT_EQ(Log::Lines().size(), 1u);
            EXPECT_NE(Log::Lines()[0].text.find("settings.sqlite.corrupt"), std::string::npos)
                << Log::Lines()[0].text;
        } else {
            EXPECT_TRUE(Log::Lines().empty());
        }
    }
}

TEST_F(SqliteSettingsStoreTest, AnEarlierBadFileIsNeverOverwritten) {
    WriteBytes(file_, "first");
    SqliteSettingsStore{file_};
    WriteBytes(file_, "second");
    SqliteSettingsStore{file_};
    EXPECT_EQ(ReadBytes(folder_.Path() / "settings.sqlite.corrupt"), "first");
    EXPECT_EQ(ReadBytes(folder_.Path() / "settings.sqlite.2.corrupt"), "second");
}

TEST_F(SqliteSettingsStoreTest, UnopenableFileIsLeftAloneAndTheSessionRunsInMemory) {
    // A regular file where the store's folder should be.
    std::filesystem::path blocker = folder_.Path() / "data";
    WriteBytes(blocker, "not a folder");
    SqliteSettingsStore store(blocker / "settings.sqlite");
    EXPECT_FALSE(store.Persistent());
    EXPECT_TRUE(Log::Contains("only for this session"));
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_EQ(ReadBytes(blocker), "not a folder");
}

TEST_F(SqliteSettingsStoreTest, StoredValuesOfNoSettingTypeReadAsAbsent) {
    SqliteSettingsStore(file_).SetInt("ok", 1);
    {
        RawDatabase other(file_);
        other.Exec(
            "INSERT INTO settings VALUES ('blob', x'00ff'), ('null', NULL), ('huge int', "
            "1099511627776), ('huge real', 1e300)");
    }
    SqliteSettingsStore store(file_);
    for (const char* key : {"blob", "null", "huge int", "huge real"}) {
        SCOPED_TRACE(key);
        Log::Clear();
        EXPECT_TRUE(store.HasKey(key));
        EXPECT_FALSE(store.Find(key).has_value());
        EXPECT_EQ(store.GetInt(key), 0);
        EXPECT_EQ(store.GetFloat(key), 0.0f);
        EXPECT_TRUE(Log::Contains("not a readable"));
    }
    EXPECT_EQ(store.GetInt("ok"), 1);
}

TEST_F(SqliteSettingsStoreTest, AWriteBlockedByAnotherWriterIsSkippedAfterTheTimeout) {
    SqliteSettingsStore store(file_, 50ms);
    store.SetInt("k", 1);
    RawDatabase other(file_);
    other.Exec("BEGIN IMMEDIATE");
    store.SetInt("k", 2);
    store.DeleteKey("k");
    EXPECT_TRUE(Log::Contains("locked"));
    // Readers are not blocked by a writer.
    EXPECT_EQ(store.GetInt("k"), 1);
    other.Exec("COMMIT");
    store.SetInt("k", 3);
    EXPECT_EQ(SqliteSettingsStore(file_).GetInt("k"), 3);
}

TEST_F(SqliteSettingsStoreTest, AFullDiskKeepsWhatWasThere) {
    SqliteSettingsStore(file_).SetString("kept", "old");
    // The file-size limit stands in for a full disk; it applies to the child alone.
    testing::ChildProcess child([this](int reportFd) {
        std::signal(SIGXFSZ, SIG_IGN);
        SqliteSettingsStore store(file_);
        rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        store.SetString("kept", std::string(1 << 20, 'n'));
        store.SetString("big", std::string(1 << 20, 'b'));
        std::string problems;
        if (store.GetString("kept") != "old") problems += "the old value changed; ";
        if (store.HasKey("big")) problems += "a failed write is visible; ";
        if (!Log::Contains("could not save")) problems += "nothing was logged; ";
        store.SetString("small", "fits");
        if (store.GetString("small") != "fits") problems += "a small write failed after; ";
        return write(reportFd, problems.data(), problems.size()) >= 0 ? 0 : 1;
    });
    std::string problems;
    EXPECT_EQ(child.Wait(problems), 0);
    EXPECT_EQ(problems, "");
    SqliteSettingsStore store(file_);
    EXPECT_EQ(store.GetString("kept"), "old");
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_EQ(store.GetString("small"), "fits");
}

}  // namespace
}  // namespace platform
