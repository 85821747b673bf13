// Upgrade purchases through the fake HTTP client: the body written by hand, the guards before anything is
// sent, the attempts and their shared idempotency key, the codes and their texts, what an answer applies,
// how long a purchase keeps others out, and answers that arrive for an account or a caller that is gone.
#include "account/upgrades/upgrade_api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/server_progress_test.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/currency/currency_controller.h"
#include "gameplay/flow/game_events.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace AccountTest {

// Stands for the screen that asks for a purchase. Tests destroy its game object to make the caller
// disappear while a request is under way.
class PanelHost : public Engine::Component {
    ENGINE_COMPONENT(PanelHost, "AccountTest.PanelHost")
};

namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::UpgradeApi;
using Virelo::Upgrades::UpgradeType;

const std::string kUpgradeUrl = std::string(kLoginBackend) + UpgradeApi::kUpgradePath;
const std::string kRefreshUrl = std::string(kLoginBackend) + Virelo::AuthSession::kRefreshPath;

constexpr const char* kBought =
    R"({"success":true,"type":"damage","level":2,"value":3,"price":50,)"
    R"("upgradeLevels":{"damage":2,"fireAt":1,"health":0},)"
    R"("upgradeValues":{"damage":3,"fireAt":2.5,"health":10.5},"purchasedCash":70,"earnedCash":40})";

struct Result {
    bool ok = false;
    std::optional<std::string> message;
};

class UpgradeApiTest : public ServerProgressTest {
protected:
    void SetUp() override {
        ServerProgressTest::SetUp();
        // Subscribed after the base set-up, so cash changes raised during it are not recorded and
        // cashEvents holds just what the test itself causes.
        cashSubscription =
            Virelo::GameEvents::OnCashChanged().Subscribe([this](int money) { cashEvents.push_back(money); });
    }

    void Buy(UpgradeType type = UpgradeType::Damage) { BuyFrom(panel, type); }
    // The host may be null; the guard tests pass nullptr to see the purchase refused.
    void BuyFrom(Engine::Component* host, UpgradeType type = UpgradeType::Damage) {
        UpgradeApi::BuyUpgrade(host, type, [this](bool ok, const std::optional<std::string>& message) {
            results.push_back({ok, message});
        });
    }
    std::vector<Engine::RecordedHttpRequest> Posts() { return RequestsTo(kUpgradeUrl); }
    static int Money() { return CurrencyController::GetAmount(CurrencyType::Money); }
    static float Value(UpgradeType type) { return Upgrade(type)->CurrentValue(); }

    PanelHost* panel = Engine::GameObject::Create("Panel")->AddComponent<PanelHost>();
    // One entry for each callback, in the order they came, so its size also shows a callback that
    // is missing or came twice.
    std::vector<Result> results;
    std::vector<int> cashEvents;

private:
    Engine::Subscription cashSubscription;
};

struct BodyCase {
    const char* name;
    UpgradeType type;
    // Without a cache, or with -1 for the type bought, the body leaves fromLevel out.
    std::optional<Virelo::UpgradeLevels> cached;
    const char* start;  // the body up to the enciphered account id
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const BodyCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeBodyTest : public UpgradeApiTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(UpgradeBodyTest, NamesTheTypeTheCachedLevelAndTheEncipheredAccount) {
    const BodyCase& c = GetParam();
    // Has to come before the purchase, which takes fromLevel from these levels.
    UpgradeApi::SetServerLevels(c.cached);
    Buy(c.type);
    // No frame is stepped after Buy: the first request must already be out when BuyUpgrade
    // returns.
    const auto sent = Posts();
    ASSERT_EQ(sent.size(), 1u);
    const std::string& body = sent[0].body;
    // Searching from position 0 backwards can match only at the very start, so 0 means that the
    // body begins with the expected text.
    ASSERT_EQ(body.rfind(c.start, 0), 0u) << body;
    // Cuts out what lies between the expected start, which ends with the account id's opening
    // quote, and the closing quote and brace. The start without fromLevel for damage is 30
    // characters long, so 32 of the body's characters are not part of the sealed id.
    const std::string sealed =
        body.substr(std::string(c.start).size(), body.size() - std::string(c.start).size() - 2);
    EXPECT_EQ(body.substr(body.size() - 2), "\"}");
    EXPECT_EQ(OpenField(sealed), kPlayerId);
    const std::string key = Header(sent[0], "Idempotency-Key");
    // The usual UUID layout, 8-4-4-4-12 with four dashes, makes 36 characters. The size is
    // asserted first so that the indexes up to 23 below are in range.
    ASSERT_EQ(key.size(), 36u);
    for (const size_t dash : {8u, 13u, 18u, 23u})
        EXPECT_EQ(key[dash], '-') << key;
    EXPECT_EQ(Header(sent[0], "Authorization"), std::string("Bearer ") + kAccessToken);
}

// With the levels 3, 1 and 0 each type has to pick its own. Stage 0 is a real stage and is sent,
// while -1 counts as unknown and is not. The fire rate goes out under the name fireAt.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeBodyTest,
    ::testing::Values(
        BodyCase{"damage at cached stage 3", UpgradeType::Damage, Virelo::UpgradeLevels{3, 1, 0},
                 R"({"type":"damage","fromLevel":3,"accountId":")"},
        BodyCase{"fire rate at cached stage 1", UpgradeType::FireRate, Virelo::UpgradeLevels{3, 1, 0},
                 R"({"type":"fireAt","fromLevel":1,"accountId":")"},
        BodyCase{"health at cached stage 0", UpgradeType::PlayerHealth, Virelo::UpgradeLevels{3, 1, 0},
                 R"({"type":"health","fromLevel":0,"accountId":")"},
        BodyCase{"no cache", UpgradeType::Damage, std::nullopt, R"({"type":"damage","accountId":")"},
        BodyCase{"a stage the server did not send", UpgradeType::Damage, Virelo::UpgradeLevels{-1, 1, 0},
                 R"({"type":"damage","accountId":")"}));

struct GuardCase {
    const char* name;
    // Changes the one thing that should stop the purchase; all else stays as the fixture left it,
    // ready to buy.
    std::function<void(Virelo::NetworkManager&, FakeServerProgress&)> arrange;
    UpgradeType type;
    bool withHost;
    std::optional<std::string> message;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeGuardTest : public UpgradeApiTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(UpgradeGuardTest, RefusesBeforeSendingAnything) {
    const GuardCase& c = GetParam();
    c.arrange(*manager, *progress);
    // Gives the arranged change, such as the destruction of the network manager, a frame to take
    // hold before the purchase looks at it.
    Step();
    BuyFrom(c.withHost ? panel : nullptr, c.type);
    // Time for a late callback or a late post to show up: there must be exactly one result and no
    // request.
    StepSeconds(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(results[0].message, c.message);
    EXPECT_TRUE(Posts().empty());
    EXPECT_FALSE(UpgradeApi::IsBusy());
}

// For the cases where the arguments of BuyUpgrade alone cause the refusal.
const auto kNothing = [](Virelo::NetworkManager&, FakeServerProgress&) {};

// A missing host and a type without a key are refused with no text; a missing login and a running
// load each have a text for the player.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeGuardTest,
    ::testing::Values(
        GuardCase{"no host", kNothing, UpgradeType::Damage, false, std::nullopt},
        GuardCase{"a type without a key", kNothing, UpgradeType::None, true, std::nullopt},
        GuardCase{"a guest", [](Virelo::NetworkManager& m, FakeServerProgress&) { m.StartGuestSession(); },
                  UpgradeType::Damage, true, UpgradeApi::kLoginRequiredMessage},
        GuardCase{
            "no network manager",
            [](Virelo::NetworkManager& m, FakeServerProgress&) { Engine::Object::Destroy(m.gameObject()); },
            UpgradeType::Damage, true, UpgradeApi::kLoginRequiredMessage},
        GuardCase{"a load running", [](Virelo::NetworkManager&, FakeServerProgress& p) { p.ready = false; },
                  UpgradeType::Damage, true, UpgradeApi::kStillLoadingMessage}));

struct AttemptCase {
    const char* name;
    std::vector<Engine::FakeHttpAnswer> answers;
    // Counts the posts to the upgrade path alone; a token refresh in between is not included.
    size_t attempts;
    bool ok;
    std::optional<std::string> message;
    // Expected true in a single case, the 404 whose body has no code. A 404 with a code is an
    // ordinary refusal and shows its message.
    bool localFallback;
};

void PrintTo(const AttemptCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeAttemptTest : public UpgradeApiTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(UpgradeAttemptTest, EndsWithTheAnswersTextAndOneIdempotencyKey) {
    const AttemptCase& c = GetParam();
    // Answers are used in order and the last one repeats: a single kNoConnection serves all three
    // attempts, and a single kExpired serves both.
    for (const Engine::FakeHttpAnswer& answer : c.answers)
        Http().Script("POST", kUpgradeUrl, answer);
    // The cases with an expired token need this: the purchase is resent only once the refresh has
    // brought new tokens.
    Http().Script("POST", kRefreshUrl, Answer(200, TokenBody(kPlayerId)));
    Buy();
    // Long enough for three attempts and the waits between them, so the busy flag and the post
    // count are read after the purchase has ended.
    StepSeconds(60);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ok, c.ok);
    EXPECT_EQ(results[0].message, c.message);
    EXPECT_EQ(UpgradeApi::UseLocalFallback(), c.localFallback);
    EXPECT_FALSE(UpgradeApi::IsBusy());
    const auto sent = Posts();
    ASSERT_EQ(sent.size(), c.attempts);
    // Begins at 1 because the first post is the one compared with; a single attempt skips the
    // loop. If the key changed between attempts, the server would take a resend for a new purchase
    // and could charge twice.
    for (size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(Header(sent[i], "Idempotency-Key"), Header(sent[0], "Idempotency-Key"));
        EXPECT_EQ(sent[i].body, sent[0].body);
    }
}

const Engine::FakeHttpAnswer kNoConnection = Failing(Engine::HttpOutcome::ConnectionError);
const Engine::FakeHttpAnswer kExpired = Answer(401, R"({"code":"TOKEN_EXPIRED","message":"Token expired"})");

// A failed connection or a 5xx gets up to three attempts. A 4xx ends the purchase after one,
// except an expired token, which is refreshed and resent once: a second 401 is final. The server's
// message is shown where there is one, as with "Server down"; an empty 400 falls back to a fixed
// text, and an account mismatch gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeAttemptTest,
    ::testing::Values(
        AttemptCase{"two failed connections, then bought",
                    {kNoConnection, kNoConnection, Answer(200, kBought)},
                    3,
                    true,
                    std::nullopt,
                    false},
        AttemptCase{
            "no connection three times", {kNoConnection}, 3, false, UpgradeApi::kNetworkErrorMessage, false},
        AttemptCase{
            "a 503, then bought", {Answer(503, ""), Answer(200, kBought)}, 2, true, std::nullopt, false},
        AttemptCase{"a 500 three times",
                    {Answer(500, R"({"message":"Server down"})")},
                    3,
                    false,
                    "Server down",
                    false},
        AttemptCase{"a 400 with nothing to say",
                    {Answer(400, "")},
                    1,
                    false,
                    UpgradeApi::kUpgradeFailedMessage,
                    false},
        AttemptCase{"a 404 with no code", {Answer(404, "")}, 1, false, std::nullopt, true},
        AttemptCase{"a 404 with a code",
                    {Answer(404, R"({"code":"NO_ROUTE","message":"No such route"})")},
                    1,
                    false,
                    "No such route",
                    false},
        AttemptCase{"an invalid upgrade",
                    {Answer(400, R"({"success":false,"code":"INVALID_UPGRADE"})")},
                    1,
                    false,
                    UpgradeApi::kInvalidUpgradeMessage,
                    false},
        AttemptCase{"an account mismatch",
                    {Answer(403, R"({"code":"ACCOUNT_MISMATCH"})")},
                    1,
                    false,
                    std::nullopt,
                    false},
        AttemptCase{"an expired token, refreshed and resent",
                    {kExpired, Answer(200, kBought)},
                    2,
                    true,
                    std::nullopt,
                    false},
        AttemptCase{"an expired token twice", {kExpired}, 2, false, "Token expired", false}));

TEST_F(UpgradeApiTest, ABoughtStageAppliesTheServersLevelsValuesAndBalances) {
    // Cash picked up in the level that the server's balance does not contain yet. It has to
    // survive the answer: 40 earned on the server plus these 5 makes 45.
    Virelo::LevelProgressGuard::AddLevelCash(5);
    ASSERT_EQ(Virelo::LevelProgressGuard::LevelCash(), 5);
    Http().Script("POST", kUpgradeUrl, Answer(200, kBought));
    Buy();
    Step(2);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok);
    ASSERT_TRUE(UpgradeApi::ServerLevels().has_value());
    EXPECT_EQ(UpgradeApi::ServerLevels()->damage, 2);
    EXPECT_EQ(UpgradeApi::ServerLevels()->fireAt, 1);
    EXPECT_EQ(Value(UpgradeType::Damage), 3.0f);
    EXPECT_EQ(Value(UpgradeType::FireRate), 2.5f);
    // Health ends as a whole number, while the fire rate above keeps its half.
    EXPECT_EQ(Value(UpgradeType::PlayerHealth), 10.0f) << "10.5 rounds to 10";
    EXPECT_EQ(Money(), 70);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), 45)
        << "40 and the 5 picked up since";
    // One event carrying the final balance, even though the answer changes several things.
    EXPECT_EQ(cashEvents, std::vector<int>{70});
    EXPECT_TRUE(log().Contains("[UpgradeApi] damage upgraded to stage 2"));
}

TEST_F(UpgradeApiTest, ASuccessWithOnlyAValueAppliesThatOne) {
    // No upgradeLevels, upgradeValues or balances here, just the bought type's own level and
    // value.
    Http().Script("POST", kUpgradeUrl,
                  Answer(200, R"({"success":true,"type":"damage","level":1,"value":2})"));
    Buy();
    Step(2);
    EXPECT_EQ(Value(UpgradeType::Damage), 2.0f);
    EXPECT_EQ(Value(UpgradeType::FireRate), 2.0f);
    // The single level does not fill the cache; that takes the whole upgradeLevels object.
    EXPECT_FALSE(UpgradeApi::ServerLevels().has_value());
    EXPECT_EQ(Money(), 120) << "no balance was sent";
}

struct RefusalCase {
    const char* code;
    long status;
    const char* message;
};

class UpgradeRefusalTest : public UpgradeApiTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(UpgradeRefusalTest, StillAppliesTheServersStateAndTells) {
    const RefusalCase& c = GetParam();
    // The body carries a message of its own to show that for these codes the client's text wins.
    // Levels, values and balances come along as in a success and must be applied although the
    // purchase failed.
    Http().Script(
        "POST", kUpgradeUrl,
        Answer(c.status,
               std::string(R"({"success":false,"code":")") + c.code +
                   R"(","message":"server text","upgradeLevels":{"damage":5,"fireAt":1,"health":1},)"
                   R"("upgradeValues":{"damage":3},"purchasedCash":30,"earnedCash":12,"required":250})"));
    Buy();
    Step(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(results[0].message, c.message);
    EXPECT_EQ(UpgradeApi::ServerLevels()->damage, 5);
    EXPECT_EQ(Value(UpgradeType::Damage), 3.0f);
    EXPECT_EQ(Money(), 30);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), 12);
    EXPECT_EQ(cashEvents, std::vector<int>{30});
    EXPECT_TRUE(log().Contains(
        Engine::LogLevel::Warning,
        std::string("[UpgradeApi] damage upgrade refused: HTTP ") + std::to_string(c.status) + " " + c.code));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeRefusalTest,
    ::testing::Values(RefusalCase{"INSUFFICIENT_FUNDS", 400, UpgradeApi::kInsufficientFundsMessage},
                      RefusalCase{"MAX_UPGRADE", 409, UpgradeApi::kMaxUpgradeMessage},
                      RefusalCase{"UPGRADE_CHANGED", 409, UpgradeApi::kUpgradeChangedMessage}));

// A refresh that never answers and posts that time out: the purchase runs for about 94 s.
TEST_F(UpgradeApiTest, APurchaseStillRunningAt76SecondsIsStillBusy) {
    Virelo::AuthSession::SetTokens(kAccessToken, kRefreshToken, 60, kPlayerId);
    Http().Script("POST", kRefreshUrl, Silent());
    Http().Script("POST", kUpgradeUrl, Silent());
    Buy();
    StepSeconds(76);
    EXPECT_TRUE(UpgradeApi::IsBusy());
    // Taken now and not assumed, since the first purchase may have resent its post by this time.
    const size_t sent = Posts().size();
    Buy(UpgradeType::FireRate);
    Step();
    EXPECT_EQ(Posts().size(), sent) << "a second purchase started while the first runs";
    // The only result so far belongs to the second purchase, refused while the first is still
    // waiting; the first one's own result follows as results[1].
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);

    // 76 and 30 seconds make 106, past the end of the first purchase, which by then has used its
    // three posts.
    StepSeconds(30);
    EXPECT_FALSE(UpgradeApi::IsBusy());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].message, UpgradeApi::kNetworkErrorMessage);
    EXPECT_EQ(Posts().size(), 3u);
}

TEST_F(UpgradeApiTest, BusyEndsWhenThePurchasesHostIsDestroyed) {
    Http().Script("POST", kUpgradeUrl, Silent());
    Buy();
    Step();
    ASSERT_TRUE(UpgradeApi::IsBusy());
    // The purchase runs on the network manager's object, not on the panel. Destroying it stops the
    // purchase before any callback, so the busy state must end by itself or no later purchase
    // could start.
    Engine::Object::Destroy(manager->gameObject());
    Step();
    EXPECT_FALSE(UpgradeApi::IsBusy());
    EXPECT_TRUE(results.empty());
}

TEST_F(UpgradeApiTest, AnAnswerForAnAccountNoLongerLoggedInAppliesNothing) {
    Engine::FakeHttpAnswer late = Answer(200, kBought);
    // Holds the answer back for ten frames, so that the other account logs in while the request is
    // still under way.
    late.delayFrames = 10;
    Http().Script("POST", kUpgradeUrl, late);
    Buy();
    Step();
    manager->CompleteLogin("acc-2", "other", 0, false);
    Step(15);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(results[0].message, UpgradeApi::kInvalidAccountMessage);
    // Money, damage value and the empty cache are as they were before the purchase, because the
    // answer belongs to the first account.
    EXPECT_EQ(Money(), 120);
    EXPECT_EQ(Value(UpgradeType::Damage), 1.0f);
    EXPECT_FALSE(UpgradeApi::ServerLevels().has_value());
    EXPECT_TRUE(cashEvents.empty());
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Warning, "[UpgradeApi] An upgrade answer for an account no longer"));
}

TEST_F(UpgradeApiTest, AnAnswerWhoseCallerIsGoneIsAppliedButNotReported) {
    Engine::FakeHttpAnswer late = Answer(200, kBought);
    // The panel is destroyed within these five frames, so the answer finds its caller gone.
    late.delayFrames = 5;
    Http().Script("POST", kUpgradeUrl, late);
    Buy();
    Engine::Object::Destroy(panel->gameObject());
    Step(10);
    EXPECT_TRUE(results.empty());
    // The server has already charged for the stage, so its balance is applied even with nobody
    // left to tell.
    EXPECT_EQ(Money(), 70);
    EXPECT_FALSE(UpgradeApi::IsBusy());
}

}  // namespace
}  // namespace AccountTest
