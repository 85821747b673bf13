#include "backend/store.h"

#include "backend/random_text.h"

namespace Backend {
namespace {

constexpr std::size_t kAccountIdBytes = 12;  // 24 hexadecimal digits
constexpr std::size_t kTokenBytes = 32;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    user_name TEXT NOT NULL UNIQUE,
    secret_key INTEGER NOT NULL,
    token_amount INTEGER NOT NULL DEFAULT 0,
    disabled INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS login_codes (
    code TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts(id)
);
CREATE TABLE IF NOT EXISTS tokens (
    token TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts(id),
    partner TEXT NOT NULL DEFAULT '',
    expires_at INTEGER NOT NULL,
    used INTEGER NOT NULL DEFAULT 0,
    revoked INTEGER NOT NULL DEFAULT 0
);
)";

const char* KindName(TokenKind kind) {
    switch (kind) {
        case TokenKind::Access:
            return "access";
        case TokenKind::Refresh:
            return "refresh";
        case TokenKind::Platform:
            return "platform";
    }
    return "";
}

constexpr const char* kAccountColumns =
    "SELECT id, user_name, secret_key, token_amount, disabled FROM accounts ";

}  // namespace

Store::Store(const std::filesystem::path& dataFolder) : database(dataFolder / "backend.sqlite3") {
    database.Execute(kSchema);
}

std::string Store::SeedAccount(const std::string& userName, std::int64_t secretKey,
                               std::int64_t tokenAmount) {
    const std::lock_guard lock(mutex);
    SqliteStatement update(database, "UPDATE accounts SET secret_key = ?1 WHERE user_name = ?2");
    update.Bind(1, secretKey).Bind(2, userName).Step();
    if (database.Changes() == 0) {
        SqliteStatement insert(
            database,
            "INSERT INTO accounts (id, user_name, secret_key, token_amount) VALUES (?1, ?2, ?3, ?4)");
        insert.Bind(1, RandomText::Hex(kAccountIdBytes))
            .Bind(2, userName)
            .Bind(3, secretKey)
            .Bind(4, tokenAmount);
        insert.Step();
    }
    SqliteStatement select(database, "SELECT id FROM accounts WHERE user_name = ?1");
    select.Bind(1, userName);
    return select.Step() ? select.Text(0) : std::string();
}

bool Store::SeedCode(const std::string& code, const std::string& userName) {
    const std::lock_guard lock(mutex);
    SqliteStatement insert(
        database,
        "INSERT INTO login_codes (code, account_id) SELECT ?1, id FROM accounts WHERE user_name = ?2 "
        "ON CONFLICT(code) DO UPDATE SET account_id = excluded.account_id");
    insert.Bind(1, code).Bind(2, userName).Step();
    return database.Changes() > 0;
}

bool Store::SetDisabled(const std::string& userName, bool disabled) {
    const std::lock_guard lock(mutex);
    SqliteStatement update(database, "UPDATE accounts SET disabled = ?1 WHERE user_name = ?2");
    update.Bind(1, static_cast<std::int64_t>(disabled ? 1 : 0)).Bind(2, userName).Step();
    return database.Changes() > 0;
}

bool Store::SetTokenAmount(const std::string& accountId, std::int64_t tokenAmount) {
    const std::lock_guard lock(mutex);
    SqliteStatement update(database, "UPDATE accounts SET token_amount = ?1 WHERE id = ?2");
    update.Bind(1, tokenAmount).Bind(2, accountId).Step();
    return database.Changes() > 0;
}

std::optional<Account> Store::AccountWhere(const char* where, const std::string& value) {
    const std::lock_guard lock(mutex);
    SqliteStatement select(database, std::string(kAccountColumns) + where);
    select.Bind(1, value);
    if (!select.Step()) return std::nullopt;
    return Account{select.Text(0), select.Text(1), select.Integer(2), select.Integer(3),
                   select.Integer(4) != 0};
}

std::optional<Account> Store::AccountByName(const std::string& userName) {
    return AccountWhere("WHERE user_name = ?1", userName);
}

std::optional<Account> Store::AccountById(const std::string& accountId) {
    return AccountWhere("WHERE id = ?1", accountId);
}

std::optional<Account> Store::AccountByCode(const std::string& code) {
    return AccountWhere("WHERE id = (SELECT account_id FROM login_codes WHERE code = ?1)", code);
}

void Store::InsertToken(const std::string& token, TokenKind kind, const std::string& accountId,
                        const std::string& partner, std::int64_t expiresAt) {
    SqliteStatement insert(
        database,
        "INSERT INTO tokens (token, kind, account_id, partner, expires_at) VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, token)
        .Bind(2, KindName(kind))
        .Bind(3, accountId)
        .Bind(4, partner)
        .Bind(5, expiresAt)
        .Step();
}

SessionTokens Store::IssueSession(const std::string& accountId, std::int64_t accessExpiresAt,
                                  std::int64_t refreshExpiresAt) {
    const std::lock_guard lock(mutex);
    SessionTokens tokens{RandomText::Hex(kTokenBytes), RandomText::Hex(kTokenBytes)};
    database.Execute("BEGIN");
    try {
        InsertToken(tokens.accessToken, TokenKind::Access, accountId, tokens.refreshToken, accessExpiresAt);
        InsertToken(tokens.refreshToken, TokenKind::Refresh, accountId, tokens.accessToken, refreshExpiresAt);
        database.Execute("COMMIT");
    } catch (...) {
        database.Execute("ROLLBACK");
        throw;
    }
    return tokens;
}

std::string Store::IssuePlatformToken(const std::string& accountId, std::int64_t expiresAt) {
    const std::lock_guard lock(mutex);
    const std::string token = RandomText::Hex(kTokenBytes);
    InsertToken(token, TokenKind::Platform, accountId, "", expiresAt);
    return token;
}

TokenCheck Store::CheckLocked(const std::string& token, TokenKind kind, std::int64_t now) {
    SqliteStatement select(
        database, "SELECT account_id, expires_at, used, revoked FROM tokens WHERE token = ?1 AND kind = ?2");
    select.Bind(1, token).Bind(2, KindName(kind));
    if (token.empty() || !select.Step()) return {};
    TokenCheck check{TokenState::Valid, select.Text(0)};
    if (select.Integer(3) != 0) {
        check.state = TokenState::Revoked;
    } else if (select.Integer(2) != 0) {
        check.state = TokenState::AlreadyUsed;
    } else if (now >= select.Integer(1)) {
        check.state = TokenState::Expired;
    }
    return check;
}

TokenCheck Store::Check(const std::string& token, TokenKind kind, std::int64_t now) {
    const std::lock_guard lock(mutex);
    return CheckLocked(token, kind, now);
}

TokenCheck Store::Consume(const std::string& token, TokenKind kind, std::int64_t now) {
    const std::lock_guard lock(mutex);
    const TokenCheck check = CheckLocked(token, kind, now);
    if (check.state != TokenState::Valid) return check;
    SqliteStatement update(database, "UPDATE tokens SET used = 1 WHERE token = ?1");
    update.Bind(1, token).Step();
    return check;
}

void Store::Revoke(const std::string& token) {
    const std::lock_guard lock(mutex);
    SqliteStatement update(database,
                           "UPDATE tokens SET revoked = 1 WHERE token = ?1 OR token = "
                           "(SELECT partner FROM tokens WHERE token = ?1 AND partner != '')");
    update.Bind(1, token).Step();
}

}  // namespace Backend
