#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Backend {

// The stand-in's token-shop policy, all in one place: the products with their starting prices in tokens
// and the Money each credits, the redeem limits, rate, review threshold, cooldown and unlock level.
class ShopRules {
public:
    struct Product {
        std::string_view key;    // the game's product key, as the catalog and the purchase name it
        std::int64_t price = 0;  // tokens
        std::int64_t money = 0;  // Money credited to the progress record
    };

    static constexpr std::int64_t kMinRedeem = 1000;  // reward points per redeem, inclusive
    static constexpr std::int64_t kMaxRedeem = 5000;
    static constexpr std::int64_t kReviewAbove = 4000;  // a larger redeem waits for review, unpaid
    static constexpr std::int64_t kUnlockLevel = 20;    // the server's current level needed to redeem
    static constexpr std::int64_t kRedeemCooldownMs = 24LL * 60 * 60 * 1000;  // one redeem a day
    static constexpr std::int64_t kTokensPerUsd = 100;  // the redeem answer's `usdValue`
    static constexpr std::int64_t kFirstCatalogVersion = 1;

    // The products in catalog order, with their starting prices.
    static const std::vector<Product>& Products();
    static std::optional<Product> ProductOf(std::string_view key);
    // Tokens paid for a redeem: 0.72 per reward point, rounded to the nearest (no amount lands on a half).
    static std::int64_t TokensFor(std::int64_t rewardPoints);
};

}  // namespace Backend
