// The JSON records of the upgrade purchases: the server's upgrade levels and values (which the progress
// load and save bring too) and the purchase's answer, read as the session's records are (missing keys keep
// their defaults, a wrong type fails the whole read), and the purchase's body, written by hand.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Virelo {

// The stage of each upgrade; -1 where the server sent none.
struct UpgradeLevels {
    int damage = -1;
    int fireAt = -1;
    int health = -1;

    static std::optional<UpgradeLevels> Read(const nlohmann::json& object);
};

// The value of each upgrade; none where the server sent none, so a missing value changes no stage.
struct UpgradeValues {
    std::optional<float> damage;
    std::optional<float> fireAt;
    std::optional<float> health;

    static std::optional<UpgradeValues> Read(const nlohmann::json& object);
};

struct UpgradeResponse {
    bool success = false;
    std::string code;
    std::string message;
    std::string type;
    int level = 0;
    float value = 0.0f;
    int price = 0;
    std::optional<UpgradeLevels> upgradeLevels;
    std::optional<UpgradeValues> upgradeValues;
    int purchasedCash = 0;
    int earnedCash = 0;
    int required = 0;

    // None for an empty body or one that does not read.
    static std::optional<UpgradeResponse> Parse(std::string_view body);
};

// {"type":KEY[,"fromLevel":N],"accountId":SEALED}: only the account id enciphered, the level (sent only
// when 0 or more) an unquoted number. None when the account id cannot be enciphered.
std::optional<std::string> UpgradeRequestBody(std::string_view key, int fromLevel,
                                              std::string_view accountId);

}  // namespace Virelo
