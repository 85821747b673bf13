#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/progress_record.h"
#include "backend/shop_ledger.h"
#include "backend/sqlite_database.h"

namespace Backend {

// A stored answer of an idempotent call (an upgrade or a token-shop call), replayed for a repeated
// Idempotency-Key. `type` names the request it answered, so a key reused for another one is told apart.
struct StoredAnswer {
    std::string type;
    int status = 200;
    std::string body;
};

// The progress tables of backend.sqlite3 (progress records, level runs, the idempotent calls' answers by
// key, and the token shop's through Shop()), one statement per call. Callers hold ProgressStore's transaction
// around a whole request.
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

    std::optional<StoredAnswer> IdempotentAnswer(const std::string& accountId, const std::string& key);
    void StoreIdempotentAnswer(const std::string& accountId, const std::string& key,
                               const StoredAnswer& answer);

    ShopLedger& Shop() { return shop; }

private:
    SqliteDatabase& database;
    ShopLedger shop;
};

}  // namespace Backend
