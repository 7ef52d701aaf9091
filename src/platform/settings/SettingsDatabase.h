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
        // The failure proves the file is not a usable settings database; otherwise it says
        // nothing about the file (no access, no space, a lock, a symbolic link).
        bool badContent = false;
        std::string message;
    };

    // path may be ":memory:". Fails unless the file passes SQLite's full integrity check and
    // takes a test write. A symbolic link is not followed.
    static OpenResult Open(const std::string& path, std::chrono::milliseconds busyTimeout);

    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    std::string LastError() const;

    SqliteStatement find;    // ?1 key -> value
    SqliteStatement has;     // ?1 key -> a row when present
    SqliteStatement upsert;  // ?1 key, ?2 value
    SqliteStatement remove;  // ?1 key
    SqliteStatement removeAll;
    SqliteStatement keys;  // -> key, in byte order

private:
    SettingsDatabase() = default;
    // SQLITE_OK, or the first failure: a "settings" object of another shape fails here.
    int PrepareStatements();
    // Writes a key and reads it back inside a transaction that is rolled back, so the file
    // is left as it was; SQLITE_OK, or the failure with `problem` set.
    int ProveWritable(std::string& problem);
};

}  // namespace platform
