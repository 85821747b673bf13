// The JSON records of the progress calls: the load's answer (the player's last level, last upgrade values
// and balances), the save's answer (the server-confirmed balances and upgrades) and the error body of a
// refusal. Read as the session's records are: missing or null keys keep their defaults, unknown keys are
// ignored, a value of the wrong type fails the whole read. The upgrade levels and values are kept as the
// objects the server sent, for the upgrades to read.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Virelo {

// The server's record of the last level played (not the level design record).
struct ServerLevelData {
    int levelNo = 0;
    int reward = 0;
    std::string status;
    int gameplayed = 0;
    bool levelCompleted = false;
    std::string createdAt;
    std::string id;
};

struct UpgradeStat {
    int price = 0;
    float value = 0.0f;
};

struct UpgradeData {
    std::optional<UpgradeStat> damage;
    std::optional<UpgradeStat> fireAt;
    std::optional<UpgradeStat> health;
};

struct LoadGameData {
    std::string accountId;
    std::optional<ServerLevelData> latestLevel;
    std::optional<UpgradeData> latestUpgrade;
    // The legacy cash figure: only tested for zero.
    int cash = 0;
    int purchasedCash = 0;
    int earnedCash = 0;
    // Null when not sent.
    nlohmann::json upgradeLevels;
    nlohmann::json upgradeValues;
};

struct LoadGameDataResponse {
    bool status = false;
    std::string message;
    std::optional<LoadGameData> data;

    static std::optional<LoadGameDataResponse> Parse(std::string_view body);
};

// The fields of the save's answer the client uses.
struct ShooterData {
    int currentLevel = 0;
    int purchasedCash = 0;
    int earnedCash = 0;
    int rpCredited = 0;
    int lossPenalty = 0;
    bool winAccepted = false;
    nlohmann::json upgradeLevels;
    nlohmann::json upgradeValues;
};

struct ShooterProgressResponse {
    bool status = false;
    std::string message;
    std::optional<ShooterData> data;

    static std::optional<ShooterProgressResponse> Parse(std::string_view body);
};

// The body of a refused save; one that does not parse reads as an empty record.
struct SaveRefusal {
    std::string message;
    std::string code;
    std::string reason;
    int currentLevel = 0;

    static SaveRefusal Parse(std::string_view body);
};

}  // namespace Virelo
