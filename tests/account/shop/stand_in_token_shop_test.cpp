// The token shop against the stand-in backend: the catalog read, a purchase whose first answer is lost,
// resent with its key and charged once, a refusal for a changed price that reloads the catalog, a redeem
// and a transfer, with the balances here and on the server agreeing afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/shop/shop_outcomes.h"
#include "account/shop/token_shop_manager.h"
#include "account/stand_in_account_test.h"
#include "engine/core/component.h"
#include "framework/currency/currency_controller.h"

namespace AccountTest {

// An empty component for the shop's routines to run on.
class ShopHost : public Engine::Component {
    ENGINE_COMPONENT(ShopHost, "AccountTest.ShopHost")
};

namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::ProductKeyType;
using Virelo::TokenShopManager;

class StandInTokenShopTest : public StandInAccountTest {
protected:
    void SetUp() override {
        // The base runs first, as the outcomes may be followed only after its setup has put the
        // shop's statics back.
        StandInAccountTest::SetUp();
        shopOutcomes.Follow();
    }

    // Logged in with the tokens and the server's balances, mirrored here as a load would set them.
    void Open(Backend::ProgressRecord record, std::int64_t tokens) {
        // Set before the login, so the account already holds these tokens when the client first
        // hears from the server.
        server->SetTokenAmount(playerId, tokens);
        LogIn(record);
        // The server's purchasedCash is Money here and its earnedCash is RewardPoints; without
        // these two lines the client would start from other balances than the server.
        CurrencyController::SetServerBalance(CurrencyType::Money, static_cast<int>(record.purchasedCash));
        CurrencyController::SetServerBalance(CurrencyType::RewardPoints, static_cast<int>(record.earnedCash));
        TokenShopManager::Init(host);
        // The catalog arrives over several frames, and until then there are no prices to buy at.
        ASSERT_TRUE(PumpUntil([] { return TokenShopManager::IsInitialized(); }));
    }
    bool Outcome() {
        // Waits for one outcome more than there are on entry. Call it right after the action with
        // no pumping between, or an outcome that has already arrived is counted as old and the
        // wait fails.
        const size_t before = outcomes.size();
        return PumpUntil([&] { return outcomes.size() > before; });
    }
    static int Money() { return CurrencyController::GetAmount(CurrencyType::Money); }
    static int RewardPoints() { return CurrencyController::GetAmount(CurrencyType::RewardPoints); }

    ShopHost* host = Engine::GameObject::Create("Store")->AddComponent<ShopHost>();
    ShopOutcomes shopOutcomes;
    // A short name for the recorder's list, so it has to be declared after shopOutcomes.
    std::vector<std::string>& outcomes = shopOutcomes.list;
};

TEST_F(StandInTokenShopTest, APurchaseWhoseAnswerWasLostIsResentWithItsKeyAndChargedOnce) {
    Backend::ProgressRecord record;
    record.purchasedCash = 40;
    Open(record, 500);
    EXPECT_EQ(TokenShopManager::GetPrice(ProductKeyType::GoldSmall), 100);
    EXPECT_EQ(TokenShopManager::GetPrice(ProductKeyType::NoAds), 300);
    EXPECT_EQ(TokenShopManager::CatalogVersion(), server->CatalogVersion());
    // Only the first purchase request loses its answer: the server has carried it out, but the
    // client cannot know that and has to ask again.
    server->AddRule(Backend::ScriptRule::LoseAnswer("POST", TokenShopManager::kPurchasePath).Nth(1));

    TokenShopManager::Purchase(ProductKeyType::GoldSmall, playerId);
    ASSERT_TRUE(Outcome());
    // A single outcome, so the lost answer was never reported to the player as a failure.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"bought"}));
    const auto sent = server->RequestsTo(TokenShopManager::kPurchasePath);
    ASSERT_EQ(sent.size(), 2u);
    // The equal key is what lets the server see the second request as the same purchase: 500 - 100
    // leaves 400 tokens, and money rises once from 40 to 190.
    EXPECT_EQ(sent[0].Header("Idempotency-Key"), sent[1].Header("Idempotency-Key"));
    EXPECT_EQ(server->TokenAmount(playerId), 400);
    EXPECT_EQ(manager->Points(), 400);
    EXPECT_EQ(server->Progress(playerId)->purchasedCash, 190);
    EXPECT_EQ(Money(), 190);
    EXPECT_EQ(server->Ledger(playerId).size(), 1u);
}

TEST_F(StandInTokenShopTest, AChangedPriceIsRefusedAndTheReloadedCatalogBuys) {
    Open(Backend::ProgressRecord{}, 500);
    // Changed after Open has loaded the catalog, so the client still offers the old price of 100.
    ASSERT_TRUE(server->SetShopPrice("GoldSmall", 120));

    TokenShopManager::Purchase(ProductKeyType::GoldSmall, playerId);
    ASSERT_TRUE(Outcome());
    EXPECT_EQ(outcomes.back(), std::string("failed:") + TokenShopManager::kPriceChanged);
    EXPECT_EQ(server->TokenAmount(playerId), 500);
    // The refusal is reported before the new catalog is in, so the test waits for the price.
    // Buying again too early would offer 100 once more.
    ASSERT_TRUE(PumpUntil([] { return TokenShopManager::GetPrice(ProductKeyType::GoldSmall) == 120; }));
    EXPECT_EQ(TokenShopManager::CatalogVersion(), server->CatalogVersion());

    TokenShopManager::Purchase(ProductKeyType::GoldSmall, playerId);
    ASSERT_TRUE(Outcome());
    EXPECT_EQ(outcomes.back(), "bought");
    EXPECT_EQ(server->TokenAmount(playerId), 380);
}

TEST_F(StandInTokenShopTest, ARedeemPaysTokensAndATransferMovesPointsIntoMoney) {
    Backend::ProgressRecord record;
    record.currentLevel = 21;
    record.levelNo = 21;
    record.earnedCash = 2800;
    record.purchasedCash = 30;
    Open(record, 10);
    TokenShopManager::UnlockRedeem();

    // 1000 points pay 720 tokens: 10 + 720 makes 730, and 2800 - 1000 leaves 1800 points.
    TokenShopManager::RequestRedeem(playerId, 1000);
    ASSERT_TRUE(Outcome());
    EXPECT_EQ(outcomes.back(), "redeemed:720");
    EXPECT_EQ(server->TokenAmount(playerId), 730);
    EXPECT_EQ(manager->Points(), 730);
    EXPECT_EQ(server->Progress(playerId)->earnedCash, 1800);
    EXPECT_EQ(RewardPoints(), 1800);

    // Points become money one to one: 1800 - 300 leaves 1500 and 30 + 300 makes 330. The outcome
    // carries these new balances, not the amount moved.
    TokenShopManager::RequestTransfer(playerId, 300);
    ASSERT_TRUE(Outcome());
    EXPECT_EQ(outcomes.back(), "transferred:1500,330");
    EXPECT_EQ(server->Progress(playerId)->earnedCash, 1500);
    EXPECT_EQ(server->Progress(playerId)->purchasedCash, 330);
    EXPECT_EQ(RewardPoints(), 1500);
    EXPECT_EQ(Money(), 330);
    EXPECT_EQ(progress->forcedSaves, 1) << "both balances came back: a forced save, no reload";
    EXPECT_EQ(progress->loads, 0);

    // The 1500 points left would cover this, so only the daily limit can refuse it.
    TokenShopManager::RequestRedeem(playerId, 1000);
    ASSERT_TRUE(Outcome());
    EXPECT_NE(outcomes.back().find("failed:"), std::string::npos) << "once a day";
    EXPECT_EQ(server->TokenAmount(playerId), 730);
    EXPECT_EQ(RewardPoints(), 1500) << "a cooldown applies nothing";
    // One entry for the redeem and one for the transfer; the refused redeem leaves no trace.
    EXPECT_EQ(server->Ledger(playerId).size(), 2u);
}

}  // namespace
}  // namespace AccountTest
