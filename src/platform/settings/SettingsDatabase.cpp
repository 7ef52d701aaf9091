// Opens a settings database and proves it healthy before the store trusts it.
#include "SettingsDatabase.h"

#include <sqlite3.h>

#include <string_view>

namespace platform {
namespace {

// The value column has no declared type on purpose: without an affinity SQLite keeps each
// value's storage class as bound, so the type of the last write is the key's type.
constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

int Exec(sqlite3* db, std::string_view sql) {
    SqliteStatement statement(db, sql);
    if (!statement.Ready()) return statement.PrepareResult();
    int result = statement.Step();
    while (result == SQLITE_ROW) result = statement.Step();
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// A page-level check, so random bytes past a valid header or a truncated file show up here
// rather than on some later read; problem gets the first finding.
int QuickCheck(sqlite3* db, std::string& problem) {
    SqliteStatement check(db, "PRAGMA quick_check");
    if (!check.Ready()) return check.PrepareResult();
    int result = check.Step();
    if (result != SQLITE_ROW) return result;
    if (check.ColumnText(0) == "ok") return SQLITE_OK;
    problem = "failed the integrity check: ";
    problem += check.ColumnText(0);
    return SQLITE_CORRUPT;
}

// Any schema object of that name, so a view or an index called "settings" is found too;
// SQLite compares the names without case.
int SettingsObjectExists(sqlite3* db, bool& exists) {
    SqliteStatement lookup(db,
                           "SELECT 1 FROM sqlite_schema WHERE name = 'settings' COLLATE NOCASE");
    if (!lookup.Ready()) return lookup.PrepareResult();
    int result = lookup.Step();
    exists = result == SQLITE_ROW;
    return result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace

SettingsDatabase::OpenResult SettingsDatabase::Open(const std::string& path,
                                                    std::chrono::milliseconds busyTimeout) {
    std::unique_ptr<SettingsDatabase> database(new SettingsDatabase());
    sqlite3* raw = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
    database->db_.reset(raw);
    std::string problem;
    if (result == SQLITE_OK) {
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
        result = QuickCheck(raw, problem);
    }
    // Everything up to here only reads, so a file that fails is set aside as it was found.
    bool settingsExists = false;
    if (result == SQLITE_OK) result = SettingsObjectExists(raw, settingsExists);
    if (result == SQLITE_OK && settingsExists) result = database->PrepareStatements();
    if (result == SQLITE_OK) {
        // Failing to switch to the write-ahead log (another process holds the file in the
        // old mode) is not fatal: the rollback journal under full sync is durable too.
        Exec(raw, "PRAGMA journal_mode=WAL");
        result = Exec(raw, "PRAGMA synchronous=FULL");
    }
    if (result == SQLITE_OK && !settingsExists) {
        result = Exec(raw, kCreateTable);
        if (result == SQLITE_OK) result = database->PrepareStatements();
    }
    if (result != SQLITE_OK) {
        if (problem.empty()) problem = raw != nullptr ? database->LastError() : "out of memory";
        return {nullptr, result, std::move(problem)};
    }
    return {std::move(database), SQLITE_OK, {}};
}

SettingsDatabase::~SettingsDatabase() = default;

std::string SettingsDatabase::LastError() const {
    return sqlite3_errmsg(db_.get());
}

int SettingsDatabase::PrepareStatements() {
    sqlite3* db = db_.get();
    find = SqliteStatement(db, "SELECT value FROM settings WHERE key = ?1");
    has = SqliteStatement(db, "SELECT 1 FROM settings WHERE key = ?1");
    upsert = SqliteStatement(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    remove = SqliteStatement(db, "DELETE FROM settings WHERE key = ?1");
    removeAll = SqliteStatement(db, "DELETE FROM settings");
    keys = SqliteStatement(db, "SELECT key FROM settings ORDER BY key");
    for (const SqliteStatement* statement : {&find, &has, &upsert, &remove, &removeAll, &keys}) {
        if (!statement->Ready()) return statement->PrepareResult();
    }
    return SQLITE_OK;
}

void SettingsDatabase::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

}  // namespace platform
