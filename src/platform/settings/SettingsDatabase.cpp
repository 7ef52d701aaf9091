// Opens a settings database and proves it healthy before the store trusts it.
#include "SettingsDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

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

// The full check: the quick one passes a file whose rows are out of key order, where writes
// then land beside rows they should replace. The file is small, so this costs little.
int IntegrityCheck(sqlite3* db, std::string& problem) {
    SqliteStatement check(db, "PRAGMA integrity_check");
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

// Failures that prove the content bad. A file SQLite will not write although the system
// lets us (its header asks for a newer SQLite to write it) is bad content too: it would
// never take a setting.
bool IsBadContent(int result, const std::string& path) {
    switch (result & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR: return true;
        case SQLITE_READONLY: return result == SQLITE_READONLY && ::access(path.c_str(), W_OK) == 0;
        default: return false;
    }
}

std::string OpenProblem(sqlite3* db) {
    if (db == nullptr) return "out of memory";
    if (sqlite3_extended_errcode(db) == SQLITE_CANTOPEN_SYMLINK) {
        return "it is a symbolic link, which is not followed";
    }
    return sqlite3_errmsg(db);
}

}  // namespace

SettingsDatabase::OpenResult SettingsDatabase::Open(const std::string& path,
                                                    std::chrono::milliseconds busyTimeout) {
    std::unique_ptr<SettingsDatabase> database(new SettingsDatabase());
    sqlite3* raw = nullptr;
    int result =
        sqlite3_open_v2(path.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    database->db_.reset(raw);
    std::string problem;
    if (result != SQLITE_OK) {
        problem = OpenProblem(raw);
    } else {
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
        result = IntegrityCheck(raw, problem);
    }
    // Everything up to here leaves the file as it was found, so one that fails is set aside
    // unchanged.
    bool settingsExists = false;
    if (result == SQLITE_OK) result = SettingsObjectExists(raw, settingsExists);
    if (result == SQLITE_OK && settingsExists) result = database->PrepareStatements();
    if (result == SQLITE_OK && settingsExists) {
        // A write that fails for the moment (a lock, a full disk) says nothing about the
        // file; the saves after it log their own failures.
        std::string probeProblem;
        int probe = database->ProveWritable(probeProblem);
        if (IsBadContent(probe, path)) {
            result = probe;
            problem = std::move(probeProblem);
        }
    }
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
        if (problem.empty()) problem = database->LastError();
        return {nullptr, IsBadContent(result, path), std::move(problem)};
    }
    return {std::move(database), false, {}};
}

SettingsDatabase::~SettingsDatabase() = default;

std::string SettingsDatabase::LastError() const { return sqlite3_errmsg(db_.get()); }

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

int SettingsDatabase::ProveWritable(std::string& problem) {
    // A name no setting uses, though the rollback would restore one anyway.
    constexpr std::string_view kProbeKey = "\x01write-probe";
    constexpr long long kProbeValue = 20240611;
    sqlite3* db = db_.get();
    int result = Exec(db, "BEGIN IMMEDIATE");
    if (result == SQLITE_OK) {
        upsert.BindText(1, kProbeKey);
        upsert.BindInt(2, kProbeValue);
        result = upsert.Step();
        upsert.Reset();
        result = result == SQLITE_DONE ? SQLITE_OK : result;
    }
    if (result == SQLITE_OK) {
        find.BindText(1, kProbeKey);
        bool readBack = find.Step() == SQLITE_ROW && find.ColumnType(0) == SQLITE_INTEGER &&
                        find.ColumnInt(0) == kProbeValue;
        find.Reset();
        if (!readBack) {
            result = SQLITE_CORRUPT;
            problem = "a test write did not read back";
        }
    } else {
        problem = LastError();
    }
    // After some failures SQLite has rolled back already; this one may then fail too.
    Exec(db, "ROLLBACK");
    return result;
}

void SettingsDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

}  // namespace platform
