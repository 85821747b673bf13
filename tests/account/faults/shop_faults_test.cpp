// The token shop's calls when the backend fails them: the catalog, a purchase, a redeem and a transfer.
// A failed catalog keeps the prices held; a failed exchange moves no balance here or on the server, tells
// the player why, and sends every attempt with the same Idempotency-Key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/faults/fault_matrix_test.h"
#include "account/shop/shop_outcomes.h"
#include "account/shop/token_shop_manager.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "framework/currency/currency_controller.h"

namespace AccountTest {

class StoreHost : public Engine::Component {
    ENGINE_COMPONENT(StoreHost, "AccountTest.StoreHost")
};

namespace {

using Virelo::ProductKeyType;
using Virelo::TokenShopManager;

class StoreTest : public FaultMatrixTest {
protected:
    void SetUp() override {
        FaultMatrixTest::SetUp();
        shopOutcomes.Follow();
    }

    // Logged in past level 20 with 500 tokens, 90 Money and 2800 RP, the redeem unlocked and the
    // catalog read.
    void OpenTheStore() {
        server->SetTokenAmount(playerId, 500);
        server->SetShopPrice("GoldSmall", 100);
        Backend::ProgressRecord record;
        record.levelNo = 21;
        record.currentLevel = 22;
        record.purchasedCash = 90;
        record.earnedCash = 2800;
        LogInReady(record);
        ASSERT_FALSE(HasFatalFailure());
        TokenShopManager::UnlockRedeem();
        TokenShopManager::Init(host);
        ASSERT_TRUE(Settle([] { return TokenShopManager::IsInitialized(); }));
    }

    // Waits for the exchange's one outcome and for what follows it (a reload or a save).
    void AwaitOutcome() {
        ASSERT_TRUE(Settle([this] { return !shopOutcomes.list.empty(); }));
        StepSeconds(1.0);
        ASSERT_TRUE(Settle([] { return !Virelo::SaveDataOnNetwork::IsLoading(); }));
        told.insert(told.end(), shopOutcomes.list.begin(), shopOutcomes.list.end());
        EXPECT_EQ(shopOutcomes.list.size(), 1u) << ::testing::PrintToString(shopOutcomes.list);
    }

    std::int64_t ServerTokens() const { return server->TokenAmount(playerId).value_or(-1); }

    StoreHost* host = Engine::GameObject::Create("Store")->AddComponent<StoreHost>();
    ShopOutcomes shopOutcomes;
};

class ShopFaultTest : public FaultMatrixCaseOf<StoreTest> {
protected:
    bool Succeeded() const { return fault() == Fault::Megabyte; }
};

// The worst a time-out can do: the server charged the first attempt and every answer was lost. The
// resends carry the first one's key, so the charge is made once; the player is told the connection failed,
// and the next load shows the pack the server granted.
TEST_F(StoreTest, APurchaseWhoseEveryAnswerWasLostIsChargedOnceAndLoadsBack) {
    OpenTheStore();
    ASSERT_FALSE(HasFatalFailure());
    server->AddRule(Backend::ScriptRule::LoseAnswer("POST", TokenShopManager::kPurchasePath));
    TokenShopManager::Purchase(ProductKeyType::GoldSmall, playerId);
    AwaitOutcome();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shopOutcomes.list.front().rfind("failed:", 0), 0u) << shopOutcomes.list.front();
    EXPECT_EQ(server->RequestsTo(TokenShopManager::kPurchasePath).size(), 3u);
    ExpectOneIdempotencyKey(TokenShopManager::kPurchasePath);
    EXPECT_EQ(server->Ledger(playerId).size(), 1u);
    EXPECT_EQ(ServerTokens(), 400);
    EXPECT_EQ(server->Progress(playerId)->purchasedCash, 240);

    server->ClearRules();
    Virelo::SaveDataOnNetwork::LoadProgress(false);
    ASSERT_TRUE(Settle([] { return Virelo::SaveDataOnNetwork::IsReady(); }));
    EXPECT_EQ(Money(), 240) << "the pack the server granted";
}

class CatalogFaultTest : public ShopFaultTest {};

TEST_P(CatalogFaultTest, KeepsThePricesHeld) {
    OpenTheStore();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(TokenShopManager::GetPrice(ProductKeyType::GoldSmall), 100);
    server->SetShopPrice("GoldSmall", 120);
    Inject(fault(), "GET", TokenShopManager::kCatalogPath);
    host->StartRoutine(TokenShopManager::RefreshCatalog());
    ASSERT_TRUE(Settle([] { return !TokenShopManager::IsLoading(); }));

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    EXPECT_TRUE(TokenShopManager::IsInitialized());
    EXPECT_EQ(TokenShopManager::GetPrice(ProductKeyType::GoldSmall), Succeeded() ? 120 : 100);
    EXPECT_EQ(TokenShopManager::GetPrice(ProductKeyType::NoAds), 300);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CatalogFaultTest,
    ::testing::Values(
        FaultCase{Fault::TimeOut, "[TokenShopManager] Catalog request failed: "},
        FaultCase{Fault::Reset, "[TokenShopManager] Catalog request failed: "},
        FaultCase{Fault::ServerError, "[TokenShopManager] Catalog request failed: HTTP status 503"},
        FaultCase{Fault::TooManyRequests, "[TokenShopManager] Catalog request failed: HTTP status 429"},
        FaultCase{Fault::UpdateRequired, "[TokenShopManager] Catalog request failed: HTTP status 426"},
        FaultCase{Fault::MalformedJson, "[TokenShopManager] JSON parsing error: the body is not JSON"},
        FaultCase{Fault::MissingKeys, "[TokenShopManager] Invalid response format - data is null"},
        FaultCase{Fault::Megabyte, "[TokenShopManager] Loaded product: GoldSmall = 120"}),
    FaultCaseName);

// The posted calls (purchase, redeem, transfer) share the transport and its texts; they differ in what a
// body without its keys reads as, and in what the padded normal answer does.
std::vector<FaultCase> PostedCallCases(const std::string& missingKeys, const std::string& megabyte) {
    return {
        FaultCase{Fault::TimeOut, "failed:Network connection error. Please check your internet connection."},
        FaultCase{Fault::Reset, "failed:Network connection error. Please check your internet connection."},
        FaultCase{Fault::ServerError, "failed:The service is unavailable"},
        FaultCase{Fault::TooManyRequests, Toast(kRateLimitedToast)},
        FaultCase{Fault::UpdateRequired, Toast(kUpdateToast)},
        FaultCase{Fault::MalformedJson, "failed:Invalid server response"},
        FaultCase{Fault::MissingKeys, missingKeys},
        FaultCase{Fault::Megabyte, megabyte},
    };
}

class PurchaseFaultTest : public ShopFaultTest {};

TEST_P(PurchaseFaultTest, ChargesNoTokensAndGrantsNoMoneyUnlessBought) {
    OpenTheStore();
    ASSERT_FALSE(HasFatalFailure());
    Inject(fault(), "POST", TokenShopManager::kPurchasePath);
    TokenShopManager::Purchase(ProductKeyType::GoldSmall, playerId);
    AwaitOutcome();

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    ExpectOneIdempotencyKey(TokenShopManager::kPurchasePath);
    EXPECT_EQ(ServerTokens(), Succeeded() ? 400 : 500);
    EXPECT_EQ(manager->Points(), Succeeded() ? 400 : 500);
    EXPECT_EQ(Money(), Succeeded() ? 240 : 90);
    EXPECT_EQ(server->Progress(playerId)->purchasedCash, Succeeded() ? 240 : 90);
    EXPECT_EQ(server->Ledger(playerId).size(), Succeeded() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Faults, PurchaseFaultTest,
                         ::testing::ValuesIn(PostedCallCases("failed:Purchase failed", "bought")),
                         FaultCaseName);

class RedeemFaultTest : public ShopFaultTest {};

TEST_P(RedeemFaultTest, TakesNoPointsAndPaysNoTokensUnlessPaid) {
    OpenTheStore();
    ASSERT_FALSE(HasFatalFailure());
    Inject(fault(), "POST", TokenShopManager::kRedeemPath);
    TokenShopManager::RequestRedeem(playerId, 1000);
    AwaitOutcome();

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    ExpectOneIdempotencyKey(TokenShopManager::kRedeemPath);
    EXPECT_EQ(ServerTokens(), Succeeded() ? 1220 : 500);
    EXPECT_EQ(RewardPoints(), Succeeded() ? 1800 : 2800);
    EXPECT_EQ(server->Progress(playerId)->earnedCash, Succeeded() ? 1800 : 2800);
}

INSTANTIATE_TEST_SUITE_P(Faults, RedeemFaultTest,
                         ::testing::ValuesIn(PostedCallCases("failed:Redeem failed", "redeemed:720")),
                         FaultCaseName);

class TransferFaultTest : public ShopFaultTest {};

TEST_P(TransferFaultTest, MovesNoPointsUnlessMoved) {
    OpenTheStore();
    ASSERT_FALSE(HasFatalFailure());
    Inject(fault(), "POST", TokenShopManager::kTransferPath);
    TokenShopManager::RequestTransfer(playerId, 300);
    AwaitOutcome();

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    ExpectOneIdempotencyKey(TokenShopManager::kTransferPath);
    EXPECT_EQ(RewardPoints(), Succeeded() ? 2500 : 2800);
    EXPECT_EQ(Money(), Succeeded() ? 390 : 90);
    EXPECT_EQ(server->Progress(playerId)->earnedCash, Succeeded() ? 2500 : 2800);
    EXPECT_EQ(server->Progress(playerId)->purchasedCash, Succeeded() ? 390 : 90);
}

INSTANTIATE_TEST_SUITE_P(Faults, TransferFaultTest,
                         ::testing::ValuesIn(PostedCallCases("failed:Transfer failed",
                                                             "transferred:2500,390")),
                         FaultCaseName);

}  // namespace
}  // namespace AccountTest
