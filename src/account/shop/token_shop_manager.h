// The token shop: the catalog of token prices, products bought with the account's tokens (the network
// manager's points), reward points redeemed for tokens or moved into Money, and the per-device record of
// which accounts unlocked redeem.
//
// Static state, main thread only. Every routine runs on the host component the store page hands to Init;
// outcomes arrive only through the events. Every purchase, redeem and transfer posts an enciphered body
// with one Idempotency-Key across all its attempts, so a resend after a lost answer is charged once. An
// answer that lands after its account stopped being the current one applies nothing. Bodies are logged
// only through LogSafe.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/event/event.h"
#include "engine/platform/http_request.h"
#include "monetization/products/product_data.h"
#include "monetization/products/product_key_type.h"

namespace Engine {
class Component;
}

namespace Virelo {

class TokenShopManager {
public:
    static constexpr const char* kCatalogPath = "/api/v2/shooter/getUsdMirtToken";
    static constexpr const char* kPurchasePath = "/api/v2/shooter/purchaseToken";
    static constexpr const char* kRedeemPath = "/api/v2/shooter/claimMirtTokens";
    static constexpr const char* kTransferPath = "/api/v2/shooter/transferEarnedToPurchased";
    static constexpr double kCatalogTimeoutSeconds = 60.0;
    static constexpr double kPostTimeoutSeconds = 30.0;
    static constexpr int kMaxAttempts = 3;
    static constexpr double kRetryDelaySeconds = 2.0;
    static constexpr float kSaveDelaySeconds = 0.5f;

    static constexpr int kMinRedeem = 1000;
    static constexpr int kMaxRedeem = 5000;
    static constexpr int kUnlockLevel = 20;
    static constexpr float kTokensPerRewardPoint = 0.72f;
    static constexpr const char* kUnlockSaveKey = "redeem_unlock_save";

    static constexpr const char* kLoginReason = "Login to unlock the shop";
    static constexpr const char* kLoginRequired = "Login required";
    static constexpr const char* kNotInitialized = "Shop not initialized";
    static constexpr const char* kInvalidAccount = "Invalid account ID";
    static constexpr const char* kStillLoading = "Account is still loading. Please try again in a moment.";
    static constexpr const char* kPriceChanged =
        "The price has changed. Please check the new price and try again.";
    static constexpr const char* kRedeemLocked = "Redeem feature locked. Complete Level 20 to unlock.";

    struct ApiResult {
        Engine::HttpOutcome result = Engine::HttpOutcome::Pending;
        std::int64_t responseCode = 0;
        std::string error;
        std::optional<std::string> text;
    };
    using ApiCallback = std::function<void(const ApiResult&)>;

    // Starts a catalog load on the host unless the shop is loaded or loading.
    static void Init(Engine::Component* host);
    // A new catalog load for the caller to start on the host; ends at once while a load runs.
    static Engine::Routine RefreshCatalog();
    static bool IsInitialized();
    static bool IsLoading();
    static const std::optional<std::string>& CatalogVersion();
    // Takes the prices and the version from a catalog answer's body, read strictly as JSON or, when that
    // finds no price, by the lenient fallback.
    static void ApplyCatalogBody(const std::string& body);

    static const ProductData* GetProduct(ProductKeyType key);
    // 0 when the product has no price.
    static int GetPrice(ProductKeyType key);
    // "{0} MIRT", or "N/A" for no price.
    static std::string PriceText(ProductKeyType key);
    static void SetPrice(ProductKeyType key, int price);
    // The Money a product grants.
    static int PackCash(ProductKeyType key);

    static void Purchase(ProductKeyType key, const std::string& accountId);
    static bool CheckAccount(const std::string& accountId, std::string& message);

    static void RequestRedeem(const std::string& accountId, int cash);
    static void RequestTransfer(const std::string& accountId, int amount);
    static int EstimateTokens(int cash);
    static int MinRedeemAmount() { return kMinRedeem; }
    static bool CanRedeem(int amount);
    static bool IsRedeemUnlocked();
    static bool HasRedeemUnlock();
    static void UnlockRedeem();
    static void MigrateLegacyRedeemUnlock();
    // Base64 of the first 18 bytes of SHA-256(prefix + account id); none unless logged in as an account.
    static std::optional<std::string> RedeemUnlockMarker();
    static std::string RedeemLimitText();
    static int CurrentLevelNumber();

    static bool IsPriceChanged(const ApiResult& result);
    static std::optional<std::string> ReadServerMessage(const ApiResult& result);
    static std::string ErrorText(const ApiResult& result);
    static bool HasKey(std::string_view body, std::string_view key);
    // The first run of decimal digits; "0" without one.
    static std::string ExtractDigits(std::string_view text);
    // The version after the quoted "catalogVersion" key in the raw body.
    static std::optional<std::string> FindCatalogVersion(std::string_view body);
    // The message tells of a claim or transfer that went through: a word beginning with "success" or
    // one of `words`, not negated by a "not", "no" or "...n't" just before it.
    static bool MessageTellsSuccess(std::string_view message, std::initializer_list<std::string_view> words);

    // Every attempt of one request under one Idempotency-Key, then the callback with the final result.
    static Engine::Routine PostWithRetryRoutine(std::string url, std::string json, ApiCallback callback);

    static Engine::Event<>& OnShopInitialized();
    static Engine::Event<ProductKeyType>& OnPurchaseSuccess();
    static Engine::Event<ProductKeyType, const std::string&>& OnPurchaseFailed();
    static Engine::Event<int>& OnRedeemSuccess();
    static Engine::Event<const std::string&>& OnRedeemFailed();
    static Engine::Event<int>& OnRedeemPending();
    static Engine::Event<int, int>& OnTransferSuccess();
    static Engine::Event<const std::string&>& OnTransferFailed();

    // Prices, version, host and flags cleared, every event emptied; runs at the earliest start-up stage.
    static void ResetStatics();

private:
    static Engine::Routine InitRoutine();
    static Engine::Routine LoadCatalogRoutine();
    static bool ReadCatalog(const std::string& body);
    static void ParseCatalogFallback(const std::string& body);
    static Engine::Routine PurchaseRoutine(ProductKeyType key, std::string accountId);
    static Engine::Routine RedeemRoutine(std::string accountId, int cash);
    static Engine::Routine TransferRoutine(std::string accountId, int amount);
    static Engine::Component* Host();
};

}  // namespace Virelo
