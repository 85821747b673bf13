#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "backend/sqlite_database.h"

namespace Backend {

struct Account {
    std::string id;  // 24 lowercase hexadecimal digits
    std::string userName;
    std::int64_t secretKey = 0;
    std::int64_t tokenAmount = 0;
    bool disabled = false;
};

enum class TokenKind { Access, Refresh, Platform };

enum class TokenState { Valid, Unknown, Expired, Revoked, AlreadyUsed };

struct TokenCheck {
    TokenState state = TokenState::Unknown;
    std::string accountId;
};

struct SessionTokens {
    std::string accessToken;
    std::string refreshToken;
};

// The stand-in's state in one SQLite file (backend.sqlite3): accounts, reusable login codes and the
// access, refresh and platform tokens with their expiry (milliseconds on the settable clock) and
// used/revoked flags. Every operation is one locked step, so two requests never use one refresh token.
class Store {
public:
    explicit Store(const std::filesystem::path& dataFolder);

    // Creates the account, or for an existing name sets its key and keeps its id and balance (so seeding
    // at every start never resets what the player earned). Returns the account id.
    std::string SeedAccount(const std::string& userName, std::int64_t secretKey, std::int64_t tokenAmount);
    // False when no account has the name.
    bool SeedCode(const std::string& code, const std::string& userName);
    bool SetDisabled(const std::string& userName, bool disabled);
    bool SetTokenAmount(const std::string& accountId, std::int64_t tokenAmount);

    std::optional<Account> AccountByName(const std::string& userName);
    std::optional<Account> AccountById(const std::string& accountId);
    std::optional<Account> AccountByCode(const std::string& code);

    SessionTokens IssueSession(const std::string& accountId, std::int64_t accessExpiresAt,
                               std::int64_t refreshExpiresAt);
    std::string IssuePlatformToken(const std::string& accountId, std::int64_t expiresAt);
    TokenCheck Check(const std::string& token, TokenKind kind, std::int64_t now);
    // Check and, when valid, mark used in the same step: a single-use token is accepted once.
    TokenCheck Consume(const std::string& token, TokenKind kind, std::int64_t now);
    // Revokes the token and the other half of its pair.
    void Revoke(const std::string& token);

private:
    std::optional<Account> AccountWhere(const char* sql, const std::string& value);
    TokenCheck CheckLocked(const std::string& token, TokenKind kind, std::int64_t now);
    void InsertToken(const std::string& token, TokenKind kind, const std::string& accountId,
                     const std::string& partner, std::int64_t expiresAt);

    std::mutex mutex;
    SqliteDatabase database;
};

}  // namespace Backend
