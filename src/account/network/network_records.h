// The JSON records of the login client: the three login payloads, the platform-token swap, and the
// legacy login's and the points fetch's answers. Written compact with the keys in this order; read as the
// session's records are (missing keys keep their defaults, a wrong type fails the whole read).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Virelo {

// The session key login: the key goes as decimal text, twice.
struct AuthKeyLoginPayload {
    std::string userName;
    std::string androidKey;
    std::string password;
    std::string game;

    std::string ToJson() const;
};

struct AuthPlatformLoginPayload {
    std::string platformToken;
    std::string game;

    std::string ToJson() const;
};

// The legacy key login: the key goes as a JSON number.
struct LoginPayload {
    std::string userName;
    int androidKey = 0;
    std::string game;

    std::string ToJson() const;
};

struct CodeLoginPayload {
    std::string code;
    std::string game;

    std::string ToJson() const;
};

struct UserData {
    std::string accountId;
    std::string userName;
    // An integer written as text; TokenCount() reads it.
    std::string tokenAmount;

    // The balance, 0 when tokenAmount is not an integer.
    int TokenCount() const;
};

// The legacy login's answer.
struct ResponseData {
    bool status = false;
    std::string message;
    std::optional<UserData> data;

    static std::optional<ResponseData> Parse(std::string_view body);
};

struct TokenData {
    int tokenAmount = 0;
};

// The points fetch's answer.
struct PointsResponse {
    bool status = false;
    std::string message;
    std::optional<TokenData> data;

    static std::optional<PointsResponse> Parse(std::string_view body);
};

}  // namespace Virelo
