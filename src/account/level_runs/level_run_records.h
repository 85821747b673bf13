// The JSON records of startLevel: the request, every value enciphered field by field, and its answer,
// read as the session's records are (missing keys keep their defaults, a wrong type fails the whole read).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Virelo {

struct StartLevelRequest {
    std::string accountId;
    std::string gameId;
    int levelNo = 0;

    // Compact, keys in this order; none when a field cannot be enciphered.
    std::optional<std::string> ToEncryptedJson() const;
};

struct StartLevelData {
    std::string runId;
    int levelNo = 0;
    int acceptedLevel = 0;
    std::string startedAt;
    int minWinSeconds = 0;
    int validForSeconds = 0;
    // Reward points charged for earlier runs that were never reported.
    int expiredRunPenalty = 0;
};

struct StartLevelResponse {
    bool status = false;
    std::string message;
    std::string code;
    int currentLevel = 0;
    std::optional<StartLevelData> data;

    static std::optional<StartLevelResponse> Parse(std::string_view body);
};

}  // namespace Virelo
