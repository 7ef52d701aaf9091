// The file store's own duties: keeping values across runs, setting bad files aside, and
// skipping writes it cannot make without losing what was there.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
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

// Tests the file store by opening, closing and reopening it on one path, and by changing the file
// behind its back. Helpers produce damaged or foreign databases as byte strings, a raw SQLite
// connection plays a competing program, and the tests then look at values, log lines and files
// left on disk. Closing matters throughout: stores and connections sit in inner blocks or
// temporaries so that they are closed before their file is read or opened again. The log is
// shared, so it is cleared before a step whose messages are counted.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads to the end of the file, NUL bytes included. A missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is a temporary, so the bytes are flushed and the file
// closed before the function returns.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Another program's connection to the same file.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    // Closing also rolls back a transaction that is still open, which releases its lock.
    ~RawDatabase() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        int result = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        // The message is copied out so that SQLite's buffer can be freed before the assertion,
        // which returns early on failure. The pointer stays null when the statement succeeds.
        std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        // A failure here leaves Exec alone; the calling test goes on, marked as failed.
        ASSERT_EQ(result, SQLITE_OK) << sql << ": " << message;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }

    // Must be declared before file_, whose initializer uses the folder's path.
    testing::TemporaryFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "settings.sqlite";
};

TEST_F(SqliteSettingsStoreTest, ReopeningKeepsValuesAndTheirTypes) {
    {
        // The inner block closes this store, so the checks below read what reached the file.
        SqliteSettingsStore store(file_);
        EXPECT_TRUE(store.Persistent());
        store.SetInt("int", -17);
        store.SetFloat("whole float", 3.0f);
        // One third has no exact float form, so the exact comparison after reopening shows any
        // rounding on the way to disk and back.
        store.SetFloat("fraction", 1.0f / 3.0f);
        store.SetString("name", "Motorista Ágil");
        store.SetInt("gone", 1);
        // The deletion must last as well: "gone" is missing from the reopened store's keys.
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
    // Each line opens and closes its own temporary store, so the second reads the value from disk.
    SqliteSettingsStore(deep).SetInt("k", 1);
    EXPECT_EQ(SqliteSettingsStore(deep).GetInt("k"), 1);
}

// Builds a real settings file (closing it folds the journal in), then cuts its bytes short.
std::string TruncatedDatabase(const std::filesystem::path& scratch) {
    {
        // The values alone come to 200 * 500 = 100,000 bytes, so the half that is kept still holds
        // the file header but lacks many of the pages the database needs.
        SqliteSettingsStore store(scratch);
        for (int i = 0; i < 200; ++i) {
            store.SetString("key" + std::to_string(i), std::string(500, 'v'));
        }
    }
    std::string bytes = ReadBytes(scratch);
    return bytes.substr(0, bytes.size() / 2);
}

std::string RandomBytes(std::size_t count) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

std::string DatabaseMadeBy(const std::filesystem::path& scratch, const std::string& sql) {
    {
        // The scratch file should not exist yet, since a CREATE statement fails if its name is
        // already taken.
        RawDatabase db(scratch);
        db.Exec(sql);
    }
    return ReadBytes(scratch);
}

// A real settings file (closing it folds the journal in) with `edit` applied to its bytes.
std::string EditedDatabase(const std::filesystem::path& scratch,
                           const std::function<void(std::string&)>& edit) {
    {
        SqliteSettingsStore store(scratch);
        // The names all have five letters, so one can be written over another without moving any
        // other byte.
        for (const char* key : {"alpha", "bravo", "delta", "omega"}) store.SetInt(key, 1);
    }
    std::string bytes = ReadBytes(scratch);
    // Gets the whole file and changes it in place. It returns nothing because gtest's ASSERT
    // macros work only in functions that return void.
    edit(bytes);
    return bytes;
}

// Two keys of one length swap places inside their page: every page still reads, so the
// quick check passes, but the rows are out of key order.
void SwapKeys(std::string& bytes) {
    // Both positions are found before either key is replaced; a later search for "delta" could hit
    // the copy just written. The keys then stand as delta, bravo, alpha, omega.
    std::size_t a = bytes.rfind("alpha");
    std::size_t d = bytes.rfind("delta");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(d, std::string::npos);
    bytes.replace(a, 5, "delta");
    bytes.replace(d, 5, "alpha");
}

std::string FirstCheckRow(const std::filesystem::path& file, const char* pragma) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr);
    // The text belongs to the statement, so it is copied into a string before the finalize call.
    // Without a row the result is "no row", which cannot be mistaken for "ok".
    std::string row = sqlite3_step(statement) == SQLITE_ROW
                          ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                          : "no row";
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return row;
}

TEST_F(SqliteSettingsStoreTest, RowsOutOfKeyOrderPassTheQuickCheckButNotTheFullOne) {
    // Shows that the swapped keys are damage only the full check reports, which gives the same
    // bytes their purpose in the set-aside cases below.
    WriteBytes(file_, EditedDatabase(folder_.Path() / "order.sqlite", SwapKeys));
    EXPECT_EQ(FirstCheckRow(file_, "PRAGMA quick_check"), "ok");
    EXPECT_NE(FirstCheckRow(file_, "PRAGMA integrity_check"), "ok");
}

TEST_F(SqliteSettingsStoreTest, BadFilesAreSetAsideAndGoodOnesKept) {
    struct Case {
        const char* name;
        std::string bytes;
        // True when the file must be moved to the .corrupt name and a new one started; false when
        // the store must go on using it in place.
        bool setAside;
    };
    // All the bytes are built here, before the loop, because each pass empties the folder and the
    // scratch files with it. The trigger case is a file where an insert succeeds and yet leaves no
    // row, so only reading a value back shows that it is unusable.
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
         DatabaseMadeBy(folder_.Path() / "view.sqlite", "CREATE VIEW settings AS SELECT 1"), true},
        {"rows out of key order", EditedDatabase(folder_.Path() / "order.sqlite", SwapKeys), true},
        // Byte 18 is the version needed to write, byte 19 the one needed to read.
        {"a header that makes SQLite open it read-only",
         EditedDatabase(folder_.Path() / "write.sqlite", [](std::string& b) { b[18] = 3; }), true},
        {"a trigger that undoes every write",
         DatabaseMadeBy(
             folder_.Path() / "trigger.sqlite",
             "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
             "CREATE TRIGGER undo AFTER INSERT ON settings BEGIN "
             "DELETE FROM settings WHERE key = NEW.key; END"),
         true},
        {"a header SQLite cannot read",
         EditedDatabase(folder_.Path() / "read.sqlite", [](std::string& b) { b[19] = 3; }), true},
        {"empty file", "", false},
        {"a database with other tables",
         DatabaseMadeBy(folder_.Path() / "other.sqlite", "CREATE TABLE scores (points)"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case in an empty folder. A .corrupt file left by an earlier case would
        // satisfy the check for this one or push its file to another name.
        std::filesystem::remove_all(folder_.Path());
        std::filesystem::create_directories(folder_.Path());
        WriteBytes(file_, c.bytes);
        Log::Clear();
        {
            SqliteSettingsStore store(file_);
            // Holds for bad files too: a new file takes the place of the one set aside, so the
            // session still saves.
            EXPECT_TRUE(store.Persistent());
            store.SetInt("k", 5);
            EXPECT_EQ(store.GetInt("k"), 5);
        }
        {
            SqliteSettingsStore reopened(file_);
            // A second store proves that the value reached the file and that the replacement opens
            // normally.
            EXPECT_EQ(reopened.GetInt("k"), 5);
            // The files made by EditedDatabase held "alpha"; once such a file is set aside, none
            // of its rows may show up in the new one.
            EXPECT_FALSE(reopened.HasKey("alpha")) << "the fresh file holds only new writes";
        }
        std::filesystem::path aside = folder_.Path() / "settings.sqlite.corrupt";
        EXPECT_EQ(std::filesystem::exists(aside), c.setAside);
        if (c.setAside) {
            // Compared inside EXPECT_TRUE so that a mismatch does not print kilobytes of binary
            // data.
            EXPECT_TRUE(ReadBytes(aside) == c.bytes) << "the bad file was changed";
            // Stops the test here if the count is wrong, since the next check reads the first
            // line.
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
    // The braces matter: with parentheses this statement would declare a variable named file_
    // instead of opening a store on the path.
    SqliteSettingsStore{file_};
    // Overwrites the new database that the first opening left at this path, so the next opening
    // meets a second bad file.
    WriteBytes(file_, "second");
    SqliteSettingsStore{file_};
    EXPECT_EQ(ReadBytes(folder_.Path() / "settings.sqlite.corrupt"), "first");
    // The first file already has the plain name, so the number 2 goes in front of the suffix.
    EXPECT_EQ(ReadBytes(folder_.Path() / "settings.sqlite.2.corrupt"), "second");
}

TEST_F(SqliteSettingsStoreTest, UnopenableFileIsLeftAloneAndTheSessionRunsInMemory) {
    // A regular file where the store's folder should be.
    std::filesystem::path blocker = folder_.Path() / "data";
    // With a regular file in the folder's place, neither the folder nor the settings file can be
    // created.
    WriteBytes(blocker, "not a folder");
    SqliteSettingsStore store(blocker / "settings.sqlite");
    EXPECT_FALSE(store.Persistent());
    EXPECT_TRUE(Log::Contains("only for this session"));
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_EQ(ReadBytes(blocker), "not a folder");
}

// A link planted where the settings file goes must not make the game write through it.
TEST_F(SqliteSettingsStoreTest, ASymbolicLinkIsNotFollowedAndItsTargetIsLeftAlone) {
    const std::filesystem::path target = folder_.Path() / "elsewhere.sqlite";
    // The target is a good settings file, so the link is the only reason for the store to refuse
    // it.
    SqliteSettingsStore(target).SetInt("theirs", 7);
    const std::string before = ReadBytes(target);
    std::filesystem::create_symlink(target, file_);
    Log::Clear();
    {
        SqliteSettingsStore store(file_);
        EXPECT_FALSE(store.Persistent());
        // Nothing is read through the link either: the 7 stored behind it stays out of sight.
        EXPECT_EQ(store.GetInt("theirs"), 0);
        store.SetInt("mine", 1);
    }
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("symbolic link"), std::string::npos)
        << Log::Lines()[0].text;
    // The link is neither replaced nor moved aside.
    EXPECT_TRUE(std::filesystem::is_symlink(file_));
    EXPECT_EQ(ReadBytes(target), before);
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "settings.sqlite.corrupt"));
}

TEST_F(SqliteSettingsStoreTest, StoredValuesOfNoSettingTypeReadAsAbsent) {
    // Creates the settings table that the raw insert below needs.
    SqliteSettingsStore(file_).SetInt("ok", 1);
    {
        RawDatabase other(file_);
        // None of the four fits a setting type: a blob, a NULL, 2^40, which is beyond a 32-bit
        // int, and 1e300, which is beyond the largest float, about 3.4e38.
        other.Exec(
            "INSERT INTO settings VALUES ('blob', x'00ff'), ('null', NULL), ('huge int', "
            "1099511627776), ('huge real', 1e300)");
    }
    SqliteSettingsStore store(file_);
    for (const char* key : {"blob", "null", "huge int", "huge real"}) {
        SCOPED_TRACE(key);
        Log::Clear();
        // The row exists, so HasKey says yes while Find gives nothing. Code that needs a value
        // must ask Find.
        EXPECT_TRUE(store.HasKey(key));
        EXPECT_FALSE(store.Find(key).has_value());
        EXPECT_EQ(store.GetInt(key), 0);
        EXPECT_EQ(store.GetFloat(key), 0.0f);
        EXPECT_TRUE(Log::Contains("not a readable"));
    }
    EXPECT_EQ(store.GetInt("ok"), 1);
}

TEST_F(SqliteSettingsStoreTest, AWriteBlockedByAnotherWriterIsSkippedAfterTheTimeout) {
    // The short timeout keeps the two blocked writes below from holding up the test.
    SqliteSettingsStore store(file_, 50ms);
    store.SetInt("k", 1);
    RawDatabase other(file_);
    // Takes the write lock at once, before anything is written, and keeps it until COMMIT.
    other.Exec("BEGIN IMMEDIATE");
    store.SetInt("k", 2);
    store.DeleteKey("k");
    EXPECT_TRUE(Log::Contains("locked"));
    // Readers are not blocked by a writer.
    EXPECT_EQ(store.GetInt("k"), 1);
    other.Exec("COMMIT");
    // The skipped writes must not leave the store stuck: once the lock is free, the next one
    // reaches the file.
    store.SetInt("k", 3);
    EXPECT_EQ(SqliteSettingsStore(file_).GetInt("k"), 3);
}

TEST_F(SqliteSettingsStoreTest, AFileAnotherWriterHoldsAtOpenIsKeptAndUsed) {
    SqliteSettingsStore(file_).SetInt("k", 1);
    RawDatabase other(file_);
    other.Exec("BEGIN IMMEDIATE");
    Log::Clear();
    {
        // A lock held by someone else must not be taken for damage, which would move a good file
        // aside.
        SqliteSettingsStore store(file_, 50ms);
        EXPECT_TRUE(store.Persistent());
        EXPECT_EQ(store.GetInt("k"), 1);
        // Frees the lock while the store is open, so the write that follows can be saved.
        other.Exec("COMMIT");
        store.SetInt("k", 2);
    }
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "settings.sqlite.corrupt"));
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(SqliteSettingsStore(file_).GetInt("k"), 2);
}

TEST_F(SqliteSettingsStoreTest, AFullDiskKeepsWhatWasThere) {
    SqliteSettingsStore(file_).SetString("kept", "old");
    // The file-size limit stands in for a full disk; it applies to the child alone.
    testing::ChildProcess child([this](int reportFd) {
        // By default this signal kills the process when it passes the limit. Ignored, the write
        // fails with an error that SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
        SqliteSettingsStore store(file_);
        // 64 KiB as both soft and hard limit. The values of 1 << 20 bytes are 16 times that, so
        // they cannot fit. The store is opened first, so the limit affects only the later writes.
        rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        store.SetString("kept", std::string(1 << 20, 'n'));
        store.SetString("big", std::string(1 << 20, 'b'));
        std::string problems;
        if (store.GetString("kept") != "old") problems += "the old value changed; ";
        if (store.HasKey("big")) problems += "a failed write is visible; ";
        if (!Log::Contains("could not save")) problems += "nothing was logged; ";
        // The failed writes must not use up the remaining room or leave the store unable to save.
        store.SetString("small", "fits");
        if (store.GetString("small") != "fits") problems += "a small write failed after; ";
        // Findings travel back as text, and the exit code says only whether they could be sent.
        // The parent therefore checks both.
        return write(reportFd, problems.data(), problems.size()) >= 0 ? 0 : 1;
    });
    std::string problems;
    EXPECT_EQ(child.Wait(problems), 0);
    EXPECT_EQ(problems, "");
    // The child checked its open store; this checks what is in the file after it has ended.
    SqliteSettingsStore store(file_);
    EXPECT_EQ(store.GetString("kept"), "old");
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_EQ(store.GetString("small"), "fits");
}

}  // namespace
}  // namespace platform
