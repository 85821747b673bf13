// The token shop through the fake HTTP client: the catalog and its fallback, the purchase gates, the
// transport's attempts and texts, what purchase, redeem and transfer answers apply, and the redeem unlock.
#include "account/shop/shop_outcomes.h"
#include "account/shop/token_shop_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/server_progress_test.h"
#include "account/shop/redeem_unlock_save.h"
#include "engine/core/component.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"
#include "gameplay/flow/game_events.h"

namespace AccountTest {

// Drives the static TokenShopManager through scripted HTTP answers and frame stepping, then checks
// the requests it sent, the outcome texts it raised and the balances it left. A test normally
// loads a catalog first, since a purchase is refused without one, then scripts the POST answer,
// makes the call and steps time until the outcome arrives. Outcomes collect in one ordered list,
// so comparing it whole also catches extra or repeated ones. The answer tables run one test body
// per row, and the progress fake counts the reloads and saves each answer causes.
class StoreHost : public Engine::Component {
    ENGINE_COMPONENT(StoreHost, "AccountTest.StoreHost")
};

namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::ProductKeyType;
using Virelo::TokenShopManager;

// Built from the manager's own path constants, so the scripted answers and the request counts
// follow whatever path the manager calls.
const std::string kCatalogUrl = std::string(kLoginBackend) + TokenShopManager::kCatalogPath;
const std::string kPurchaseUrl = std::string(kLoginBackend) + TokenShopManager::kPurchasePath;
const std::string kRedeemUrl = std::string(kLoginBackend) + TokenShopManager::kRedeemPath;
const std::string kTransferUrl = std::string(kLoginBackend) + TokenShopManager::kTransferPath;
const std::string kRefreshUrl = std::string(kLoginBackend) + Virelo::AuthSession::kRefreshPath;

// One price is quoted and two are bare numbers, so the default catalog covers both forms. Its
// version 7 is what a purchase later sends along.
constexpr const char* kCatalog =
    R"({"success":true,"data":{"GoldSmall":"150","GoldMedium":250,"GoldBig":1000},"catalogVersion":"7"})";

class TokenShopTest : public ServerProgressTest {
protected:
    // The base fixture is set up first. The subscriptions are made before a test can call Init, so
    // the very first shop announcement is counted.
    void SetUp() override {
        ServerProgressTest::SetUp();
        subscriptions.push_back(
            TokenShopManager::OnShopInitialized().Subscribe([this] { ++shopInitialized; }));
        shopOutcomes.Follow();
        subscriptions.push_back(Virelo::GameEvents::OnCashChanged().Subscribe(
            [this](int money) { cashEvents.push_back(money); }));
    }

    // The answer has to be scripted before Init, because Init starts the request. Half a second of
    // frames then lets the load finish.
    void LoadCatalog(const std::string& body = kCatalog) {
        Http().Script("GET", kCatalogUrl, Answer(200, body));
        TokenShopManager::Init(host);
        StepSeconds(0.5);
    }
    // Ten seconds outlast three attempts spaced 2 s apart, so the purchase has ended when this
    // returns. Tests that look at a purchase midway call Purchase themselves and step in smaller
    // amounts.
    void Buy(ProductKeyType key = ProductKeyType::GoldMedium) {
        TokenShopManager::Purchase(key, kPlayerId);
        StepSeconds(10);
    }
    static int Money() { return CurrencyController::GetAmount(CurrencyType::Money); }
    static int Points() { return CurrencyController::GetAmount(CurrencyType::RewardPoints); }
    // Sets the balance rather than adding to it: after 1500 the refusal text reads "You have
    // 1500".
    void GiveRewardPoints(int points) {
        CurrencyController::SetServerBalance(CurrencyType::RewardPoints, points);
    }
    void Unlock() { TokenShopManager::UnlockRedeem(); }

    // Created while the fixture is constructed, before SetUp runs. The fixture holds a plain
    // pointer, so a test that destroys the object has to assign a new host before using it again.
    StoreHost* host = Engine::GameObject::Create("Store")->AddComponent<StoreHost>();
    int shopInitialized = 0;
    ShopOutcomes shopOutcomes;
    // An alias into shopOutcomes, declared after it because members are initialized in declaration
    // order. Entries look like "bought", "failed:text", "redeemed:720", "pending:1000" or
    // "transferred:300,120".
    std::vector<std::string>& outcomes = shopOutcomes.list;
    // Holds the value of each cash event in order, so a test sees how often the change was
    // announced as well as the final amount.
    std::vector<int> cashEvents;

private:
    // Declared last, so it is destroyed before the counter and the lists that the callbacks write
    // to.
    std::vector<Engine::Subscription> subscriptions;
};

// ---- catalog ----

struct CatalogCase {
    const char* name;
    const char* body;
    // An empty list means the shop must stay uninitialized. Only the listed keys are checked; a
    // product in the body but not here is not asserted to be missing.
    std::vector<std::pair<ProductKeyType, int>> prices;
    // Empty means the manager must report no version at all, which differs from an empty text.
    std::optional<std::string> version;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
// raw bytes. The rows are numbered in the test names, so this text is what identifies them.
void PrintTo(const CatalogCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogTest : public TokenShopTest, public ::testing::WithParamInterface<CatalogCase> {};

TEST_P(CatalogTest, ReadsThePricesAndTheVersion) {
    const CatalogCase& c = GetParam();
    LoadCatalog(c.body);
    // The announcement comes exactly once even when no price could be read, so a listener cannot
    // take it as proof that there is something to buy.
    EXPECT_EQ(shopInitialized, 1);
    EXPECT_EQ(TokenShopManager::IsInitialized(), !c.prices.empty());
    for (const auto& [key, price] : c.prices) {
        EXPECT_EQ(TokenShopManager::GetPrice(key), price) << Virelo::ProductKeyTypeName(key);
        ASSERT_NE(TokenShopManager::GetProduct(key), nullptr);
        EXPECT_EQ(TokenShopManager::GetProduct(key)->TokenPrice(), (Virelo::Decimal{price, 0}));
    }
    EXPECT_EQ(TokenShopManager::CatalogVersion(), c.version);
}

// A price is the first run of digits: 12.9 stops at the point and gives 12, "-20" skips the sign
// and gives 20, and "abc" has no digits and gives 0 but still makes a product. 99999999999 exceeds
// the 32-bit maximum of 2147483647, so that product is dropped and the shop stays empty. The
// unquoted version is not valid JSON, yet v-3 is read without the space after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogTest,
    ::testing::Values(CatalogCase{"texts and numbers, version after the data",
                                  kCatalog,
                                  {{ProductKeyType::GoldSmall, 150},
                                   {ProductKeyType::GoldMedium, 250},
                                   {ProductKeyType::GoldBig, 1000}},
                                  "7"},
                      CatalogCase{"first digit run",
                                  R"({"data":{"GoldSmall":12.9,"GoldBig":"-20","NoAds":"abc","Gems":5}})",
                                  {{ProductKeyType::GoldSmall, 12},
                                   {ProductKeyType::GoldBig, 20},
                                   {ProductKeyType::NoAds, 0}},
                                  std::nullopt},
                      CatalogCase{"an unquoted version in the middle",
                                  R"({"catalogVersion": v-3 ,"data":{"GoldSmall":"1"}})",
                                  {{ProductKeyType::GoldSmall, 1}},
                                  "v-3"},
                      CatalogCase{"not JSON: the fallback reads the data",
                                  R"({"data": {"GoldSmall": "150", "GoldBig": 1000}, oops})",
                                  {{ProductKeyType::GoldSmall, 150}},
                                  std::nullopt},
                      CatalogCase{"a price too big for 32 bits is refused",
                                  R"({"data":{"GoldSmall":"99999999999"}})",
                                  {},
                                  std::nullopt},
                      CatalogCase{"no data", R"({"success":false,"message":"down"})", {}, std::nullopt}));

TEST_F(TokenShopTest, AFailedFirstLoadStillAnnouncesTheShopAndTheNextInitLoadsAgain) {
    Http().Script("GET", kCatalogUrl, Failing(Engine::HttpOutcome::ConnectionError));
    TokenShopManager::Init(host);
    StepSeconds(0.5);
    EXPECT_EQ(shopInitialized, 1);
    EXPECT_FALSE(TokenShopManager::IsInitialized());
    EXPECT_TRUE(log().Contains("[TokenShopManager] Initialized with 0 products"));
    // With no products the purchase stops at the first gate, so the failure text is the whole
    // outcome.
    Buy();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed:Shop not initialized"}));

    // Without clearing, the scripted connection error could answer the second load as well.
    Http().ClearScript();
    Http().Script("GET", kCatalogUrl, Answer(200, kCatalog));
    TokenShopManager::Init(host);
    StepSeconds(0.5);
    EXPECT_TRUE(TokenShopManager::IsInitialized());
    // One request for each Init: the failed load was not repeated by itself during the ten seconds
    // that Buy stepped.
    EXPECT_EQ(RequestsTo(kCatalogUrl).size(), 2u);
}

TEST_F(TokenShopTest, AHostGoneDuringTheLoadLeavesTheNextInitFreeToLoad) {
    Engine::FakeHttpAnswer slow = Answer(200, kCatalog);
    slow.delaySeconds = 1.0;
    Http().Script("GET", kCatalogUrl, slow);
    TokenShopManager::Init(host);
    // One frame puts the request in flight, so the host is destroyed while its answer is still a
    // second away.
    Step();
    Engine::Object::Destroy(host->gameObject());
    StepSeconds(2);
    // The loading mark must not outlive the host that ran the load, or the next Init would find a
    // load that can never end.
    EXPECT_FALSE(TokenShopManager::IsLoading());
    host = Engine::GameObject::Create("Store again")->AddComponent<StoreHost>();
    TokenShopManager::Init(host);
    // The slow answer is still scripted, so the second load also needs more than one second.
    StepSeconds(2);
    EXPECT_TRUE(TokenShopManager::IsInitialized());
}

TEST_F(TokenShopTest, ALaterCatalogWithoutAVersionClearsItAndKeepsOldPrices) {
    LoadCatalog();
    Http().ClearScript();
    Http().Script("GET", kCatalogUrl, Answer(200, R"({"data":{"GoldSmall":"160"}})"));
    // Runs the refresh as a routine on the host, so it needs a live host just as the first load
    // does.
    host->StartRoutine(TokenShopManager::RefreshCatalog());
    StepSeconds(0.5);
    // The version is replaced while prices are merged: 7 becomes none, GoldSmall goes from 150 to
    // 160, and GoldBig, missing from the new body, keeps 1000.
    EXPECT_EQ(TokenShopManager::CatalogVersion(), std::nullopt);
    EXPECT_EQ(TokenShopManager::GetPrice(ProductKeyType::GoldSmall), 160);
    EXPECT_EQ(TokenShopManager::GetPrice(ProductKeyType::GoldBig), 1000);
}

// ---- purchase body and gates ----

TEST_F(TokenShopTest, APurchaseSendsEveryFieldEncipheredWithTheVersionAsAFourthKey) {
    LoadCatalog();
    Http().Script("POST", kPurchaseUrl, Answer(200, R"({"success":true,"remainingTokenAmount":1})"));
    Buy(ProductKeyType::GoldBig);
    auto sent = RequestsTo(kPurchaseUrl);
    ASSERT_EQ(sent.size(), 1u);
    nlohmann::json body = nlohmann::json::parse(sent[0].body);
    // The count guards against a field being added or sent in the clear beside the four that are
    // opened below.
    ASSERT_EQ(body.size(), 4u) << sent[0].body;
    EXPECT_EQ(OpenField(body["accountId"]), kPlayerId);
    EXPECT_EQ(OpenField(body["productKey"]), "GoldBig");
    EXPECT_EQ(OpenField(body["mirtPrice"]), "1000");
    EXPECT_EQ(OpenField(body["catalogVersion"]), "7");
    EXPECT_EQ(Header(sent[0], "Idempotency-Key").size(), 36u);
    EXPECT_EQ(Header(sent[0], "Authorization"), std::string("Bearer ") + kAccessToken);

    // A catalog without a version takes the place of the first, so the next purchase shows what
    // happens to the fourth field.
    Http().ClearScript();
    Http().Script("GET", kCatalogUrl, Answer(200, R"({"data":{"GoldBig":"1000"}})"));
    Http().Script("POST", kPurchaseUrl, Answer(200, R"({"success":true,"remainingTokenAmount":1})"));
    host->StartRoutine(TokenShopManager::RefreshCatalog());
    StepSeconds(0.5);
    Buy(ProductKeyType::GoldBig);
    sent = RequestsTo(kPurchaseUrl);
    ASSERT_EQ(sent.size(), 2u);
    // With no version the key is left out of the body rather than sent empty.
    EXPECT_EQ(nlohmann::json::parse(sent[1].body).size(), 3u) << sent[1].body;
    // Buying the same product again is a new purchase and needs a new key; under the old one a
    // server could answer it as a repeat. The resends of a single purchase share their key
    // instead.
    EXPECT_NE(Header(sent[0], "Idempotency-Key"), Header(sent[1], "Idempotency-Key"));
}

// Each call stops at a different gate or for a different reason. The guest call still passes the
// player's id but gets "Login required" and not "Invalid account ID", so the login gate comes
// before the account comparison.
TEST_F(TokenShopTest, PurchaseGatesInOrder) {
    std::vector<std::string> loginReasons;
    auto subscription = Virelo::GameEvents::OnLoginRequested().Subscribe(
        [&](const std::string& reason) { loginReasons.push_back(reason); });

    TokenShopManager::Purchase(ProductKeyType::GoldSmall, kPlayerId);
    // The price "none" has no digits and reads as 0, which keeps NoAds in the catalog and lets the
    // price gate be reached.
    LoadCatalog(R"({"data":{"GoldSmall":"150","NoAds":"none"}})");
    TokenShopManager::Purchase(ProductKeyType::GoldSmall, "");
    TokenShopManager::Purchase(ProductKeyType::GoldSmall, "someone-else");
    // Turned off for one call only, so that the calls after it are not stopped by the loading
    // gate.
    progress->ready = false;
    TokenShopManager::Purchase(ProductKeyType::GoldSmall, kPlayerId);
    progress->ready = true;
    TokenShopManager::Purchase(ProductKeyType::NoAds, kPlayerId);
    StepSeconds(1);
    manager->StartGuestSession();
    TokenShopManager::Purchase(ProductKeyType::GoldSmall, kPlayerId);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed:Shop not initialized", "failed:Invalid account ID",
                                                  "failed:Invalid account ID",
                                                  std::string("failed:") + TokenShopManager::kStillLoading,
                                                  "failed:Invalid price", "failed:Login required"}));
    // Only the guest's attempt asks for a login; the other refusals must not open that prompt.
    EXPECT_EQ(loginReasons, (std::vector<std::string>{"Login to unlock the shop"}));
    EXPECT_TRUE(RequestsTo(kPurchaseUrl).empty());
}

// ---- transport ----

struct TransportCase {
    const char* name;
    // Given out in order, and the last one serves any further sends: a single 503 covers three
    // attempts.
    std::vector<Engine::FakeHttpAnswer> answers;
    // The purchase requests that reach the server in total, including the resend after a token
    // refresh that does not count as a retry.
    size_t attempts;
    std::string outcome;
    // Includes the load made by the test itself, so 1 means no refresh and 2 means the failure
    // fetched the catalog again.
    size_t catalogLoads;
};

void PrintTo(const TransportCase& c, std::ostream* os) {
    *os << c.name;
}

class TransportTest : public TokenShopTest, public ::testing::WithParamInterface<TransportCase> {};

TEST_P(TransportTest, RetriesUnderOneKeyAndEndsWithTheRightText) {
    const TransportCase& c = GetParam();
    LoadCatalog();
    for (const Engine::FakeHttpAnswer& answer : c.answers)
        Http().Script("POST", kPurchaseUrl, answer);
    // Lets an expired token be renewed, so the 401 row reaches its resend and does not fail at the
    // refresh.
    Http().Script("POST", kRefreshUrl, Answer(200, TokenBody(kPlayerId)));
    const int moneyBefore = Money();
    TokenShopManager::Purchase(ProductKeyType::GoldSmall, kPlayerId);
    // At 1.5 s the first 2 s wait is not over. The bound is two and not one because the resend
    // after a token refresh does not wait.
    StepSeconds(1.5);
    EXPECT_LE(RequestsTo(kPurchaseUrl).size(), 2u) << "the resends are 2 s apart";
    StepSeconds(10);
    const auto sent = RequestsTo(kPurchaseUrl);
    ASSERT_EQ(sent.size(), c.attempts);
    // A lost answer may hide a purchase that went through, so a resend under a new key could
    // charge the player twice.
    for (const auto& request : sent)
        EXPECT_EQ(Header(request, "Idempotency-Key"), Header(sent[0], "Idempotency-Key"));
    EXPECT_EQ(outcomes, (std::vector<std::string>{c.outcome}));
    EXPECT_EQ(RequestsTo(kCatalogUrl).size(), c.catalogLoads);
    // Every row ends in a failure, so the money must be untouched whichever way the request
    // failed.
    EXPECT_EQ(Money(), moneyBefore);
}

// A 409 has two meanings. If its message mentions the price, in any case, it ends at once with the
// price text and a catalog refresh; otherwise the request counts as still processing and is sent
// up to three times. The PRICE_CHANGED code does the same as the first under status 400. Server
// errors and lost connections are retried, while 404 and other refusals are final. After a second
// TOKEN_EXPIRED there is no further refresh and resend, so that row stops at two.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransportTest,
    ::testing::Values(
        TransportCase{"409 about the price",
                      {Answer(409, R"({"message":"The PRICE moved"})")},
                      1,
                      std::string("failed:") + TokenShopManager::kPriceChanged,
                      2},
        TransportCase{"PRICE_CHANGED code",
                      {Answer(400, R"({"code":"PRICE_CHANGED","message":"x"})")},
                      1,
                      std::string("failed:") + TokenShopManager::kPriceChanged,
                      2},
        TransportCase{"409 still processing", {Answer(409, R"({"message":"Busy"})")}, 3, "failed:Busy", 1},
        TransportCase{
            "409 without a body",
            {Answer(409, "")},
            3,
            "failed:This request is still being processed. Please wait a moment and check your balance.",
            1},
        TransportCase{
            "503 three times", {Answer(503, "")}, 3, "failed:Server error. Please try again later.", 1},
        TransportCase{"no connection",
                      {Failing(Engine::HttpOutcome::ConnectionError)},
                      3,
                      "failed:Network connection error. Please check your internet connection.",
                      1},
        TransportCase{"404", {Answer(404, "")}, 1, "failed:Service not found.", 1},
        TransportCase{"a refusal's own message",
                      {Answer(400, R"({"message":"Not enough tokens"})")},
                      1,
                      "failed:Not enough tokens",
                      1},
        TransportCase{
            "token expired twice: one uncounted resend",
            {Answer(401, R"({"code":"TOKEN_EXPIRED"})"), Answer(401, R"({"code":"TOKEN_EXPIRED"})")},
            2,
            "failed:Authentication failed.",
            1},
        TransportCase{"a 502 then the answer",
                      {Answer(502, ""), Answer(200, R"({"success":false})")},
                      2,
                      "failed:Purchase failed",
                      1}));

// ---- purchase answers ----

struct AnswerCase {
    const char* name;
    const char* body;
    int money;
    std::vector<int> cashEvents;
    // Loads and forced saves exclude each other: an answer with a usable cash balance is saved,
    // and one without it makes the client reload the server's state.
    int loads;
    int forcedSaves;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class PurchaseAnswerTest : public TokenShopTest, public ::testing::WithParamInterface<AnswerCase> {};

// GoldMedium (+450) bought with Money 100 held under the server's cap.
TEST_P(PurchaseAnswerTest, SetsTokensAndMoneyThenSyncs) {
    const AnswerCase& c = GetParam();
    LoadCatalog();
    // Holds Money at 100 under the server's cap, so the local +450 has no visible effect until the
    // server names a balance.
    CurrencyController::SetServerBalance(CurrencyType::Money, 100);
    Http().Script("POST", kPurchaseUrl, Answer(200, c.body));
    TokenShopManager::Purchase(ProductKeyType::GoldMedium, kPlayerId);
    // Long enough for the answer but shorter than the 0.5 s wait of the forced save, so the zero
    // below is meaningful. The later step brings the total to 0.7 s.
    StepSeconds(0.2);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"bought"}));
    EXPECT_EQ(manager->Points(), 40);
    EXPECT_EQ(Money(), c.money);
    // The 600 row expects 600 alone, so setting the starting balance raised no event. The 100 in
    // the other rows therefore comes from the purchase, which announces the cash even though the
    // cap left it unchanged.
    EXPECT_EQ(cashEvents, c.cashEvents);
    EXPECT_TRUE(log().Contains("Local Coins were out of sync with the server"));
    EXPECT_EQ(progress->loads, c.loads);
    EXPECT_EQ(progress->forcedSaves, 0) << "the forced save waits 0.5 s";
    StepSeconds(0.5);
    EXPECT_EQ(progress->forcedSaves, c.forcedSaves);
}

// Only a numeric newCashBalance is taken as the server's word: 600 replaces the 100 and is saved.
// Null and the text "lots" follow the same path as a missing field, which keeps 100 and reloads.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseAnswerTest,
    ::testing::Values(AnswerCase{"no cash balance: local, capped, reloaded",
                                 R"({"success":true,"remainingTokenAmount":40})",
                                 100,
                                 {100},
                                 1,
                                 0},
                      AnswerCase{"the server's cash balance",
                                 R"({"success":true,"remainingTokenAmount":40,"newCashBalance":600})",
                                 600,
                                 {600},
                                 0,
                                 1},
                      AnswerCase{"a null cash balance counts as none",
                                 R"({"success":true,"remainingTokenAmount":40,"newCashBalance":null})",
                                 100,
                                 {100},
                                 1,
                                 0},
                      AnswerCase{"a text cash balance counts as none",
                                 R"({"success":true,"remainingTokenAmount":40,"newCashBalance":"lots"})",
                                 100,
                                 {100},
                                 1,
                                 0}));

TEST_F(TokenShopTest, ANullTokenBalanceFetchesThePointsInstead) {
    LoadCatalog();
    // Differs from both 0 and 55, so a null read as zero and a skipped fetch would each show up in
    // the final balance.
    manager->SetPoints(90);
    Http().Script("GET", PointsUrl(kPlayerId), Answer(200, PointsBody(55)));
    Http().Script("POST", kPurchaseUrl, Answer(200, R"({"success":true,"remainingTokenAmount":null})"));
    // Taken as a baseline because the session may have fetched the points before; the purchase
    // must add exactly one fetch.
    const size_t fetchesBefore = RequestsTo(PointsUrl(kPlayerId)).size();
    Buy(ProductKeyType::GoldSmall);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"bought"}));
    EXPECT_EQ(manager->Points(), 55);
    EXPECT_EQ(RequestsTo(PointsUrl(kPlayerId)).size(), fetchesBefore + 1);
}

TEST_F(TokenShopTest, AnAnswerForAnAccountThatLoggedOutAppliesNothing) {
    LoadCatalog();
    Engine::FakeHttpAnswer slow =
        Answer(200, R"({"success":true,"remainingTokenAmount":1,"newCashBalance":9000})");
    slow.delaySeconds = 1.0;
    Http().Script("POST", kPurchaseUrl, slow);
    const int moneyBefore = Money();
    TokenShopManager::Purchase(ProductKeyType::GoldBig, kPlayerId);
    // Sends the request before the sign-out, so the answer arrives for an account that is no
    // longer the current one.
    Step();
    manager->SignOut();
    StepSeconds(3);
    EXPECT_EQ(Money(), moneyBefore);
    // The caller still gets an outcome, although the server's answer was a success; without one, a
    // waiting shop screen would never be released.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed:Invalid account ID"}));
    EXPECT_EQ(progress->forcedSaves + progress->loads, 0);
}

// Both bodies carry the access token, one in a successful catalog answer and one in a failed
// purchase, since the two may be logged on different paths.
TEST_F(TokenShopTest, ShopLogLinesRedactTokensInBodies) {
    Http().Script("GET", kCatalogUrl,
                  Answer(200, std::string(R"({"data":{"GoldSmall":"1"},"token":")") + kAccessToken + "\"}"));
    TokenShopManager::Init(host);
    StepSeconds(0.5);
    Http().Script("POST", kPurchaseUrl,
                  Answer(500, std::string(R"({"message":"no","accessToken":")") + kAccessToken + "\"}"));
    Buy(ProductKeyType::GoldSmall);
    // Asserted before the log is searched, to show that the purchase answer was really handled. It
    // also shows that a 500 with a message uses that message and not the general server text.
    ASSERT_EQ(outcomes, (std::vector<std::string>{"failed:no"}));
    ExpectNoSecretLogged();
}

// ---- redeem ----

TEST_F(TokenShopTest, RedeemChecksInOrder) {
    LoadCatalog();
    GiveRewardPoints(1500);
    // Asked before the unlock, while 1500 points would cover it, so the lock is the only reason to
    // refuse.
    TokenShopManager::RequestRedeem(kPlayerId, 1000);
    Unlock();
    // 999 and 5001 lie just outside the limits. 2000 is within them but above the 1500 held. 0
    // gets its own text and not the minimum one, so it is checked before the limits.
    for (const int cash : {999, 5001, 2000, 0})
        TokenShopManager::RequestRedeem(kPlayerId, cash);
    TokenShopManager::RequestRedeem("", 1000);
    manager->StartGuestSession();
    TokenShopManager::RequestRedeem(kPlayerId, 1000);
    EXPECT_EQ(outcomes,
              (std::vector<std::string>{
                  std::string("failed:") + TokenShopManager::kRedeemLocked,
                  "failed:Minimum redeem amount is 1000 cash", "failed:Maximum redeem amount is 5000 cash",
                  "failed:Not enough cash! You have 1500 but trying to redeem 2000",
                  "failed:Invalid cash amount", "failed:Invalid account ID", "failed:Login required"}));
    EXPECT_TRUE(RequestsTo(kRedeemUrl).empty());
}

struct RedeemCase {
    const char* name;
    const char* body;
    // The number after "redeemed" is tokens received, while the one after "pending" is the cash
    // that was asked for.
    std::string outcome;
    int rewardPoints;  // of 1500, 1000 redeemed
    int tokens;        // of 100 held
};

void PrintTo(const RedeemCase& c, std::ostream* os) {
    *os << c.name;
}

class RedeemAnswerTest : public TokenShopTest, public ::testing::WithParamInterface<RedeemCase> {};

// The starting balances, the local result and the fetched balance all differ, so the final numbers
// tell which source was used for each.
TEST_P(RedeemAnswerTest, AppliesOnlyWhatThePaidOrPendingAnswerSays) {
    const RedeemCase& c = GetParam();
    LoadCatalog();
    manager->SetPoints(100);
    GiveRewardPoints(1500);
    Unlock();
    // Serves the balance fetch made when a paid answer names no token balance. 820 differs from
    // the 800 and the 100 expected elsewhere, so an unwanted fetch would show.
    Engine::FakeHttpAnswer points = Answer(200, PointsBody(820));
    points.delaySeconds = 1.0;
    Http().Script("GET", PointsUrl(kPlayerId), points);
    Http().Script("POST", kRedeemUrl, Answer(200, c.body));
    TokenShopManager::RequestRedeem(kPlayerId, 1000);
    StepSeconds(3);
    EXPECT_EQ(outcomes, (std::vector<std::string>{c.outcome}));
    EXPECT_EQ(Points(), c.rewardPoints);
    EXPECT_EQ(manager->Points(), c.tokens);
    EXPECT_EQ(progress->loads + progress->saves + progress->forcedSaves, 0)
        << "a redeem neither reloads nor saves";
}

// Payment needs the SUCCESS status or a success word in the message; the success field is not
// enough. A cooldown wins even over SUCCESS. Balances named by the server are taken as they are,
// such as 480 cash, while a missing or null one is worked out as 1500 - 1000 = 500. A claimed
// amount of 0 gives the estimate of 720. A pending answer may lower the cash to 300 but leaves the
// 100 tokens alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, RedeemAnswerTest,
    ::testing::Values(
        RedeemCase{"SUCCESS without numbers: estimate, fetched balance",
                   R"({"status":"SUCCESS","mirtClaimed":0})", "redeemed:720", 500, 820},
        RedeemCase{
            "claimed with balances",
            R"({"message":"Tokens claimed","mirtClaimed":700,"tokenAfterClaim":800,"cashBalanceAfterClaim":480})",
            "redeemed:700", 480, 800},
        RedeemCase{"successfully", R"({"message":"Redeemed successfully","tokenAfterClaim":820})",
                   "redeemed:720", 500, 820},
        RedeemCase{"the success field alone does not pay", R"({"success":true,"message":"done"})",
                   "failed:done", 1500, 100},
        RedeemCase{"unsuccessful", R"({"message":"Claim unsuccessful"})", "failed:Claim unsuccessful", 1500,
                   100},
        RedeemCase{"unclaimed", R"({"message":"Tokens unclaimed"})", "failed:Tokens unclaimed", 1500, 100},
        RedeemCase{"not claimed", R"({"message":"Tokens were not claimed"})",
                   "failed:Tokens were not claimed", 1500, 100},
        RedeemCase{"wasn't successful", R"({"message":"Redeem wasn't successful"})",
                   "failed:Redeem wasn't successful", 1500, 100},
        RedeemCase{"pending review", R"({"pendingReview":true,"cashBalanceAfterClaim":300})", "pending:1000",
                   300, 100},
        RedeemCase{"cooldown in the message", R"({"message":"Cooldown: wait","status":"SUCCESS"})",
                   "failed:Cooldown: wait", 1500, 100},
        RedeemCase{"cooldown flag without message", R"({"onCooldown":true})",
                   "failed:Redeem on cooldown. Please try again later.", 1500, 100},
        RedeemCase{"a null balance is absent",
                   R"({"status":"SUCCESS","mirtClaimed":5,"cashBalanceAfterClaim":null})", "redeemed:5", 500,
                   820},
        RedeemCase{"not JSON", "<html>", "failed:Invalid server response", 1500, 100}));

// The rows fit a rate of 0.72 rounded to the nearest whole token: 1001 gives 720.72 and so 721,
// 1002 gives 721.44 and also 721, and 4999 gives 3599.28 and so 3599.
TEST(TokenShopTexts, EstimateTokensRoundsHalvesToEven) {
    for (const auto& [cash, tokens] : std::vector<std::pair<int, int>>{
             {1000, 720}, {1001, 721}, {1002, 721}, {1250, 900}, {4999, 3599}, {5000, 3600}})
        EXPECT_EQ(TokenShopManager::EstimateTokens(cash), tokens) << cash;
}

// ---- transfer ----

struct TransferCase {
    const char* name;
    const char* body;
    // On success the two numbers are the reward points and the money after the transfer, not the
    // amount moved.
    std::string outcome;
    int rewardPoints;  // of 800, 500 moved
    int money;         // of 120
    int loads;
    int forcedSaves;
};

void PrintTo(const TransferCase& c, std::ostream* os) {
    *os << c.name;
}

class TransferAnswerTest : public TokenShopTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TransferAnswerTest, MovesPointsIntoMoneyOnlyWhenAccepted) {
    const TransferCase& c = GetParam();
    LoadCatalog();
    GiveRewardPoints(800);
    CurrencyController::SetServerBalance(CurrencyType::Money, 120);
    Http().Script("POST", kTransferUrl, Answer(200, c.body));
    TokenShopManager::RequestTransfer(kPlayerId, 500);
    // Also covers the half second a forced save waits, so its count is final when it is checked.
    StepSeconds(1);
    EXPECT_EQ(outcomes, (std::vector<std::string>{c.outcome}));
    EXPECT_EQ(Points(), c.rewardPoints);
    EXPECT_EQ(Money(), c.money);
    EXPECT_EQ(progress->loads, c.loads);
    EXPECT_EQ(progress->forcedSaves, c.forcedSaves);
}

// Unlike a redeem, the success field is enough here. Without a purchased balance the points still
// drop from 800 to 300, but the cap holds the money at 120 and a reload follows. With both
// balances the money becomes 620 and is saved. A negated word such as "not transferred" or "No
// success" moves nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferAnswerTest,
    ::testing::Values(
        TransferCase{"accepted without balances: local under the cap, reloaded", R"({"success":true})",
                     "transferred:300,120", 300, 120, 1, 0},
        TransferCase{
            "both balances: server balances and a forced save",
            R"({"success":true,"earnedBalanceAfterTransfer":300,"purchasedBalanceAfterTransfer":620})",
            "transferred:300,620", 300, 620, 0, 1},
        TransferCase{
            "transferred in the message",
            R"({"message":"Points transferred","earnedBalanceAfterTransfer":300,"purchasedBalanceAfterTransfer":null})",
            "transferred:300,120", 300, 120, 1, 0},
        TransferCase{"not transferred", R"({"message":"Points not transferred"})",
                     "failed:Points not transferred", 800, 120, 0, 0},
        TransferCase{"no success", R"({"message":"No success today"})", "failed:No success today", 800, 120,
                     0, 0},
        TransferCase{"refused without a message", R"({"success":false})", "failed:Transfer failed", 800, 120,
                     0, 0}));

TEST_F(TokenShopTest, TransferChecks) {
    LoadCatalog();
    GiveRewardPoints(100);
    TokenShopManager::RequestTransfer(kPlayerId, 0);
    TokenShopManager::RequestTransfer(kPlayerId, 101);
    TokenShopManager::RequestTransfer("", 5);
    // No frames are stepped after the calls, so these refusals are raised within RequestTransfer
    // itself. 101 is one more than the 100 held, the smallest amount that fails this check.
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            "failed:Invalid transfer amount",
                            "failed:Not enough reward points! You have 100 but trying to transfer 101",
                            "failed:Invalid account ID"}));
}

// ---- unlock ----

TEST_F(TokenShopTest, TheUnlockBelongsToOneAccountAndTheOldFlagMovesToTheNextLoad) {
    const std::optional<std::string> marker = TokenShopManager::RedeemUnlockMarker();
    ASSERT_TRUE(marker.has_value());
    EXPECT_EQ(marker->size(), 24u);
    // The marker is stored in the save, so it must not contain the account id in readable form.
    EXPECT_EQ(marker->find(kPlayerId), std::string::npos);
    EXPECT_FALSE(TokenShopManager::IsRedeemUnlocked());
    EXPECT_EQ(TokenShopManager::RedeemLimitText(), "Unlocks after completing Level 20 (Current: Level 1)");
    Unlock();
    EXPECT_TRUE(TokenShopManager::IsRedeemUnlocked());
    EXPECT_EQ(TokenShopManager::RedeemLimitText(), "Daily Limit: 1000 - 5000 cash");

    // Another login on the same device, whose save still holds the first player's unlock, must
    // start locked.
    manager->CompleteLogin("acc-2", "second", 0, false);
    EXPECT_NE(TokenShopManager::RedeemUnlockMarker(), marker);
    EXPECT_FALSE(TokenShopManager::HasRedeemUnlock());
    auto save =
        Virelo::SaveController::GetSaveObject<Virelo::RedeemUnlockSave>(TokenShopManager::kUnlockSaveKey);
    // The old flag names no account, so the migration can only credit it to whoever is logged in
    // at that moment.
    save->wasUnlocked = true;
    TokenShopManager::MigrateLegacyRedeemUnlock();
    EXPECT_TRUE(TokenShopManager::HasRedeemUnlock());
    // Cleared on use, so the same flag cannot unlock a second account at a later load.
    EXPECT_FALSE(save->wasUnlocked);
    // One entry for each account: the first player's unlock is kept when acc-2 receives its own.
    EXPECT_EQ(save->unlockedAccounts.size(), 2u);

    manager->StartGuestSession();
    // A guest has no account to tie an unlock to, so there is no marker and the earlier unlocks do
    // not apply.
    EXPECT_EQ(TokenShopManager::RedeemUnlockMarker(), std::nullopt);
    EXPECT_FALSE(TokenShopManager::IsRedeemUnlocked());
}

// The list passed in adds words to the built-in success words. A word must stand whole, so
// "reclaimed" and "unclaimed" do not match "claimed". A negation reaches over the word between in
// "not successfully claimed", but the "No" in "No delay, tokens claimed" does not cancel the claim
// after the comma. The escaped bytes are a curly apostrophe in UTF-8, which has to negate like the
// plain one.
TEST(TokenShopTexts, SuccessWordsAndTheirNegations) {
    for (const auto& [message, paid] :
         std::vector<std::pair<std::string, bool>>{{"Success", true},
                                                   {"Claimed 720 MIRT", true},
                                                   {"successfully", true},
                                                   {"unsuccessful", false},
                                                   {"unclaimed", false},
                                                   {"not claimed", false},
                                                   {"no success", false},
                                                   {"didn't succeed", false},
                                                   {"couldn't claim, not successful", false},
                                                   {"not successfully claimed", false},
                                                   {"Redeem wasn\xE2\x80\x99t successful", false},
                                                   {"No delay, tokens claimed", true},
                                                   {"reclaimed", false},
                                                   {"", false}})
        EXPECT_EQ(TokenShopManager::MessageTellsSuccess(message, {"claimed"}), paid) << message;
}

}  // namespace
}  // namespace AccountTest
