#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Backend {

// The command line's seeds: "NAME:KEY[:TOKENS]" for an account (KEY a 32-bit integer, TOKENS a balance
// of 0 or more, 0 when left out) and "CODE:NAME" for a login code (split at the last colon).
struct AccountSeed {
    std::string userName;
    std::int64_t secretKey = 0;
    std::int64_t tokenAmount = 0;

    static std::optional<AccountSeed> Parse(const std::string& text);
};

struct CodeSeed {
    std::string code;
    std::string userName;

    static std::optional<CodeSeed> Parse(const std::string& text);
};

}  // namespace Backend
