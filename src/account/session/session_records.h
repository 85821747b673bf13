// The JSON records of the auth session. Written compact with the keys in this order, a missing text as
// "". Read tolerantly: missing keys keep their defaults and unknown keys are ignored, but a value of the
// wrong type (or a body that is not a JSON object) makes the whole read fail; nothing throws to callers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Virelo {

struct RefreshRequest {
    std::string refreshToken;

    std::string ToJson() const;
};

struct TokenResponse {
    bool success = false;
    std::string code;
    std::string message;
    std::string accessToken;
    std::string refreshToken;
    int expiresIn = 0;
    std::string accountId;
    std::string userName;
    int tokenAmount = 0;

    std::string ToJson() const;
    static std::optional<TokenResponse> Parse(std::string_view body);
};

struct ErrorBody {
    std::string code;
    std::string message;

    std::string ToJson() const;
    static std::optional<ErrorBody> Parse(std::string_view body);
};

}  // namespace Virelo
