// The stand-in's token-shop calls as the game makes them: the catalog, and purchases, redeems and
// transfers with their enciphered bodies and Idempotency-Keys.
#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "backend/stand_in_progress_test.h"

namespace Backend {

class StandInShopTest : public StandInProgressTest {
protected:
    static constexpr const char* kCatalogPath = "/api/v2/shooter/getUsdMirtToken";
    static constexpr const char* kPurchasePath = "/api/v2/shooter/purchaseToken";
    static constexpr const char* kClaimPath = "/api/v2/shooter/claimMirtTokens";
    static constexpr const char* kTransferPath = "/api/v2/shooter/transferEarnedToPurchased";

    // A distinct Idempotency-Key per number.
    static std::string Key(int n) {
        char text[40];
        std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
        return text;
    }

    HttpsAnswer ShopPost(const std::string& path,
                         const std::vector<std::pair<std::string, std::string>>& fields,
                         const std::string& idempotencyKey, const std::string& token) {
        auto headers = HttpsCall::ApiHeadersWithBearer(token);
        if (!idempotencyKey.empty()) headers.push_back("Idempotency-Key: " + idempotencyKey);
        return client.Post(Url(path), SealedBody(fields), headers);
    }

    std::vector<std::pair<std::string, std::string>> PurchaseFields(
        const std::string& product, int price, std::optional<std::string> version) const {
        std::vector<std::pair<std::string, std::string>> fields = {
            {"accountId", accountId}, {"productKey", product}, {"mirtPrice", std::to_string(price)}};
        if (version) fields.emplace_back("catalogVersion", *version);
        return fields;
    }

    HttpsAnswer Buy(const std::string& product, int price, const std::string& idempotencyKey,
                    std::optional<std::string> version = std::nullopt) {
        return ShopPost(kPurchasePath, PurchaseFields(product, price, std::move(version)), idempotencyKey,
                        access);
    }

    HttpsAnswer Claim(int cash, const std::string& idempotencyKey) {
        return ShopPost(kClaimPath, {{"accountId", accountId}, {"claimCash", std::to_string(cash)}},
                        idempotencyKey, access);
    }

    HttpsAnswer Transfer(int amount, const std::string& idempotencyKey) {
        return ShopPost(kTransferPath, {{"accountId", accountId}, {"amount", std::to_string(amount)}},
                        idempotencyKey, access);
    }

    // A second account (`otherId`, 1000 tokens), logged in; its access token.
    std::string LoginOther() {
        otherId = server.SeedAccount("other", 5, 1000);
        const HttpsAnswer login = PostApi(kLoginPath, KeyLoginBody("other", "5"));
        return Json(login).value("accessToken", std::string());
    }

    // The seeded player with reward points, Money and the server's current level.
    void SeedBalances(std::int64_t rewardPoints, std::int64_t money, std::int64_t currentLevel) {
        SeedRecord([&](ProgressRecord& record) {
            record.earnedCash = rewardPoints;
            record.purchasedCash = money;
            record.currentLevel = currentLevel;
        });
    }

    // Moves the server's clock on and logs in again, the old access token having expired.
    void Later(std::chrono::hours step) {
        server.Advance(step);
        access = LoginPlayer()["accessToken"].get<std::string>();
    }

    std::string otherId;
};

}  // namespace Backend
