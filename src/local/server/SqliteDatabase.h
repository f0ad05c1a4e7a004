#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace local {

class SqliteStatement;

/// One SQLite database file. Values reach SQL only as bound parameters of prepared statements.
class SqliteDatabase {
public:
    /// Opens or creates the file. Throws std::runtime_error naming it when it cannot.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Runs fixed SQL text without parameters (schema, transactions).
    void Execute(const char* sql);
    SqliteStatement Prepare(const char* sql);

private:
    friend class SqliteStatement;
    [[noreturn]] void Fail(const char* what) const;
    sqlite3* handle = nullptr;
};

/// A prepared statement. Bind parameters by position (from 1), then Step through the rows.
class SqliteStatement {
public:
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    ~SqliteStatement();

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t number);
    SqliteStatement& BindNull(int index);
    /// True while a row is available.
    bool Step();
    /// Steps to the end, for statements without rows.
    void Run();
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    int64_t Integer(int column) const;

private:
    friend class SqliteDatabase;
    SqliteStatement(SqliteDatabase& database, sqlite3_stmt* statement) : database(&database), statement(statement) {}
    SqliteDatabase* database;
    sqlite3_stmt* statement;
};

/// Begins a transaction that rolls back unless Commit is called.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    ~SqliteTransaction();
    void Commit();

private:
    SqliteDatabase& database;
    bool done = false;
};

} // namespace local
