#include <gtest/gtest.h>

#include "backend/stand_in_shop_test.h"

namespace Backend {
namespace {

using nlohmann::json;

TEST_F(StandInShopTest, TheCatalogAnswersPricesAndItsVersionWithoutABearer) {
    const HttpsAnswer first = client.Get(Url(kCatalogPath), HttpsCall::ApiHeaders());
    ASSERT_EQ(first.status, 200) << first.body;
    // Compared as text, so the order of the keys and the version being a string are checked as
    // well.
    EXPECT_EQ(first.body,
              R"({"success":true,"message":"Catalog loaded","data":{"NoAds":300,"StarterPack":200,)"
              R"("GoldSmall":100,"GoldMedium":250,"GoldBig":500},"catalogVersion":"1"})");

    // One price change is accepted and two are refused, for an unknown product and for a price of
    // 0. The version therefore moves just one step, from 1 to 2.
    EXPECT_TRUE(server.SetShopPrice("GoldSmall", 120));
    EXPECT_FALSE(server.SetShopPrice("GoldHuge", 120));
    EXPECT_FALSE(server.SetShopPrice("GoldBig", 0));
    const json changed = Json(client.Get(Url(kCatalogPath), HttpsCall::ApiHeadersWithBearer(access)));
    EXPECT_EQ(changed["data"]["GoldSmall"], 120);
    EXPECT_EQ(changed["data"]["GoldBig"], 500);
    EXPECT_EQ(changed["catalogVersion"], "2");
}

TEST_F(StandInShopTest, APurchaseChargesTokensCreditsItsMoneyAndWritesTheLedger) {
    // The arguments are earned cash, purchased cash and level. The account's 500 tokens are not
    // touched by this.
    SeedBalances(0, 40, 1);
    const HttpsAnswer bought = Buy("GoldMedium", 250, Key(1), "1");
    ASSERT_EQ(bought.status, 200) << bought.body;
    const json body = Json(bought);
    EXPECT_EQ(body["success"], true);
    // The deducted amount is a string, while the remaining amount is a number.
    EXPECT_EQ(body["deducted"], "250");
    EXPECT_EQ(body["remainingTokenAmount"], 250);
    // The 40 held before plus the 450 that GoldMedium brings.
    EXPECT_EQ(body["newCashBalance"], 490);
    EXPECT_EQ(body["purchase"]["productKey"], "GoldMedium");
    EXPECT_EQ(server.TokenAmount(accountId), 250);
    EXPECT_EQ(server.Progress(accountId)->purchasedCash, 490);
    EXPECT_EQ(Json(LoadByToken(access))["data"]["purchasedCash"], 490);

    // Without a catalog version (three keys), and a product that only costs tokens.
    const HttpsAnswer noAds = Buy("StarterPack", 200, Key(2));
    ASSERT_EQ(noAds.status, 200) << noAds.body;
    // From 250 tokens, 200 are taken. The money stays at 490 because this product brings none.
    EXPECT_EQ(Json(noAds)["remainingTokenAmount"], 50);
    EXPECT_EQ(Json(noAds)["newCashBalance"], 490);

    const auto ledger = server.Ledger(accountId);
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[0].kind, "purchase");
    EXPECT_EQ(ledger[0].product, "GoldMedium");
    // Ledger amounts are signed from the player's side: tokens spent are negative and money gained
    // is positive. Entries are in the order of the purchases.
    EXPECT_EQ(ledger[0].tokens, -250);
    EXPECT_EQ(ledger[0].money, 450);
    EXPECT_EQ(ledger[0].idempotencyKey, Key(1));
    EXPECT_EQ(ledger[0].entryId, body["purchase"]["id"]);
    EXPECT_EQ(ledger[1].tokens, -200);
    EXPECT_EQ(ledger[1].money, 0);
}

TEST_F(StandInShopTest, APurchaseWhoseAnswerIsLostIsChargedOnceWhenResentWithItsKey) {
    // Unlike a Reply rule, this one lets the server carry out the purchase and then drops the
    // answer. The client sees an error although the 100 tokens are gone.
    server.AddRule(ScriptRule::LoseAnswer("POST", kPurchasePath).Nth(1));
    const HttpsAnswer lost = Buy("GoldSmall", 100, Key(1), "1");
    EXPECT_NE(lost.curlCode, CURLE_OK) << lost.status << " " << lost.body;
    EXPECT_EQ(server.TokenAmount(accountId), 400);  // served before the answer was cut

    const HttpsAnswer resent = Buy("GoldSmall", 100, Key(1), "1");
    ASSERT_EQ(resent.status, 200) << resent.body;
    // The resend gets the answer of the first purchase: 500 less 100 is 400, not 300. The single
    // ledger entry below confirms that it was charged once.
    EXPECT_EQ(Json(resent)["remainingTokenAmount"], 400);
    EXPECT_EQ(Json(resent)["newCashBalance"], 150);
    EXPECT_EQ(Buy("GoldSmall", 100, Key(1), "1").body, resent.body);
    EXPECT_EQ(server.TokenAmount(accountId), 400);
    EXPECT_EQ(server.Progress(accountId)->purchasedCash, 150);
    EXPECT_EQ(server.Ledger(accountId).size(), 1u);

    // A used key with another product is refused, not answered with the old purchase. The 400
    // tokens left could not pay for GoldBig either, so the code also shows that the key is
    // compared before the balance.
    const HttpsAnswer otherProduct = Buy("GoldBig", 500, Key(1), "1");
    EXPECT_EQ(otherProduct.status, 422);
    EXPECT_EQ(Code(otherProduct), "IDEMPOTENCY_KEY_REUSED");
    EXPECT_EQ(server.TokenAmount(accountId), 400);
}

TEST_F(StandInShopTest, PurchaseRefusalsCarryTheirCodeAndChargeNothing) {
    // One token short of the 300 that NoAds costs.
    server.SetTokenAmount(accountId, 299);
    server.SetShopPrice("GoldBig", 450);  // catalog version 2
    const std::string otherAccess = LoginOther();
    // The purchases are made while the array is built, in the order written, and the checks follow
    // afterwards. Each has its own key, so none is taken for a resend of another.
    struct Case {
        const char* what;
        HttpsAnswer answer;
        long status;
        std::string code;
    } cases[] = {
        {"too few tokens", Buy("NoAds", 300, Key(1), "2"), 400, "INSUFFICIENT_TOKENS"},
        {"an unknown product", Buy("GoldHuge", 300, Key(2), "2"), 400, "INVALID_PRODUCT"},
        {"an old price", Buy("GoldBig", 500, Key(3), "2"), 409, "PRICE_CHANGED"},
        {"an old catalog version", Buy("GoldSmall", 100, Key(4), "1"), 409, "PRICE_CHANGED"},
        {"a price that is no integer",
         ShopPost(kPurchasePath,
                  {{"accountId", accountId}, {"productKey", "GoldSmall"}, {"mirtPrice", "1.5"}}, Key(5),
                  access),
         400, "INVALID_FIELD"},
        {"the fields out of order",
         ShopPost(kPurchasePath,
                  {{"productKey", "GoldSmall"}, {"accountId", accountId}, {"mirtPrice", "100"}}, Key(6),
                  access),
         400, "BAD_FIELDS"},
        {"no Idempotency-Key", Buy("GoldSmall", 100, ""), 400, "BAD_REQUEST"},
        {"another account's bearer",
         ShopPost(kPurchasePath, PurchaseFields("GoldSmall", 100, "2"), Key(7), otherAccess), 403,
         "ACCOUNT_MISMATCH"},
        {"no bearer", ShopPost(kPurchasePath, PurchaseFields("GoldSmall", 100, "2"), Key(8), ""), 401,
         "TOKEN_INVALID"},
        // Its refusal quotes the key; the answer is still sent (and kept for a resend).
        {"a product key that is not UTF-8", Buy("Gold\xFF", 300, Key(9), "2"), 400, "INVALID_PRODUCT"},
    };
    // The old price of 500 is more than the 299 tokens held, yet the code is PRICE_CHANGED, so the
    // price is compared before the balance. GoldSmall still costs 100, but naming catalog version
    // 1 is enough to refuse it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.answer.status, c.status) << c.what << ": " << c.answer.body;
        EXPECT_EQ(Code(c.answer), c.code) << c.what;
    }
    // Picks cases by position: 0 is the one with too few tokens and 2 the one with the old price.
    // A case added before them would shift both.
    const json tooFew = Json(cases[0].answer);
    EXPECT_EQ(tooFew["success"], false);
    EXPECT_EQ(tooFew["required"], 300);
    // The game tells a changed price by a 409 whose message names the price.
    const json changed = Json(cases[2].answer);
    EXPECT_NE(changed.value("message", std::string()).find("price"), std::string::npos);
    EXPECT_EQ(changed["currentPrice"], 450);
    EXPECT_EQ(changed["catalogVersion"], "2");

    EXPECT_EQ(server.TokenAmount(accountId), 299);
    EXPECT_EQ(server.TokenAmount(otherId), 1000);
    EXPECT_TRUE(server.Ledger(accountId).empty());
}

TEST_F(StandInShopTest, ARedeemPaysTokensThenWaitsOutItsCooldownAndALargeOneGoesToReview) {
    // Level 20 is high enough to redeem; the refusal test shows that 19 is not.
    SeedBalances(9000, 0, 20);
    const HttpsAnswer paid = Claim(1000, Key(1));
    ASSERT_EQ(paid.status, 200) << paid.body;
    const json body = Json(paid);
    EXPECT_EQ(body["status"], "SUCCESS");
    EXPECT_EQ(body["pendingReview"], false);
    // 1000 cash pays 720 tokens, a rate of 0.72, so the 500 tokens become 1220 and the 9000 cash
    // becomes 8000.
    EXPECT_EQ(body["mirtClaimed"], 720);
    EXPECT_EQ(body["tokenBeforeClaim"], 500);
    EXPECT_EQ(body["tokenAfterClaim"], 1220);
    EXPECT_EQ(body["cashBalanceBeforeClaim"], 9000);
    EXPECT_EQ(body["cashBalanceAfterClaim"], 8000);
    EXPECT_EQ(body["userId"], accountId);
    EXPECT_EQ(server.TokenAmount(accountId), 1220);
    EXPECT_EQ(server.Progress(accountId)->earnedCash, 8000);
    EXPECT_EQ(Claim(1000, Key(1)).body, paid.body);  // a resend is not paid again
    EXPECT_EQ(server.TokenAmount(accountId), 1220);

    Later(std::chrono::hours(23));
    // After 23 hours one hour of the cooldown is left, so it lasts 24 hours. The answer is a 200
    // with its own status, not an error code, and a caller has to read the status to see that
    // nothing was paid.
    const HttpsAnswer early = Claim(1002, Key(2));
    ASSERT_EQ(early.status, 200) << early.body;
    EXPECT_EQ(Json(early)["status"], "COOLDOWN_ACTIVE");
    EXPECT_EQ(Json(early)["onCooldown"], true);
    EXPECT_EQ(Json(early)["cooldownRemaining"], "1h 0m");
    EXPECT_EQ(server.TokenAmount(accountId), 1220);
    EXPECT_EQ(server.Progress(accountId)->earnedCash, 8000);

    Later(std::chrono::hours(1));
    // 1002 times 0.72 is 721.44, which is paid as 721 whole tokens.
    EXPECT_EQ(Json(Claim(1002, Key(3)))["mirtClaimed"], 721);
    Later(std::chrono::hours(24));
    // A claim of this size is within the maximum but waits for review. The cash is taken at once,
    // leaving 2498, while no tokens are paid yet.
    const HttpsAnswer review = Claim(4500, Key(4));
    ASSERT_EQ(review.status, 200) << review.body;
    EXPECT_EQ(Json(review)["pendingReview"], true);
    EXPECT_EQ(Json(review)["status"], "PENDING_REVIEW");
    EXPECT_EQ(Json(review)["mirtClaimed"], 0);
    EXPECT_EQ(Json(review)["cashBalanceAfterClaim"], 8000 - 1002 - 4500);
    EXPECT_EQ(server.TokenAmount(accountId), 1220 + 721);

    const auto ledger = server.Ledger(accountId);
    // Three entries for the three claims that took cash. The resend and the claim during the
    // cooldown wrote none.
    ASSERT_EQ(ledger.size(), 3u);
    EXPECT_EQ(ledger[0].kind, "claim");
    EXPECT_EQ(ledger[0].tokens, 720);
    EXPECT_EQ(ledger[0].rewardPoints, -1000);
    EXPECT_EQ(ledger[2].state, "pending");
    EXPECT_EQ(ledger[2].rewardPoints, -4500);
}

TEST_F(StandInShopTest, RedeemRefusalsCarryTheirCodeAndMoveNothing) {
    SeedBalances(1500, 0, 20);
    const std::string otherAccess = LoginOther();
    // Unlike the purchase cases, these hold just the amount; the claim is made inside the loop.
    struct Case {
        const char* what;
        int cash;
        long status;
        std::string code;
        std::string message;
    } cases[] = {
        {"below the minimum", 999, 400, "AMOUNT_TOO_LOW", "Minimum redeem amount is 1000 cash"},
        {"above the maximum", 5001, 400, "AMOUNT_TOO_HIGH", "Maximum redeem amount is 5000 cash"},
        {"more than held", 2000, 400, "INSUFFICIENT_FUNDS", "Not enough reward points: you have 1500"},
    };
    int key = 1;
    for (const Case& c : cases) {
        // The key number goes up with each claim, so each one is judged afresh. The calls below
        // use 10 and higher to stay clear of these.
        const HttpsAnswer answer = Claim(c.cash, Key(key++));
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        EXPECT_EQ(Code(answer), c.code) << c.what;
        EXPECT_EQ(Json(answer)["message"], c.message) << c.what;
    }
    const HttpsAnswer mismatch =
        ShopPost(kClaimPath, {{"accountId", accountId}, {"claimCash", "1000"}}, Key(10), otherAccess);
    EXPECT_EQ(mismatch.status, 403);
    EXPECT_EQ(Code(mismatch), "ACCOUNT_MISMATCH");
    EXPECT_EQ(Code(ShopPost(kClaimPath, {{"accountId", accountId}, {"claimCash", "1e3"}}, Key(11), access)),
              "INVALID_FIELD");

    // The same cash as before but one level lower. 1000 of the 1500 could be paid, so the level
    // alone causes this refusal.
    SeedBalances(1500, 0, 19);
    const HttpsAnswer locked = Claim(1000, Key(12));
    EXPECT_EQ(locked.status, 403) << locked.body;
    EXPECT_EQ(Code(locked), "REDEEM_LOCKED");
    EXPECT_EQ(server.TokenAmount(accountId), 500);
    EXPECT_EQ(server.Progress(accountId)->earnedCash, 1500);
    EXPECT_TRUE(server.Ledger(accountId).empty());
}

TEST_F(StandInShopTest, ATransferMovesRewardPointsIntoMoneyOnceAndRefusesWhatIsNotHeld) {
    // Transferring 500 leaves 300 of the 800 earned and lifts the 30 purchased to 530.
    SeedBalances(800, 30, 1);
    const HttpsAnswer moved = Transfer(500, Key(1));
    ASSERT_EQ(moved.status, 200) << moved.body;
    EXPECT_EQ(moved.body,
              R"({"success":true,"message":"Reward points transferred to Money","status":"SUCCESS",)"
              R"("earnedBalanceAfterTransfer":300,"purchasedBalanceAfterTransfer":530})");
    EXPECT_EQ(Transfer(500, Key(1)).body, moved.body);
    // 300 is exactly what is still held, so the refusal comes from the reused key and not from the
    // balance.
    EXPECT_EQ(Code(Transfer(300, Key(1))), "IDEMPOTENCY_KEY_REUSED");
    EXPECT_EQ(server.Progress(accountId)->earnedCash, 300);
    EXPECT_EQ(server.Progress(accountId)->purchasedCash, 530);
    // A transfer moves cash between the two balances and leaves the tokens alone.
    EXPECT_EQ(server.TokenAmount(accountId), 500);

    const std::string otherAccess = LoginOther();
    // The calls run while the array is built, after the transfer above, so 301 is one more than
    // the 300 left.
    struct Case {
        const char* what;
        HttpsAnswer answer;
        long status;
        std::string code;
    } cases[] = {
        {"more than held", Transfer(301, Key(2)), 400, "INSUFFICIENT_FUNDS"},
        {"nothing", Transfer(0, Key(3)), 400, "INVALID_AMOUNT"},
        {"a negative amount", Transfer(-5, Key(4)), 400, "INVALID_AMOUNT"},
        {"another account's bearer",
         ShopPost(kTransferPath, {{"accountId", accountId}, {"amount", "10"}}, Key(5), otherAccess), 403,
         "ACCOUNT_MISMATCH"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.answer.status, c.status) << c.what << ": " << c.answer.body;
        EXPECT_EQ(Code(c.answer), c.code) << c.what;
    }
    EXPECT_EQ(server.Progress(accountId)->earnedCash, 300);
    EXPECT_EQ(server.Progress(accountId)->purchasedCash, 530);
    // The resend, the reused key and the refusals leave the single entry of the first transfer.
    ASSERT_EQ(server.Ledger(accountId).size(), 1u);
    EXPECT_EQ(server.Ledger(accountId)[0].money, 500);
}

TEST_F(StandInShopTest, ScriptRulesApplyToTheShopsCalls) {
    // A scripted reply answers in place of the shop, so no tokens are taken and the key is not
    // used up. The second call with the same key is therefore a real purchase and brings the 500
    // tokens down to 400.
    server.AddRule(ScriptRule::Reply("POST", kPurchasePath, 503, R"({"message":"down"})").Nth(1));
    server.AddRule(ScriptRule::Edit("GET", kCatalogPath, {"catalogVersion", "data.NoAds"}));
    EXPECT_EQ(Buy("GoldSmall", 100, Key(1)).status, 503);
    EXPECT_EQ(server.TokenAmount(accountId), 500);
    EXPECT_EQ(Buy("GoldSmall", 100, Key(1)).status, 200);
    EXPECT_EQ(server.TokenAmount(accountId), 400);
    const json catalog = Json(client.Get(Url(kCatalogPath), HttpsCall::ApiHeaders()));
    EXPECT_FALSE(catalog.contains("catalogVersion"));
    EXPECT_FALSE(catalog["data"].contains("NoAds"));
    EXPECT_EQ(catalog["data"]["GoldBig"], 500);
    // The request answered by the script is recorded too, so a test can check that a retry was
    // sent and which key it carried.
    const auto sent = server.RequestsTo(kPurchasePath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Header("Idempotency-Key"), Key(1));
}

}  // namespace
}  // namespace Backend
