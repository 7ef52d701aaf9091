// The settings store kept in an SQLite database file in the user's data folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

#include "SettingsStore.h"

namespace platform {

class SettingsDatabase;
class SqliteStatement;

// Every Set and Delete is one durable transaction (write-ahead log, full sync): once it
// returns, a crash keeps it, and a crash or a full disk during it keeps the value before.
// A failed write is logged and skipped, so the game carries on with the old value.
//
// Opening: a file whose content is not a settings database (not SQLite, failing SQLite's full
// integrity check, a "settings" table of another shape, or one that takes no test write
// although the system would let it be written) is renamed aside with a ".corrupt" suffix,
// never deleted, and a fresh file takes its place. A file that cannot be opened at all (no
// access, no space, locked while it is being set up, a symbolic link, which is never followed)
// is left untouched and the session keeps its settings in memory instead, which Persistent()
// reports. Either way one line is logged.
//
// Another process writing the file makes a write wait up to the busy timeout, after which
// the write is logged and skipped.
class SqliteSettingsStore final : public SettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.sqlite";
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{1000};

    explicit SqliteSettingsStore(std::filesystem::path file,
                                 std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // False when the file could not be opened and writes last only for this session.
    bool Persistent() const { return persistent_; }

    std::optional<SettingValue> Find(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;

private:
    void Write(std::string_view key, SettingValue value) override;
    // Steps a write to its end; a failure is logged and the write skipped.
    void Run(SqliteStatement& statement, std::string_view action, std::string_view subject);
    void LogFailure(std::string_view action, std::string_view subject, int result) const;

    std::filesystem::path file_;
    std::chrono::milliseconds busyTimeout_;
    std::unique_ptr<SettingsDatabase> database_;  // none only when even memory failed
    bool persistent_ = false;
};

}  // namespace platform
