// A prepared SQLite statement that owns its handle and is reset after every use.
#pragma once

#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStatement {
public:
    SqliteStatement() = default;
    // Prepares sql on db; check Ready() and the connection's error for the outcome.
    SqliteStatement(sqlite3* db, std::string_view sql);

    bool Ready() const { return statement_ != nullptr; }
    int PrepareResult() const { return prepareResult_; }

    // Parameters count from 1, as in SQLite. Text is copied, so the view may die after.
    void BindText(int index, std::string_view text);
    void BindInt(int index, long long value);
    void BindDouble(int index, double value);

    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Clears the bindings and rewinds, so the next use starts fresh and no read lock lingers.
    void Reset();

    int ColumnType(int column) const;
    long long ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string_view ColumnText(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
    int prepareResult_ = 0;
};

}  // namespace platform
