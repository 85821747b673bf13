#pragma once

#include <httplib.h>

#include <optional>
#include <string>

#include "backend/answer.h"
#include "backend/backend_state.h"

namespace Backend {

// The checks every /api call makes before its own work: the common headers, the client version and,
// for calls that need it, the bearer token.
class ApiChecks {
public:
    // "X-Device-Id" must be 32 hexadecimal digits and "X-Client-Version" present (400 with a code); a
    // version older than the minimum gets 426 "UPDATE_REQUIRED". None when the request passes.
    static std::optional<Answer> Headers(const httplib::Request& request, const ServerSettings& settings);

    // The bearer must be a valid access token of `accountId`: 401 "TOKEN_INVALID" (missing or unknown),
    // "TOKEN_REVOKED", "TOKEN_EXPIRED", or 403 "ACCOUNT_MISMATCH". None when it is.
    static std::optional<Answer> Bearer(const httplib::Request& request, BackendState& state,
                                        const std::string& accountId);
    // The same token check without an account to match: the token's account goes to `owner`.
    static std::optional<Answer> Session(const httplib::Request& request, BackendState& state,
                                         std::string& owner);
    // The account match alone, for a call that checked the session before it read the account id.
    static std::optional<Answer> SameAccount(const std::string& owner, const std::string& accountId);

    // The token after "Bearer ", empty when the header is missing or of another scheme.
    static std::string BearerToken(const httplib::Request& request);
};

}  // namespace Backend
