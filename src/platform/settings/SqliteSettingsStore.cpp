// The SQLite settings store: opening with recovery, typed rows, and logged, skipped failures.
#include "SqliteSettingsStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include "SettingsDatabase.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Keeps typed settings in an SQLite file and carries on when that file fails. The constructor
// settles which database serves the session: the file, a fresh one after a bad file was moved
// aside, or one in memory. Reads and writes then share its prepared statements: each call binds
// what it needs, steps, and resets so the next use can bind again. Failures end in LogFailure and
// reach the caller only as an absent value or a skipped write.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// The first free name, so that an earlier bad file is never overwritten.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    // For settings.sqlite the names tried are settings.sqlite.corrupt, settings.sqlite.2.corrupt,
    // settings.sqlite.3.corrupt and so on.
    std::filesystem::path aside = WithSuffix(file, ".corrupt");
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = WithSuffix(file, "." + std::to_string(n) + ".corrupt");
    }
    return aside;
}

// Moves the file and its journals aside; false with error set when the file itself stays.
bool SetAside(const std::filesystem::path& file, std::filesystem::path& aside,
              std::error_code& error) {
    aside = FreeAsideName(file);
    // The database file moves first: if it cannot, its journals are still beside it and nothing
    // has changed.
    std::filesystem::rename(file, aside, error);
    if (error) return false;
    // The journals may hold the bad file's latest writes, and SQLite would discard them
    // beside a fresh file; they go with the file they belong to.
    for (std::string_view journal : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        std::filesystem::path side = WithSuffix(file, journal);
        if (std::filesystem::exists(side, ignored)) {
            // settings.sqlite-wal becomes settings.sqlite.corrupt-wal, the name SQLite looks for
            // when the kept file is opened.
            std::filesystem::rename(side, WithSuffix(aside, journal), ignored);
        }
    }
    return true;
}

std::string Quoted(std::string_view key) { return Log::Concat("'", key, "'"); }

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file,
                                         std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout) {
    std::error_code ignored;
    // SQLite creates the file but not its folders. An error here is ignored because the Open below
    // then fails and its message is logged.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);

    SettingsDatabase::OpenResult opened = SettingsDatabase::Open(file_.string(), busyTimeout_);
    // Only proven bad content is moved; behind a lock or denied access the file may hold good
    // settings, so it stays.
    if (!opened.database && opened.badContent) {
        std::filesystem::path aside;
        std::error_code error;
        if (SetAside(file_, aside, error)) {
            Log::Warning("settings: ", file_, " is not a usable settings database (",
                         opened.message, "); kept it as ", aside, " and started a fresh one");
            opened = SettingsDatabase::Open(file_.string(), busyTimeout_);
        } else {
            opened.message += "; could not set it aside: " + error.message();
        }
    }
    // Set before the in-memory fallback, whose success would otherwise make the store report
    // itself persistent.
    persistent_ = opened.database != nullptr;
    if (!persistent_) {
        Log::Error("settings: cannot open ", file_, " (", opened.message,
                   "); settings will last only for this session");
        opened = SettingsDatabase::Open(":memory:", busyTimeout_);
    }
    database_ = std::move(opened.database);
}

// Defined here, where SettingsDatabase is complete, as the unique_ptr needs for deleting it.
SqliteSettingsStore::~SqliteSettingsStore() = default;

std::optional<SettingValue> SqliteSettingsStore::Find(std::string_view key) const {
    if (!database_) return std::nullopt;
    SqliteStatement& find = database_->find;
    find.BindText(1, key);
    std::optional<SettingValue> value;
    int result = find.Step();
    if (result == SQLITE_ROW) {
        switch (find.ColumnType(0)) {
            case SQLITE_INTEGER: {
                long long stored = find.ColumnInt(0);
                // SQLite integers have up to 64 bits. 3000000000 does not fit a 32-bit int, so
                // value stays empty and the key reads as absent, not as a wrapped number.
                if (stored >= std::numeric_limits<int>::min() &&
                    stored <= std::numeric_limits<int>::max()) {
                    value = static_cast<int>(stored);
                }
                break;
            }
            case SQLITE_FLOAT: {
                double stored = find.ColumnDouble(0);
                // A finite double beyond FLT_MAX, such as 1e300, is out of a float's range and is
                // left out; an infinity converts exactly and passes.
                if (!std::isfinite(stored) || std::fabs(stored) <= FLT_MAX) {
                    value = static_cast<float>(stored);
                }
                break;
            }
            // Copied into a string, since the column's text does not outlive the Reset below.
            case SQLITE_TEXT: value = std::string(find.ColumnText(0)); break;
            default: break;
        }
        if (!value) {
            Log::Warning("settings: the value of ", Quoted(key), " in ", file_,
                         " is not a readable int, float or string; reading it as absent");
        }
    } else if (result != SQLITE_DONE) {
        LogFailure("read", Quoted(key), result);
    }
    find.Reset();
    return value;
}

// Looks for the row without its value, so a key whose value Find rejects still counts as present;
// a failed read counts as absent.
bool SqliteSettingsStore::HasKey(std::string_view key) const {
    if (!database_) return false;
    SqliteStatement& has = database_->has;
    has.BindText(1, key);
    int result = has.Step();
    if (result != SQLITE_ROW && result != SQLITE_DONE) LogFailure("read", Quoted(key), result);
    has.Reset();
    return result == SQLITE_ROW;
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    if (!database_) return;
    SqliteStatement& remove = database_->remove;
    remove.BindText(1, key);
    Run(remove, "delete", Quoted(key));
}

void SqliteSettingsStore::DeleteAll() {
    if (!database_) return;
    Run(database_->removeAll, "delete", "all settings");
}

std::vector<std::string> SqliteSettingsStore::Keys() const {
    std::vector<std::string> keys;
    if (!database_) return keys;
    SqliteStatement& list = database_->keys;
    int result = list.Step();
    for (; result == SQLITE_ROW; result = list.Step()) keys.emplace_back(list.ColumnText(0));
    // An error midway keeps the keys already gathered, so the list may be partial.
    if (result != SQLITE_DONE) LogFailure("list", "the keys", result);
    list.Reset();
    return keys;
}

void SqliteSettingsStore::Write(std::string_view key, SettingValue value) {
    if (!database_) return;
    SqliteStatement& upsert = database_->upsert;
    upsert.BindText(1, key);
    std::visit(
        [&upsert](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, int>) {
                upsert.BindInt(2, typed);
            } else if constexpr (std::is_same_v<T, float>) {
                // Every float is exactly a double, so the round trip is exact.
                upsert.BindDouble(2, static_cast<double>(typed));
            } else {
                upsert.BindText(2, typed);
            }
        },
        value);
    Run(upsert, "save", Quoted(key));
}

// The statements passed here return no rows, so one step does the whole write. Deleting an absent
// key also ends in SQLITE_DONE and logs nothing.
void SqliteSettingsStore::Run(SqliteStatement& statement, std::string_view action,
                              std::string_view subject) {
    int result = statement.Step();
    if (result != SQLITE_DONE) LogFailure(action, subject, result);
    statement.Reset();
}

void SqliteSettingsStore::LogFailure(std::string_view action, std::string_view subject,
                                     int result) const {
    std::string reason = database_->LastError();
    // The low byte is the primary code. Extended codes are on, so a busy result can arrive as 261,
    // and 261 & 0xff is 5, SQLITE_BUSY.
    if ((result & 0xff) == SQLITE_BUSY) {
        reason += Log::Concat(" (gave up after ", busyTimeout_.count(), " ms)");
    }
    Log::Warning("settings: could not ", action, " ", subject, " in ", file_, ": ", reason,
                 "; skipped");
}

}  // namespace platform
