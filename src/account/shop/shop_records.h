// The token shop's answers as the client reads them, and its request bodies. A body that is not a JSON
// object, or whose read fields have the wrong type, is not read at all. A balance is taken only when the
// server sent it as a whole number within int's range: a missing, null or non-integer balance is absent
// (none), never 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Virelo {

struct ShopPurchaseResponse {
    bool success = false;
    std::optional<std::string> message;
    std::optional<int> remainingTokenAmount;
    std::optional<int> newCashBalance;

    static std::optional<ShopPurchaseResponse> Parse(std::string_view body);
};

struct ShopRedeemResponse {
    std::optional<std::string> message;
    std::string status;
    int mirtClaimed = 0;
    std::optional<int> tokenAfterClaim;
    std::optional<int> cashBalanceAfterClaim;
    bool onCooldown = false;
    bool pendingReview = false;

    static std::optional<ShopRedeemResponse> Parse(std::string_view body);
};

struct ShopTransferResponse {
    bool success = false;
    std::optional<std::string> message;
    std::string status;
    std::optional<int> earnedBalanceAfterTransfer;
    std::optional<int> purchasedBalanceAfterTransfer;

    static std::optional<ShopTransferResponse> Parse(std::string_view body);
};

// {"k1":"SEALED1",...}: each value enciphered on its own, in the order given; then, with a version, a
// last "catalogVersion" key enciphered the same way. None when any field cannot be enciphered.
std::optional<std::string> SealedShopBody(const std::vector<std::pair<std::string_view, std::string>>& fields,
                                          const std::optional<std::string>& catalogVersion = std::nullopt);

}  // namespace Virelo
