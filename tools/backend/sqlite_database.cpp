#include "backend/sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <stdexcept>

#include "backend/backend_error.h"

namespace Backend {

SqliteStatement::SqliteStatement(SqliteDatabase& database, std::string_view sql) : database(database) {
    if (sqlite3_prepare_v2(database.Handle(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr) != SQLITE_OK) {
        throw std::runtime_error("SQLite: " + database.LastError());
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        throw std::runtime_error("SQLite: " + database.LastError());
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) {
        throw std::runtime_error("SQLite: " + database.LastError());
    }
    return *this;
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw std::runtime_error("SQLite: " + database.LastError());
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    // SQLite makes a new file with the process's umask, and its -wal and -shm files copy that file's mode:
    // make it owner-only first.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw BackendSetupError("cannot open " + file.string() + ": " + std::strerror(errno));
    ::fchmod(descriptor, 0600);
    ::close(descriptor);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &connection, flags, nullptr) != SQLITE_OK) {
        const std::string error = LastError();
        sqlite3_close(connection);
        connection = nullptr;
        throw BackendSetupError("cannot open " + file.string() + ": " + error);
    }
    sqlite3_busy_timeout(connection, 5000);
    try {
        // A damaged file shows here, at the first read of its header.
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
    } catch (const std::runtime_error& error) {
        sqlite3_close(connection);
        connection = nullptr;
        throw BackendSetupError(file.string() + " is damaged: " + error.what());
    }
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(connection);
}

void SqliteDatabase::Execute(std::string_view sql) {
    char* message = nullptr;
    if (sqlite3_exec(connection, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message != nullptr ? message : LastError();
        sqlite3_free(message);
        throw std::runtime_error("SQLite: " + text);
    }
}

int SqliteDatabase::Changes() const {
    return sqlite3_changes(connection);
}

std::string SqliteDatabase::LastError() const {
    return connection != nullptr ? sqlite3_errmsg(connection) : "out of memory";
}

}  // namespace Backend
