/*
 * Stores progress records, level runs and idempotent answers in SQLite, each call preparing one
 * statement, binding its values and stepping it. Progress rows are read and replaced whole through
 * one shared column list, so that list, the select indexes and the bind numbers must change
 * together. The two updates over a whole account touch only runs in state 'open', which makes
 * 'charged' and 'dropped' end states for them. Every statement names tables from the schema, so
 * CreateSchema has to have run on the database before the other calls.
 */
#include "backend/progress_tables.h"

namespace Backend {
namespace {

// IF NOT EXISTS lets the script run again on a database that already has the tables. It also
// leaves an existing table as it is, so a column added here does not reach a database created
// earlier. The index serves the two updates that filter runs by account and state.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS progress (
    account_id TEXT PRIMARY KEY,
    record_id TEXT NOT NULL,
    level_no INTEGER NOT NULL,
    current_level INTEGER NOT NULL,
    reward INTEGER NOT NULL,
    status TEXT NOT NULL,
    level_result TEXT NOT NULL,
    games_played INTEGER NOT NULL,
    level_completed INTEGER NOT NULL,
    cash INTEGER NOT NULL,
    purchased_cash INTEGER NOT NULL,
    earned_cash INTEGER NOT NULL,
    total_reward INTEGER NOT NULL,
    damage_level INTEGER NOT NULL,
    fire_at_level INTEGER NOT NULL,
    health_level INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    upgraded_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS level_runs (
    run_id TEXT PRIMARY KEY,
    account_id TEXT NOT NULL,
    level_no INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    state TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS level_runs_by_account ON level_runs (account_id, state);
-- Named for its first user; every idempotent call's answers are kept here.
CREATE TABLE IF NOT EXISTS upgrade_answers (
    account_id TEXT NOT NULL,
    idempotency_key TEXT NOT NULL,
    type TEXT NOT NULL,
    status INTEGER NOT NULL,
    body TEXT NOT NULL,
    PRIMARY KEY (account_id, idempotency_key)
);
)";

// The order fixes the numbers used in Read and Write: the column in place n is result index n - 1
// and parameter ?n. For example, cash is tenth, so Read takes Integer(9) and Write binds 10.
constexpr const char* kRecordColumns =
    "account_id, record_id, level_no, current_level, reward, status, level_result, games_played, "
    "level_completed, cash, purchased_cash, earned_cash, total_reward, damage_level, fire_at_level, "
    "health_level, created_at, updated_at, upgraded_at";

}  // namespace

// The ledger gets the same database object, so that token changes and progress changes can share
// one transaction. The member is a reference, so the database must outlive this object.
ProgressTables::ProgressTables(SqliteDatabase& database) : database(database), shop(database) {}

// Static, so the tables can be made before a ProgressTables exists. The ledger creates its own
// tables in the same call.
void ProgressTables::CreateSchema(SqliteDatabase& database) {
    database.Execute(kSchema);
    ShopLedger::CreateSchema(database);
}

// Returns nullopt for an account without a row, which tells a new account apart from one whose
// numbers are all zero. The primary key allows one row per account, so a single Step is enough.
std::optional<ProgressRecord> ProgressTables::Read(const std::string& accountId) {
    SqliteStatement select(database,
                           std::string("SELECT ") + kRecordColumns + " FROM progress WHERE account_id = ?1");
    select.Bind(1, accountId);
    if (!select.Step()) return std::nullopt;
    ProgressRecord record;
    record.accountId = select.Text(0);
    record.recordId = select.Text(1);
    record.levelNo = select.Integer(2);
    record.currentLevel = select.Integer(3);
    record.reward = select.Integer(4);
    record.status = select.Text(5);
    record.levelResult = select.Text(6);
    record.gamesPlayed = select.Integer(7);
    // Write stores 1 or 0 here; a nonzero value reads as true.
    record.levelCompleted = select.Integer(8) != 0;
    record.cash = select.Integer(9);
    record.purchasedCash = select.Integer(10);
    record.earnedCash = select.Integer(11);
    record.totalReward = select.Integer(12);
    record.damageLevel = select.Integer(13);
    record.fireAtLevel = select.Integer(14);
    record.healthLevel = select.Integer(15);
    record.createdAt = select.Integer(16);
    record.updatedAt = select.Integer(17);
    record.upgradedAt = select.Integer(18);
    return record;
}

// INSERT OR REPLACE removes the account's existing row and inserts a new one, so nothing of the
// old row survives. Callers need a complete record, normally one from Read with some fields
// changed, because a field left at its default overwrites the stored value.
void ProgressTables::Write(const ProgressRecord& record) {
    SqliteStatement upsert(database, std::string("INSERT OR REPLACE INTO progress (") + kRecordColumns +
                                         ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                                         "?13, ?14, ?15, ?16, ?17, ?18, ?19)");
    upsert.Bind(1, record.accountId)
        .Bind(2, record.recordId)
        .Bind(3, record.levelNo)
        .Bind(4, record.currentLevel)
        .Bind(5, record.reward)
        .Bind(6, record.status)
        .Bind(7, record.levelResult)
        .Bind(8, record.gamesPlayed)
        .Bind(9, static_cast<std::int64_t>(record.levelCompleted ? 1 : 0))
        .Bind(10, record.cash)
        .Bind(11, record.purchasedCash)
        .Bind(12, record.earnedCash)
        .Bind(13, record.totalReward)
        .Bind(14, record.damageLevel)
        .Bind(15, record.fireAtLevel)
        .Bind(16, record.healthLevel)
        .Bind(17, record.createdAt)
        .Bind(18, record.updatedAt)
        .Bind(19, record.upgradedAt);
    upsert.Step();
}

// The lookup is by run id alone, so the run may belong to any account; the returned account id
// tells whose it is.
std::optional<LevelRun> ProgressTables::Run(const std::string& runId) {
    SqliteStatement select(database,
                           "SELECT run_id, account_id, level_no, started_at, expires_at, state FROM "
                           "level_runs WHERE run_id = ?1");
    select.Bind(1, runId);
    if (!select.Step()) return std::nullopt;
    // The braces fill LevelRun by position, so the select list must keep the order of its fields.
    return LevelRun{select.Text(0),    select.Text(1),    select.Integer(2),
                    select.Integer(3), select.Integer(4), select.Text(5)};
}

// A plain INSERT, unlike Write: a run id that is already taken violates the primary key and leaves
// the first run unchanged.
void ProgressTables::InsertRun(const LevelRun& run) {
    SqliteStatement insert(
        database,
        "INSERT INTO level_runs (run_id, account_id, level_no, started_at, expires_at, state) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, run.runId)
        .Bind(2, run.accountId)
        .Bind(3, run.levelNo)
        .Bind(4, run.startedAt)
        .Bind(5, run.expiresAt)
        .Bind(6, run.state)
        .Step();
}

// Sets the state whatever it was before. An unknown run id matches no row, and the caller is not
// told.
void ProgressTables::SetRunState(const std::string& runId, const std::string& state) {
    SqliteStatement update(database, "UPDATE level_runs SET state = ?2 WHERE run_id = ?1");
    update.Bind(1, runId).Bind(2, state).Step();
}

// A run expires at the very moment of expires_at: with expires_at 1000 it stays open at 999 and is
// charged at 1000. Charged runs no longer match, so a repeated call does not count them again.
std::int64_t ProgressTables::ChargeExpiredRuns(const std::string& accountId, std::int64_t now) {
    SqliteStatement update(database,
                           "UPDATE level_runs SET state = 'charged' "
                           "WHERE account_id = ?1 AND state = 'open' AND expires_at <= ?2");
    update.Bind(1, accountId).Bind(2, now).Step();
    // Read straight after the update, because SQLite's change count belongs to the latest insert,
    // update or delete.
    return database.Changes();
}

// The rows stay and can still be found by Run, but ChargeExpiredRuns no longer sees them. Expired
// runs that should count must therefore be charged before this call.
void ProgressTables::DropOpenRuns(const std::string& accountId) {
    SqliteStatement update(
        database, "UPDATE level_runs SET state = 'dropped' WHERE account_id = ?1 AND state = 'open'");
    update.Bind(1, accountId).Step();
}

// The key is looked up within the account, so two accounts can use the same key without getting
// each other's answers.
std::optional<StoredAnswer> ProgressTables::IdempotentAnswer(const std::string& accountId,
                                                             const std::string& key) {
    SqliteStatement select(database,
                           "SELECT type, status, body FROM upgrade_answers "
                           "WHERE account_id = ?1 AND idempotency_key = ?2");
    select.Bind(1, accountId).Bind(2, key);
    if (!select.Step()) return std::nullopt;
    return StoredAnswer{select.Text(0), static_cast<int>(select.Integer(1)), select.Text(2)};
}

// A plain INSERT, so the first answer for an account and key stands: a second one violates the
// primary key instead of replacing it.
void ProgressTables::StoreIdempotentAnswer(const std::string& accountId, const std::string& key,
                                           const StoredAnswer& answer) {
    SqliteStatement insert(database,
                           "INSERT INTO upgrade_answers (account_id, idempotency_key, type, status, body) "
                           "VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, accountId)
        .Bind(2, key)
        .Bind(3, answer.type)
        .Bind(4, static_cast<std::int64_t>(answer.status))
        .Bind(5, answer.body)
        .Step();
}

}  // namespace Backend
