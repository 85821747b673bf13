#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/progress_record.h"
#include "backend/sqlite_database.h"

namespace Backend {

// A stored upgrade answer, replayed for a repeated Idempotency-Key.
struct StoredAnswer {
    std::string type;
    int status = 200;
    std::string body;
};

// The progress tables of backend.sqlite3 (progress records, level runs, upgrade answers by idempotency
// key), one statement per call. Callers hold ProgressStore's transaction around a whole request.
class ProgressTables {
public:
    explicit ProgressTables(SqliteDatabase& database);
    static void CreateSchema(SqliteDatabase& database);

    std::optional<ProgressRecord> Read(const std::string& accountId);
    void Write(const ProgressRecord& record);

    std::optional<LevelRun> Run(const std::string& runId);
    void InsertRun(const LevelRun& run);
    void SetRunState(const std::string& runId, const std::string& state);
    // Marks the account's open runs that expired by `now` as charged; returns how many there were.
    std::int64_t ChargeExpiredRuns(const std::string& accountId, std::int64_t now);
    void DropOpenRuns(const std::string& accountId);

    std::optional<StoredAnswer> UpgradeAnswer(const std::string& accountId, const std::string& key);
    void StoreUpgradeAnswer(const std::string& accountId, const std::string& key, const StoredAnswer& answer);

private:
    SqliteDatabase& database;
};

}  // namespace Backend
