// The login client end to end: the real libcurl client over loopback TLS to the in-process stand-in
// backend, trusting its certificate. Key and code logins, a fall-back the server is scripted into, the
// points fetch, a refresh that rotates the tokens once the server's clock has moved, a logout that revokes
// them, answers with keys missing or added, and the headers each call carries. Every wait pumps frames in
// a loop bounded by wall time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "account/session/api_headers.h"
#include "account/session/auth_session.h"
#include "backend/stand_in_server.h"
#include "engine/platform/platform_services.h"
#include "login_test.h"

namespace AccountTest {
namespace {

using namespace std::chrono_literals;
using Backend::RecordedRequest;
using Backend::ScriptRule;
using Virelo::AuthSession;
using Virelo::NetworkManager;

// Runs whole logins against a TLS server living in the test process and checks both ends: what the
// client holds afterwards and what the server recorded. A suite shares one server, and SetUp
// brings its rules, records, clock and account back to a known state before each test. A test
// arranges the server, starts a login through manager, pumps frames until it has failed or its
// points fetch is answered, then reads AuthSession, the events and RequestsTo.
constexpr const char* kLoginPath = NetworkManager::kSessionLoginPath;
constexpr const char* kLegacyPath = NetworkManager::kLegacyLoginPath;
constexpr const char* kPointsPath = "/api/v1/game/shooter-get-points";

// The flag is set once the refresh has finished, whether it brought new tokens or ended the
// session, so a test can wait for either outcome. The bool is written through a pointer and must
// outlive the routine.
Engine::Routine RefreshThenMark(bool* done) {
    co_await AuthSession::Refresh();
    *done = true;
}

class StandInLoginTest : public LoginTest {
protected:
    // One server for the suite: its certificate is made once; each test clears its rules and records.
    static void SetUpTestSuite() { server = std::make_unique<Backend::StandInServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    // The base fixture comes first; the rest undoes what an earlier test may have left on the
    // shared server, such as scripted answers, a minimum version of 99.0.0 or a clock moved 450 s
    // ahead.
    void SetUp() override {
        LoginTest::SetUp();
        server->ClearRules();
        server->ClearRequests();
        server->SetMinClientVersion("");
        server->SetExpiresIn(1800);
        server->SetNow(std::chrono::system_clock::now());
        playerId = server->SeedAccount("player", kSecretKey, 500);
        server->SetAccountDisabled("player", false);
        server->SeedCode(kLoginCode, "player");
        Engine::PlatformServices::UseRealHttpInFakes(server->CaFile());
        // Both hosts lead to the same server, so a test tells a session login from a legacy one by
        // the request path alone.
        Virelo::DeploymentSettings::ApplyOverrides(
            {.backendHost = server->BaseUrl(), .legacyLoginHost = server->BaseUrl()});
    }

    // Until the login has ended one way or the other, and the points fetch a completed login starts.
    bool PumpUntilLoginEnds() {
        // A failure event left from an earlier login would end this wait at once, so a test that
        // logs in repeatedly has to clear the events first.
        return PumpUntil([this] {
            if (!EventsStartingWith("failed:").empty()) return true;
            // Being logged in is not enough: the points request must have reached the server and
            // no call may still be in flight, or the checks could run before its answer is
            // handled.
            return manager->IsLoggedIn() && !server->RequestsTo(kPointsPath).empty() &&
                   Engine::PlatformServices::Http().InFlightCount() == 0;
        });
    }

    // Static, so it survives the fixture object that each test gets and lambdas without a capture
    // can use it. The scripted suite below shares this member; suites run one after another, so
    // each makes its own server and releases it.
    static inline std::unique_ptr<Backend::StandInServer> server;
    std::string playerId;
};

TEST_F(StandInLoginTest, AKeyLoginHoldsASessionAndFetchesThePointsWithTheBearer) {
    manager->Login("player", kSecretKey);
    ASSERT_TRUE(PumpUntilLoginEnds());

    EXPECT_TRUE(manager->IsLoggedIn());
    EXPECT_EQ(manager->AccountId(), playerId);
    EXPECT_EQ(manager->UserName(), "player");
    EXPECT_EQ(manager->Points(), 500);
    EXPECT_TRUE(AuthSession::HasToken());
    EXPECT_EQ(AuthSession::AccountId(), playerId);

    const std::vector<RecordedRequest> login = server->RequestsTo(kLoginPath);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].Header("X-Device-Id"), Virelo::ApiHeaders::GetInstallId());
    EXPECT_EQ(login[0].Header("X-Client-Version"), Engine::PlatformServices::AppVersion());
    EXPECT_EQ(login[0].Header("Content-Type"), "application/json");
    EXPECT_FALSE(login[0].HasHeader("Authorization"));
    const std::vector<RecordedRequest> points = server->RequestsTo(kPointsPath);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].query, "accountId=" + playerId);
    EXPECT_EQ(points[0].Header("Authorization"), "Bearer " + AuthSession::AccessToken());
    EXPECT_EQ(points[0].Header("X-Device-Id"), Virelo::ApiHeaders::GetInstallId());
    EXPECT_TRUE(server->RequestsTo(kLegacyPath).empty());
    ExpectNoSecretLogged();
    // The token is issued during the run, so its value is read from AuthSession. An empty token
    // would be found at position 0 and fail too.
    for (const Engine::LogRecord& record : log().Records())
        EXPECT_EQ(record.text.find(AuthSession::AccessToken()), std::string::npos) << record.text;
}

// Two calls make this login: the code goes to the legacy path, then the platform token goes to the
// session path, which returns the access token. Both are checked, since the final state would not
// show the route.
TEST_F(StandInLoginTest, ACodeLoginSwapsItsPlatformTokenForASessionOfTheSameAccount) {
    manager->LoginWithCode(kLoginCode, false);
    ASSERT_TRUE(PumpUntilLoginEnds());

    EXPECT_TRUE(manager->IsLoggedIn());
    EXPECT_EQ(manager->AccountId(), playerId);
    EXPECT_EQ(manager->Points(), 500);
    EXPECT_TRUE(AuthSession::HasToken()) << "the swap gave the session";
    EXPECT_EQ(AuthSession::AccountId(), playerId);

    const std::vector<RecordedRequest> legacy = server->RequestsTo(kLegacyPath);
    ASSERT_EQ(legacy.size(), 1u);
    EXPECT_EQ(legacy[0].body, R"({"code":"CODE-7Q2X","game":"KESTRUN"})");
    EXPECT_EQ(legacy[0].Header("Content-Type"), "application/json");
    for (const char* header : {"X-Device-Id", "X-Client-Version", "Authorization"})
        EXPECT_FALSE(legacy[0].HasHeader(header)) << "the legacy call carries " << header;
    const std::vector<RecordedRequest> swap = server->RequestsTo(kLoginPath);
    ASSERT_EQ(swap.size(), 1u);
    EXPECT_NE(swap[0].body.find(R"("platformToken":")"), std::string::npos);
    EXPECT_FALSE(swap[0].HasHeader("Authorization"));
    ExpectNoSecretLogged();
}

// A 404 from the session path sends the client to the legacy path, so rows that script the legacy
// answer put this rule first.
const ScriptRule kNoSessionLogin = ScriptRule::Reply("POST", kLoginPath, 404, "");

// One row of the table: the rules in force when a key login starts and the outcome to expect. The
// failure text and the legacy flag are independent, as legacyDataMissing falls back and then
// fails.
struct ScriptedCase {
    const char* name;
    std::vector<ScriptRule> rules;
    // The failure text, or null when the login completes...
    const char* failure;
    // ...on the legacy host (no session) or with a session.
    bool legacy;
    int tokens;
};

void PrintTo(const ScriptedCase& c, std::ostream* os) {
    *os << c.name;
}

class StandInScriptedLoginTest : public StandInLoginTest,
                                 public ::testing::WithParamInterface<ScriptedCase> {};

TEST_P(StandInScriptedLoginTest, TheKeyLoginReactsToTheScriptedAnswer) {
    const ScriptedCase& c = GetParam();
    for (const ScriptRule& rule : c.rules)
        server->AddRule(rule);
    manager->Login("player", kSecretKey);
    ASSERT_TRUE(PumpUntilLoginEnds());

    EXPECT_EQ(server->RequestsTo(kLegacyPath).size(), c.legacy ? 1u : 0u);
    if (c.failure != nullptr) {
        EXPECT_FALSE(manager->IsLoggedIn());
        EXPECT_EQ(EventsStartingWith("failed:"),
                  std::vector<std::string>{std::string("failed:") + c.failure});
        return;
    }
    EXPECT_TRUE(manager->IsLoggedIn());
    EXPECT_EQ(manager->AccountId(), playerId);
    // The first points event carries the balance from the login answer, before the points fetch
    // can report the server's own. That is why balanceMissing expects 0 here although the account
    // was seeded with 500.
    EXPECT_EQ(EventsStartingWith("points:").front(), "points:" + std::to_string(c.tokens));
    EXPECT_EQ(AuthSession::HasToken(), !c.legacy);
}

// Edit changes the server's own answer: the third argument names keys to take out, the fourth
// holds keys to add, and a dot reaches into a nested object. The rows mark the border of the
// fall-back: 404, 401 and 503 with AUTH_NOT_CONFIGURED lead to the legacy path, while 429, 500, a
// reset connection and a success without accessToken or accountId end the login. Row names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StandInScriptedLoginTest,
    ::testing::Values(
        ScriptedCase{
            "unknownExtraKeys",
            {ScriptRule::Edit("POST", kLoginPath, {}, {{"surprise", {{"nested", {1, 2}}}}, {"more", "x"}})},
            nullptr,
            false,
            500},
        ScriptedCase{"accessTokenMissing",
                     {ScriptRule::Edit("POST", kLoginPath, {"accessToken"})},
                     NetworkManager::kInvalidCredentialsMessage,
                     false,
                     0},
        ScriptedCase{"accountIdMissing",
                     {ScriptRule::Edit("POST", kLoginPath, {"accountId"})},
                     NetworkManager::kInvalidCredentialsMessage,
                     false,
                     0},
        ScriptedCase{
            "balanceMissing", {ScriptRule::Edit("POST", kLoginPath, {"tokenAmount"})}, nullptr, false, 0},
        ScriptedCase{
            "notFoundFallsBack", {ScriptRule::Reply("POST", kLoginPath, 404, "")}, nullptr, true, 500},
        ScriptedCase{"authNotConfiguredFallsBack",
                     {ScriptRule::Reply("POST", kLoginPath, 503, R"({"code":"AUTH_NOT_CONFIGURED"})")},
                     nullptr,
                     true,
                     500},
        ScriptedCase{"unauthorizedFallsBack",
                     {ScriptRule::Reply("POST", kLoginPath, 401, R"({"code":"NOPE"})")},
                     nullptr,
                     true,
                     500},
        ScriptedCase{"legacyBalanceMissing",
                     {kNoSessionLogin, ScriptRule::Edit("POST", kLegacyPath, {"data.tokenAmount"})},
                     nullptr,
                     true,
                     0},
        ScriptedCase{"legacyDataMissing",
                     {kNoSessionLogin, ScriptRule::Edit("POST", kLegacyPath, {"data"})},
                     NetworkManager::kInvalidCredentialsMessage,
                     true,
                     0},
        ScriptedCase{"tooManyAttempts",
                     {ScriptRule::Reply("POST", kLoginPath, 429, R"({"code":"RATE_LIMITED"})")},
                     NetworkManager::kTooManyAttemptsMessage,
                     false,
                     0},
        ScriptedCase{"serverError",
                     {ScriptRule::Reply("POST", kLoginPath, 500, "")},
                     NetworkManager::kNetworkErrorMessage,
                     false,
                     0},
        ScriptedCase{"connectionReset",
                     {ScriptRule::Reset("POST", kLoginPath)},
                     NetworkManager::kNetworkErrorMessage,
                     false,
                     0}),
    [](const ::testing::TestParamInfo<ScriptedCase>& info) { return std::string(info.param.name); });

TEST_F(StandInLoginTest, TheServersOwnRefusalsReachThePlayer) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* failure;
        bool updateRequired;
    };
    const Case cases[] = {
        {"wrongKey", [] { server->SeedAccount("player", kSecretKey + 1, 500); },
         NetworkManager::kInvalidCredentialsMessage, false},
        {"disabled", [] { server->SetAccountDisabled("player", true); },
         NetworkManager::kAccountDisabledMessage, false},
        {"oldClient", [] { server->SetMinClientVersion("99.0.0"); }, NetworkManager::kUpdateToLogInMessage,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves the server changed, so its state is put back before the next is
        // arranged. Without this, the oldClient case would still meet a disabled account.
        server->SeedAccount("player", kSecretKey, 500);
        server->SetAccountDisabled("player", false);
        server->SetMinClientVersion("");
        c.arrange();
        // PumpUntilLoginEnds stops at the first failure event it finds, so the previous case's
        // event has to go.
        events.clear();
        manager->Login("player", kSecretKey);
        ASSERT_TRUE(PumpUntilLoginEnds());
        EXPECT_EQ(EventsStartingWith("failed:"),
                  std::vector<std::string>{std::string("failed:") + c.failure});
        EXPECT_EQ(EventsStartingWith("updateRequired").size(), c.updateRequired ? 1u : 0u);
    }
}

TEST_F(StandInLoginTest, TheKeepAliveRotatesTheTokensOnceTheServersClockHasMoved) {
    // Set before the login, which hands out the token with this lifetime. 400 s is above the 300 s
    // refresh margin, so no refresh is due when the login completes.
    server->SetExpiresIn(400);
    manager->Login("player", kSecretKey);
    ASSERT_TRUE(PumpUntilLoginEnds());
    const std::string firstAccess = AuthSession::AccessToken();
    ASSERT_FALSE(firstAccess.empty());

    // The access token's lifetime runs out on both clocks; the refresh token's does not.
    server->Advance(std::chrono::milliseconds(450s));
    // The margin is reached after 100 s; 115 s leave 285 s of the 400 on the client's side. On the
    // server 450 s have passed, so the first token is already past its lifetime.
    StepSeconds(115.0);  // within 300 s of the expiry: the keep-alive refreshes
    ASSERT_TRUE(PumpUntil([&] {
        return AuthSession::AccessToken() != firstAccess && !AuthSession::IsRefreshInFlight();
    })) << "no refresh came back";
    EXPECT_EQ(AuthSession::AccountId(), playerId);
    EXPECT_TRUE(log().Contains("[AuthSession] Token refreshed"));
    const std::vector<RecordedRequest> refresh = server->RequestsTo(AuthSession::kRefreshPath);
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_FALSE(refresh[0].HasHeader("Authorization"));

    // The new token is good where the old one has expired.
    server->ClearRequests();
    // The login's own points fetch was recorded too; with the records cleared, index 0 below is
    // the request made here.
    ASSERT_TRUE(manager->FetchPoints().has_value());
    ASSERT_TRUE(PumpUntil([] {
        return !server->RequestsTo(kPointsPath).empty() &&
               Engine::PlatformServices::Http().InFlightCount() == 0;
    }));
    EXPECT_EQ(server->RequestsTo(kPointsPath)[0].Header("Authorization"),
              "Bearer " + AuthSession::AccessToken());
    EXPECT_FALSE(log().Contains("Error fetching points"));
    EXPECT_TRUE(log().Contains("✅ User Points Updated: 500"));
}

TEST_F(StandInLoginTest, ALogoutRevokesTheSessionSoItsRefreshTokenEndsIt) {
    manager->Login("player", kSecretKey);
    ASSERT_TRUE(PumpUntilLoginEnds());
    const std::string oldAccess = AuthSession::AccessToken();

    manager->Logout();
    // Checked before another frame is pumped: the client forgets its session at once, without
    // waiting for the server's answer.
    EXPECT_FALSE(AuthSession::HasToken());
    // The logout must be answered before the old tokens are put back, or the refresh below might
    // run before the server has revoked them.
    ASSERT_TRUE(PumpUntil([] {
        return !server->RequestsTo(AuthSession::kLogoutPath).empty() &&
               Engine::PlatformServices::Http().InFlightCount() == 0;
    }));
    const RecordedRequest logout = server->RequestsTo(AuthSession::kLogoutPath)[0];
    EXPECT_EQ(logout.Header("Authorization"), "Bearer " + oldAccess);
    // The logout body carries the refresh token, which is how the test gets hold of it. A missing
    // key yields an empty string, caught by the next check.
    const std::string oldRefresh = nlohmann::json::parse(logout.body).value("refreshToken", "");
    ASSERT_FALSE(oldRefresh.empty());

    // The revoked tokens, held again, are refused: the refresh ends the session.
    std::vector<std::string> ended;
    const Engine::Subscription endedSubscription = AuthSession::OnSessionEnded().Subscribe(
        [&](const std::string& message) { ended.push_back(message); });
    // A lifetime of 1800 s makes the revoked token look fresh to the client, so the refusal has to
    // come from the server.
    AuthSession::SetTokens(oldAccess, oldRefresh, 1800, playerId);
    bool refreshed = false;
    manager->StartRoutine(RefreshThenMark(&refreshed));
    ASSERT_TRUE(PumpUntil([&] { return refreshed; }));
    EXPECT_FALSE(AuthSession::HasToken());
    EXPECT_EQ(ended, std::vector<std::string>{AuthSession::kSessionEndedMessage});
}

TEST_F(StandInLoginTest, APointsAnswerWithoutItsBalanceChangesNothing) {
    server->AddRule(ScriptRule::Edit("GET", kPointsPath, {"data"}));
    manager->Login("player", kSecretKey);
    ASSERT_TRUE(PumpUntilLoginEnds());
    EXPECT_EQ(manager->Points(), 500) << "the login's balance stays";
    // By now the points fetch has been answered as well, so a single event means that its answer
    // raised none.
    EXPECT_EQ(EventsStartingWith("points:"), std::vector<std::string>{"points:500"});
}

}  // namespace
}  // namespace AccountTest
