// An open, checked settings database: the connection, its durability pragmas, the table,
// and the prepared statements the store runs.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "SqliteStatement.h"

namespace platform {

class SettingsDatabase {
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    // First, so that it outlives the statements below.
    std::unique_ptr<sqlite3, Closer> db_;

public:
    struct OpenResult {
        std::unique_ptr<SettingsDatabase> database;  // none on failure
        int code = 0;                                // the SQLite result code of the failure
        std::string message;
    };

    // path may be ":memory:". Fails unless the file reads as a healthy settings database.
    static OpenResult Open(const std::string& path, std::chrono::milliseconds busyTimeout);

    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    std::string LastError() const;

    SqliteStatement find;       // ?1 key -> value
    SqliteStatement has;        // ?1 key -> a row when present
    SqliteStatement upsert;     // ?1 key, ?2 value
    SqliteStatement remove;     // ?1 key
    SqliteStatement removeAll;
    SqliteStatement keys;       // -> key, in byte order

private:
    SettingsDatabase() = default;
    // SQLITE_OK, or the first failure: a "settings" object of another shape fails here.
    int PrepareStatements();
};

}  // namespace platform
