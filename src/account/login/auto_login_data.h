// The last login, kept so that the game can log in again at start. The secret key and the login code are
// credentials: they live in the platform's credential store, never in the preferences.
#pragma once

#include <cstdint>
#include <string>

namespace Virelo {

struct AutoLoginData {
    std::string username;
    // As the player typed it, trimmed; it parses as an int.
    std::string secretKey;
    std::string accountId;
    // Empty for a key login.
    std::string loginCode;
    // UTC, in 100-nanosecond ticks since 0001-01-01, when written or refreshed by a login.
    int64_t loginTimestamp = 0;

    bool HasLoginCode() const { return !loginCode.empty(); }
};

}  // namespace Virelo
