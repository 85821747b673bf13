#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/ledger_entry.h"
#include "backend/sqlite_database.h"

namespace Backend {

// The token shop's tables in backend.sqlite3: the ledger, and the account's token balance (the accounts
// table Store keeps), reached on the progress connection so that a charge, its credit, the ledger line and
// the stored answer commit in one transaction. Callers hold ProgressStore's transaction.
class ShopLedger {
public:
    explicit ShopLedger(SqliteDatabase& database);
    static void CreateSchema(SqliteDatabase& database);

    // 0 for an account that does not exist.
    std::int64_t TokenAmount(const std::string& accountId);
    void SetTokenAmount(const std::string& accountId, std::int64_t tokenAmount);

    void Add(const LedgerEntry& entry);
    // The account's entries, oldest first.
    std::vector<LedgerEntry> Entries(const std::string& accountId);
    // The time of the account's last redeem (paid or pending), if any.
    std::optional<std::int64_t> LastClaimAt(const std::string& accountId);

private:
    SqliteDatabase& database;
};

}  // namespace Backend
