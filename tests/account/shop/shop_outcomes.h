// The token shop's outcome events as a list of words a test compares: "bought", "failed:<text>",
// "redeemed:<tokens>", "pending:<points>", "transferred:<points>,<money>".
#pragma once

#include <string>
#include <vector>

#include "account/shop/token_shop_manager.h"
#include "engine/event/event.h"

namespace AccountTest {

class ShopOutcomes {
public:
    // From now on (a fixture's SetUp, once the shop's statics have been reset).
    void Follow() {
        using Virelo::TokenShopManager;
        Record(TokenShopManager::OnPurchaseSuccess(),
               [](Virelo::ProductKeyType) { return std::string("bought"); });
        Record(TokenShopManager::OnPurchaseFailed(),
               [](Virelo::ProductKeyType, const std::string& text) { return "failed:" + text; });
        Record(TokenShopManager::OnRedeemSuccess(),
               [](int tokens) { return "redeemed:" + std::to_string(tokens); });
        Record(TokenShopManager::OnRedeemPending(),
               [](int points) { return "pending:" + std::to_string(points); });
        Record(TokenShopManager::OnRedeemFailed(), [](const std::string& text) { return "failed:" + text; });
        Record(TokenShopManager::OnTransferSuccess(), [](int points, int money) {
            return "transferred:" + std::to_string(points) + "," + std::to_string(money);
        });
        Record(TokenShopManager::OnTransferFailed(),
               [](const std::string& text) { return "failed:" + text; });
    }

    std::vector<std::string> list;

private:
    template <typename Event, typename Word>
    void Record(Event& event, Word word) {
        subscriptions_.push_back(
            event.Subscribe([this, word](auto&&... args) { list.push_back(word(args...)); }));
    }

    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace AccountTest
