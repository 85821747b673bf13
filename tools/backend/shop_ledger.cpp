#include "backend/shop_ledger.h"

namespace Backend {
namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS shop_ledger (
    entry_id TEXT PRIMARY KEY,
    account_id TEXT NOT NULL,
    kind TEXT NOT NULL,
    product TEXT NOT NULL,
    tokens INTEGER NOT NULL,
    money INTEGER NOT NULL,
    reward_points INTEGER NOT NULL,
    state TEXT NOT NULL,
    idempotency_key TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS shop_ledger_by_account ON shop_ledger (account_id, kind, created_at);
)";

}  // namespace

ShopLedger::ShopLedger(SqliteDatabase& database) : database(database) {}

void ShopLedger::CreateSchema(SqliteDatabase& database) {
    database.Execute(kSchema);
}

std::int64_t ShopLedger::TokenAmount(const std::string& accountId) {
    SqliteStatement select(database, "SELECT token_amount FROM accounts WHERE id = ?1");
    select.Bind(1, accountId);
    return select.Step() ? select.Integer(0) : 0;
}

void ShopLedger::SetTokenAmount(const std::string& accountId, std::int64_t tokenAmount) {
    SqliteStatement update(database, "UPDATE accounts SET token_amount = ?1 WHERE id = ?2");
    update.Bind(1, tokenAmount).Bind(2, accountId).Step();
}

void ShopLedger::Add(const LedgerEntry& entry) {
    SqliteStatement insert(database,
                           "INSERT INTO shop_ledger (entry_id, account_id, kind, product, tokens, money, "
                           "reward_points, state, idempotency_key, created_at) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    insert.Bind(1, entry.entryId)
        .Bind(2, entry.accountId)
        .Bind(3, entry.kind)
        .Bind(4, entry.product)
        .Bind(5, entry.tokens)
        .Bind(6, entry.money)
        .Bind(7, entry.rewardPoints)
        .Bind(8, entry.state)
        .Bind(9, entry.idempotencyKey)
        .Bind(10, entry.createdAt)
        .Step();
}

std::vector<LedgerEntry> ShopLedger::Entries(const std::string& accountId) {
    SqliteStatement select(database,
                           "SELECT entry_id, account_id, kind, product, tokens, money, reward_points, state, "
                           "idempotency_key, created_at FROM shop_ledger WHERE account_id = ?1 "
                           "ORDER BY created_at, rowid");
    select.Bind(1, accountId);
    std::vector<LedgerEntry> entries;
    while (select.Step()) {
        entries.push_back({select.Text(0), select.Text(1), select.Text(2), select.Text(3), select.Integer(4),
                           select.Integer(5), select.Integer(6), select.Text(7), select.Text(8),
                           select.Integer(9)});
    }
    return entries;
}

std::optional<std::int64_t> ShopLedger::LastClaimAt(const std::string& accountId) {
    SqliteStatement select(database,
                           "SELECT created_at FROM shop_ledger WHERE account_id = ?1 AND kind = 'claim' "
                           "ORDER BY created_at DESC LIMIT 1");
    select.Bind(1, accountId);
    if (!select.Step()) return std::nullopt;
    return select.Integer(0);
}

}  // namespace Backend
