// Upgrade stages bought on the server for a logged-in player: the server checks and charges the price and
// answers with the new levels and values and the balances it confirms, which are applied here. It also
// keeps the server's upgrade levels that loads, saves and purchases bring, turns the server's values into
// local stages, and raises UseLocalFallback when the server has no upgrade endpoint yet.
//
// One purchase at a time. The purchase runs as a routine on the network manager; busy ends when that
// routine ends or is stopped (its host destroyed): a guard in the routine's frame clears it, so a purchase
// still waiting on slow answers and refreshes keeps later purchases out however long it takes. The 75 s
// limit only frees a purchase whose routine is no longer running and never cleared the flag. All attempts
// of one purchase carry the same Idempotency-Key, so the server charges a resend once. An answer for an
// account that is no longer the logged-in one applies nothing. Static state, main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "account/upgrades/upgrade_records.h"
#include "framework/upgrades/upgrade_type.h"

namespace Engine {
class Component;
}

namespace Virelo {

class UpgradeApi {
public:
    using Levels = UpgradeLevels;
    using Values = UpgradeValues;
    // ok, and the text for the player (none when there is nothing to show).
    using Callback = std::function<void(bool, const std::optional<std::string>&)>;

    static constexpr const char* kUpgradePath = "/api/v2/shooter/upgrade";
    static constexpr int kMaxAttempts = 3;
    static constexpr double kRetryDelaySeconds = 2.0;
    static constexpr double kBusyLimitSeconds = 75.0;

    static constexpr const char* kLoginRequiredMessage = "Login required";
    static constexpr const char* kInvalidAccountMessage = "Invalid account";
    static constexpr const char* kStillLoadingMessage =
        "Account is still loading. Please try again in a moment.";
    static constexpr const char* kInsufficientFundsMessage = "Not enough Coins.";
    static constexpr const char* kMaxUpgradeMessage = "This upgrade is already at the maximum level.";
    static constexpr const char* kUpgradeChangedMessage =
        "Your upgrades were updated. Please check them and try again.";
    static constexpr const char* kInvalidUpgradeMessage = "This upgrade can't be bought.";
    static constexpr const char* kNetworkErrorMessage = "Network error. Please check your connection.";
    static constexpr const char* kUpgradeFailedMessage = "Upgrade failed. Please try again.";

    // "damage", "fireAt", "health"; none for any other type.
    static std::optional<std::string_view> KeyOf(Upgrades::UpgradeType type);
    static bool IsBusy();
    // The host asks (the upgrades panel); the callback is dropped if the host is gone when the answer
    // comes.
    static void BuyUpgrade(Engine::Component* host, Upgrades::UpgradeType type, Callback callback);

    // A present record replaces the cache; none leaves it.
    static void SetServerLevels(const std::optional<Levels>& levels);
    static void ClearServerLevels();
    static const std::optional<Levels>& ServerLevels();
    // The record's stage for the key; -1 without a record or for another key.
    static int LevelOf(const std::optional<Levels>& levels, std::string_view key);

    // Each value picks the local stage nearest to it; health is rounded to a whole number, halves to even.
    static void ApplyServerValues(const std::optional<Values>& values);
    static void ApplyServerValue(std::string_view key, float value);
    // The levels, values and balances the answer's body holds, then OnCashChanged with the Money balance.
    static void ApplyResponse(const std::optional<UpgradeResponse>& response, std::string_view body);

    static bool UseLocalFallback();

    static void ResetStatics();
};

}  // namespace Virelo
