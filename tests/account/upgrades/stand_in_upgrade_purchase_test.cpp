// Upgrade purchases against the stand-in backend: a stage bought and charged, a refusal whose balances
// still apply, and a purchase whose first attempt failed, resent with its key and charged once, whose key
// replays the stored answer without a second charge.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/stand_in_account_test.h"
#include "account/upgrades/upgrade_api.h"
#include "engine/core/component.h"
#include "framework/currency/currency_controller.h"

namespace AccountTest {

// An empty component: the tests need only something on a game object that can be handed to
// BuyUpgrade as the purchase's host.
class PurchaseHost : public Engine::Component {
    ENGINE_COMPONENT(PurchaseHost, "AccountTest.PurchaseHost")
};

namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::UpgradeApi;
using Virelo::Upgrades::UpgradeType;

class StandInUpgradeTest : public StandInAccountTest {
protected:
    // Buys and waits for the callback; false when it never came.
    bool Buy(UpgradeType type) {
        // Cleared for each purchase, because a test may buy twice. Left true from the first one,
        // it would end the wait at once and the checks would read the earlier answer.
        done = false;
        UpgradeApi::BuyUpgrade(host, type, [this](bool ok, const std::optional<std::string>& text) {
            done = true;
            bought = ok;
            message = text;
        });
        return PumpUntil([this] { return done; });
    }
    static int Money() { return CurrencyController::GetAmount(CurrencyType::Money); }

    PurchaseHost* host = Engine::GameObject::Create("Panel")->AddComponent<PurchaseHost>();
    bool done = false;
    bool bought = false;
    std::optional<std::string> message;
};

TEST_F(StandInUpgradeTest, AStageIsBoughtAndChargedOnTheServer) {
    Backend::ProgressRecord record;
    record.purchasedCash = 100;
    LogIn(record);

    // This proves only that the callback came; whether the stage was bought is in bought.
    ASSERT_TRUE(Buy(UpgradeType::Damage));
    EXPECT_TRUE(bought) << message.value_or("");
    const auto stored = server->Progress(playerId);
    EXPECT_EQ(stored->damageLevel, 1);
    EXPECT_EQ(stored->purchasedCash, 50);
    EXPECT_EQ(Money(), 50);
    ASSERT_TRUE(UpgradeApi::ServerLevels().has_value());
    EXPECT_EQ(UpgradeApi::ServerLevels()->damage, 1);

    // Bought again for the sake of its request: it has to start from the stage the first answer
    // brought, and carry a key of its own, since it is a new purchase and not a resend.
    ASSERT_TRUE(Buy(UpgradeType::Damage));
    const auto sent = server->RequestsTo(UpgradeApi::kUpgradePath);
    ASSERT_EQ(sent.size(), 2u);
    // The comma belongs to the search text, so that a level such as 10 cannot pass for 1.
    EXPECT_NE(sent[1].body.find(R"("fromLevel":1,)"), std::string::npos) << sent[1].body;
    EXPECT_NE(sent[0].Header("Idempotency-Key"), sent[1].Header("Idempotency-Key"));
}

TEST_F(StandInUpgradeTest, ARefusalForLackOfMoneyStillAppliesTheServersBalances) {
    Backend::ProgressRecord record;
    record.purchasedCash = 10;
    LogIn(record);

    ASSERT_TRUE(Buy(UpgradeType::FireRate));
    EXPECT_FALSE(bought);
    EXPECT_EQ(message, UpgradeApi::kInsufficientFundsMessage);
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(server->Progress(playerId)->fireAtLevel, 0);
}

TEST_F(StandInUpgradeTest, AResentPurchaseIsChargedOnceAndItsKeyReplaysTheAnswer) {
    Backend::ProgressRecord record;
    record.purchasedCash = 200;
    LogIn(record);
    // Nth(1) fails only the first post, so the resend reaches the server's own handling.
    server->AddRule(Backend::ScriptRule::Reply("POST", UpgradeApi::kUpgradePath, 502, "").Nth(1));

    ASSERT_TRUE(Buy(UpgradeType::Damage));
    EXPECT_TRUE(bought) << message.value_or("");
    const auto sent = server->RequestsTo(UpgradeApi::kUpgradePath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Header("Idempotency-Key"), sent[1].Header("Idempotency-Key"));
    // Two requests, one charge: 200 - 50 = 150.
    EXPECT_EQ(server->Progress(playerId)->purchasedCash, 150);

    // Posted directly, not through UpgradeApi, so the server meets a finished purchase's body and
    // key once more. It answers 200, and neither the cash nor the stage moves.
    const auto replay = Post(UpgradeApi::kUpgradePath, sent[1].body, sent[1].Header("Idempotency-Key"));
    EXPECT_EQ(replay->Status(), 200) << replay->ResponseBody();
    EXPECT_EQ(server->Progress(playerId)->purchasedCash, 150) << "a replay charged again";
    EXPECT_EQ(server->Progress(playerId)->damageLevel, 1);
}

}  // namespace
}  // namespace AccountTest
