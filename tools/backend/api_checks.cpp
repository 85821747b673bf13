/*
 * Checks the headers, client version and access token of a request before a route does its work.
 * Each check returns an empty optional to let the request pass, or the finished refusal for the
 * caller to send. Bearer joins the session check and the account match, which can also be called
 * apart.
 */
#include "backend/api_checks.h"

#include "backend/client_version.h"
#include "backend/random_text.h"

namespace Backend {
namespace {

constexpr std::size_t kDeviceIdDigits = 32;

}  // namespace

std::optional<Answer> ApiChecks::Headers(const httplib::Request& request, const ServerSettings& settings) {
    // A missing header reads as empty text, so it gets the same refusal as a malformed one.
    if (!RandomText::IsHex(request.get_header_value("X-Device-Id"), kDeviceIdDigits)) {
        return Answer::Error(400, "INVALID_DEVICE_ID", "X-Device-Id must be 32 hexadecimal digits");
    }
    const std::string version = request.get_header_value("X-Client-Version");
    if (version.empty()) return Answer::Error(400, "MISSING_CLIENT_VERSION", "X-Client-Version is missing");
    const std::string minimum = settings.MinClientVersion();
    // An empty minimum switches the version check off, though the header itself is still required.
    if (!minimum.empty() && ClientVersion::IsOlder(version, minimum)) {
        return Answer::Error(
            426, "UPDATE_REQUIRED",
            "This client version is no longer supported: " + minimum + " or newer is needed");
    }
    return std::nullopt;
}

std::string ApiChecks::BearerToken(const httplib::Request& request) {
    static const std::string scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // The match is exact, including case and the space. A header shorter than the scheme compares
    // unequal, so substr is reached only when the full prefix is there.
    if (header.compare(0, scheme.size(), scheme) != 0) return {};
    return header.substr(scheme.size());
}

std::optional<Answer> ApiChecks::Session(const httplib::Request& request, BackendState& state,
                                         std::string& owner) {
    // A missing token goes to the store as empty text.
    const TokenCheck check =
        state.store.Check(BearerToken(request), TokenKind::Access, state.clock.NowMilliseconds());
    switch (check.state) {
        case TokenState::Valid:
            break;
        case TokenState::Expired:
            return Answer::Error(401, "TOKEN_EXPIRED", "The access token has expired");
        case TokenState::Revoked:
            return Answer::Error(401, "TOKEN_REVOKED", "The access token was revoked");
        case TokenState::Unknown:
        // A used token is answered like an unknown one here.
        case TokenState::AlreadyUsed:
            return Answer::Error(401, "TOKEN_INVALID", "No valid access token");
    }
    // Written only on success; after a refusal the caller's string is unchanged.
    owner = check.accountId;
    return std::nullopt;
}

std::optional<Answer> ApiChecks::SameAccount(const std::string& owner, const std::string& accountId) {
    if (owner != accountId) {
        return Answer::Error(403, "ACCOUNT_MISMATCH", "The access token belongs to another account");
    }
    return std::nullopt;
}

std::optional<Answer> ApiChecks::Bearer(const httplib::Request& request, BackendState& state,
                                        const std::string& accountId) {
    std::string owner;
    // The session comes first, so a request without a valid token gets 401 and never the 403 of
    // the account match.
    if (auto refusal = Session(request, state, owner)) return refusal;
    return SameAccount(owner, accountId);
}

}  // namespace Backend
