/*
 * Wraps a SQLite connection, its statements and its transactions so that failures become
 * exceptions and resources are released by destructors. Prepare hands out a statement that is
 * bound, stepped and read; it points back to the database for error messages, so the database must
 * outlive it. A transaction rolls back unless Commit succeeded.
 */
#include "local/server/SqliteDatabase.h"

#include <sqlite3.h>
#include <stdexcept>

namespace local {

SqliteDatabase::SqliteDatabase(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // The message belongs to the handle and is copied before closing. The handle must be
        // closed here, since the destructor does not run when a constructor throws.
        std::string message = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close(handle);
        handle = nullptr;
        throw std::runtime_error("Cannot open the database \"" + path + "\": " + message);
    }
    // Waits up to 5000 ms for another connection's lock before failing.
    sqlite3_busy_timeout(handle, 5000);
    // SQLite keeps this setting per connection, so it is repeated at each opening.
    Execute("PRAGMA foreign_keys = ON");
}

// Statements must be destroyed first: SQLite refuses to close a connection that still has some.
SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(handle);
}

// Always throws, which Step relies on. Call it right after the failed call, as the message
// describes the latest one.
void SqliteDatabase::Fail(const char* what) const {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(handle));
}

void SqliteDatabase::Execute(const char* sql) {
    if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("Database statement failed");
}

SqliteStatement SqliteDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) Fail("Database statement is invalid");
    return SqliteStatement(*this, statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database(other.database), statement(other.statement) {
    // Leaves the source empty so that the statement is finalized once; finalizing null does
    // nothing.
    other.statement = nullptr;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be
// passed.
SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        database->Fail("Cannot bind a database value");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t number) {
    if (sqlite3_bind_int64(statement, index, number) != SQLITE_OK) database->Fail("Cannot bind a database value");
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (sqlite3_bind_null(statement, index) != SQLITE_OK) database->Fail("Cannot bind a database value");
    return *this;
}

bool SqliteStatement::Step() {
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    database->Fail("Database step failed");
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

std::string SqliteStatement::Text(int column) const {
    return OptionalText(column).value_or(std::string());
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    // The text is fetched before its length because the conversion to text can change the byte
    // count.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : database(database) {
    // Takes the write lock at once, so what the transaction reads cannot be changed by another
    // connection before it writes. Transactions cannot be nested.
    database.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (!done) {
        try {
            database.Execute("ROLLBACK");
        } catch (...) { // NOLINT(bugprone-empty-catch): a destructor has nobody to report to
        }
    }
}

void SqliteTransaction::Commit() {
    database.Execute("COMMIT");
    // Set after COMMIT has succeeded; if it throws, the destructor still rolls back.
    done = true;
}

} // namespace local
