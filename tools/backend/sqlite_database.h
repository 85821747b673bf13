#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

class SqliteDatabase;

// One prepared statement: bind by position (1-based), step, read columns (0-based), finalised on
// destruction. Errors throw std::runtime_error with SQLite's message.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    // True while a row is there to read; false when done.
    bool Step();
    std::string Text(int column) const;
    std::int64_t Integer(int column) const;

private:
    SqliteDatabase& database;
    sqlite3_stmt* statement = nullptr;
};

// The connection to one database file, in WAL mode with synchronous=NORMAL: a commit skips the fsync but
// survives a killed process. A file that is not a database throws BackendSetupError.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void Execute(std::string_view sql);
    // Rows changed by the last statement.
    int Changes() const;
    std::string LastError() const;
    sqlite3* Handle() const { return connection; }

private:
    sqlite3* connection = nullptr;
};

}  // namespace Backend
