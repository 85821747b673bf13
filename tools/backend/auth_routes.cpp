/*
 * Serves login, refresh and logout. Login takes either a platform token or a user name with a
 * secret key, and refresh takes a refresh token; all three ways end in NewSession, which issues a
 * new token pair. Tokens are checked and revoked by the store in the shared backend state, and
 * each handler returns an Answer for failures as well as success.
 */
#include "backend/auth_routes.h"

#include "backend/api_checks.h"
#include "backend/secret_key.h"

namespace Backend {
namespace {

constexpr const char* kGameName = "Kestrun";
// 30 days is 2,592,000,000 ms, more than a 32-bit int can hold, so the product is computed in 64
// bits from its first factor.
constexpr std::int64_t kRefreshLifetimeMs = 30LL * 24 * 3600 * 1000;

Answer BadBody(const std::string& what) {
    return Answer::Error(400, "BAD_REQUEST", what);
}

// A refused token, by why it was refused.
Answer TokenRefusal(TokenState state, const char* what) {
    const std::string name = what;
    switch (state) {
        case TokenState::AlreadyUsed:
            return Answer::Error(401, "TOKEN_ALREADY_USED", "The " + name + " was used before");
        case TokenState::Revoked:
            return Answer::Error(401, "TOKEN_REVOKED", "The " + name + " was revoked");
        case TokenState::Expired:
            return Answer::Error(401, "TOKEN_EXPIRED", "The " + name + " has expired");
        case TokenState::Valid:
        // Callers pass Valid only by mistake; like Unknown it falls through to the general
        // refusal.
        case TokenState::Unknown:
            break;
    }
    return Answer::Error(401, "TOKEN_INVALID", "The " + name + " is not known");
}

Answer Disabled() {
    return Answer::Error(403, "ACCOUNT_DISABLED", "This account has been disabled");
}

// A new access and refresh token for the account, as a TokenResponse.
Answer NewSession(BackendState& state, const Account& account) {
    const int expiresIn = state.settings.ExpiresIn();
    // A lifetime of zero or less would make tokens that are dead on arrival; the client reads it as the
    // default lifetime, so the server keeps the same one.
    const std::int64_t lifetimeMs = (expiresIn > 0 ? expiresIn : ServerSettings::kDefaultExpiresIn) * 1000LL;
    // Read once, so both expiry times count from the same moment.
    const std::int64_t now = state.clock.NowMilliseconds();
    const SessionTokens tokens =
        state.store.IssueSession(account.id, now + lifetimeMs, now + kRefreshLifetimeMs);
    Answer answer;
    answer.body["success"] = true;
    answer.body["accessToken"] = tokens.accessToken;
    answer.body["refreshToken"] = tokens.refreshToken;
    // Sends the setting as configured, even when it is zero or negative and the tokens got the
    // default lifetime.
    answer.body["expiresIn"] = expiresIn;
    answer.body["accountId"] = account.id;
    answer.body["userName"] = account.userName;
    answer.body["tokenAmount"] = account.tokenAmount;
    return answer;
}

Answer PlatformLogin(BackendState& state, const std::string& platformToken) {
    // The account is looked up from the token's own record, so the client does not name it.
    const TokenCheck check =
        state.store.Consume(platformToken, TokenKind::Platform, state.clock.NowMilliseconds());
    if (check.state != TokenState::Valid) return TokenRefusal(check.state, "platform token");
    const auto account = state.store.AccountById(check.accountId);
    // A valid token whose account is gone gets the same answer as an unknown token.
    if (!account) return TokenRefusal(TokenState::Unknown, "platform token");
    if (account->disabled) return Disabled();
    return NewSession(state, *account);
}

Answer KeyLogin(BackendState& state, const nlohmann::json& body) {
    const auto userName = JsonBody::Text(body, "userName");
    const auto androidKey = JsonBody::Text(body, "androidKey");
    const auto password = JsonBody::Text(body, "password");
    if (!userName || !androidKey || !password) {
        return BadBody("userName, androidKey and password must be texts");
    }
    const auto account = state.store.AccountByName(*userName);
    const auto key = SecretKey::Parse(*androidKey);
    // The order guards the dereferences: `account` and `key` are known to be set before they are
    // read. The key is compared in parsed form, while `password` must repeat the text of
    // `androidKey` exactly.
    if (!account || !key || *key != account->secretKey || *password != *androidKey) {
        // The status stays at the default 200, so the client has to look at `success`. A wrong
        // name, a malformed key and a wrong key share one reply, which does not tell which of them
        // failed.
        Answer refusal;
        refusal.body["success"] = false;
        refusal.body["code"] = "INVALID_CREDENTIALS";
        refusal.body["message"] = "Invalid user name or secret key";
        return refusal;
    }
    // Comes after the credentials, so only a caller with the right key learns that the account is
    // disabled.
    if (account->disabled) return Disabled();
    return NewSession(state, *account);
}

Answer Login(BackendState& state, const httplib::Request& request) {
    const auto body = JsonBody::Object(request.body);
    if (!body) return BadBody("The body must be a JSON object");
    // An empty optional is unequal to any value, so a missing or non-text `game` is refused here
    // too.
    if (JsonBody::Text(*body, "game") != kGameName) return BadBody("game must be \"Kestrun\"");
    // The presence of the member picks the way to log in. A platformToken of the wrong type is
    // therefore an error and does not fall back to the key login.
    if (body->contains("platformToken")) {
        const auto platformToken = JsonBody::Text(*body, "platformToken");
        if (!platformToken) return BadBody("platformToken must be a text");
        return PlatformLogin(state, *platformToken);
    }
    return KeyLogin(state, *body);
}

Answer Refresh(BackendState& state, const httplib::Request& request) {
    const auto body = JsonBody::Object(request.body);
    // A body that is not an object and a missing or non-text member both end as an empty optional
    // and share one refusal.
    const auto refreshToken = body ? JsonBody::Text(*body, "refreshToken") : std::nullopt;
    if (!refreshToken) return BadBody("refreshToken must be a text");
    const TokenCheck check =
        state.store.Consume(*refreshToken, TokenKind::Refresh, state.clock.NowMilliseconds());
    if (check.state != TokenState::Valid) return TokenRefusal(check.state, "refresh token");
    const auto account = state.store.AccountById(check.accountId);
    if (!account) return TokenRefusal(TokenState::Unknown, "refresh token");
    // Checked again on each refresh, so an account disabled after its login gets no further tokens
    // this way.
    if (account->disabled) return Disabled();
    return NewSession(state, *account);
}

Answer Logout(BackendState& state, const httplib::Request& request) {
    const auto body = JsonBody::Object(request.body);
    if (!body) return BadBody("The body must be a JSON object");
    const auto refreshToken = JsonBody::Text(*body, "refreshToken");
    // Both tokens are optional and the result of revoking is not looked at, so a logout with any
    // JSON object succeeds, even without tokens.
    if (refreshToken && !refreshToken->empty()) state.store.Revoke(*refreshToken);
    const std::string accessToken = ApiChecks::BearerToken(request);
    if (!accessToken.empty()) state.store.Revoke(accessToken);
    Answer answer;
    answer.body["success"] = true;
    answer.body["message"] = "Logged out";
    return answer;
}

}  // namespace

// The handlers keep a reference to `state`, so it must outlive every call made through the table.
void AuthRoutes::Register(RouteTable& table, BackendState& state) {
    table.Add("POST", "/api/v2/shooter/auth/login",
              [&state](const httplib::Request& r) { return Login(state, r); });
    table.Add("POST", "/api/v2/shooter/auth/refresh",
              [&state](const httplib::Request& r) { return Refresh(state, r); });
    table.Add("POST", "/api/v2/shooter/auth/logout",
              [&state](const httplib::Request& r) { return Logout(state, r); });
}

}  // namespace Backend
