// Thin ownership and binding over sqlite3_stmt.
#include "SqliteStatement.h"

#include <sqlite3.h>

namespace platform {

// Wraps one prepared statement whose handle is finalized with the object. A use binds parameters,
// steps, reads columns while Step has given SQLITE_ROW, then resets; PrepareResult and Step hand
// back SQLite's own codes for the caller to judge.
SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed because a string_view need not end in a null; the persistent flag tells
    // SQLite to expect long reuse.
    prepareResult_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement_.reset(raw);
    if (prepareResult_ != SQLITE_OK) statement_.reset();
}

void SqliteStatement::BindText(int index, std::string_view text) {
    sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, long long value) {
    sqlite3_bind_int64(statement_.get(), index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
    sqlite3_bind_double(statement_.get(), index, value);
}

int SqliteStatement::Step() { return sqlite3_step(statement_.get()); }

void SqliteStatement::Reset() {
    sqlite3_reset(statement_.get());
    // sqlite3_reset alone would keep the old parameter values.
    sqlite3_clear_bindings(statement_.get());
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_.get(), column);
}

long long SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    if (text == nullptr) return {};
    // The size is asked after the text, since fetching the text may convert the value and change
    // its byte count.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace platform
