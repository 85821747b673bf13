#pragma once

#include <filesystem>
#include <mutex>
#include <utility>

#include "backend/progress_tables.h"
#include "backend/sqlite_database.h"

namespace Backend {

// The progress half of backend.sqlite3, on a connection of its own. Each request's reads and writes run
// as one transaction under one lock, so two requests never interleave (a replayed purchase never charges
// twice, a run is reported once).
class ProgressStore {
public:
    explicit ProgressStore(const std::filesystem::path& dataFolder);

    // Runs `work(tables)` inside BEGIN IMMEDIATE ... COMMIT; an exception rolls back and propagates.
    template <class Work>
    auto Transaction(Work&& work) {
        const std::lock_guard lock(mutex);
        database.Execute("BEGIN IMMEDIATE");
        try {
            auto result = std::forward<Work>(work)(tables);
            database.Execute("COMMIT");
            return result;
        } catch (...) {
            database.Execute("ROLLBACK");
            throw;
        }
    }

private:
    std::mutex mutex;
    SqliteDatabase database;
    ProgressTables tables;
};

}  // namespace Backend
