// The legacy login through the fake HTTP client: which answers are definite refusals and which are
// retryable, that a failed exchange leaves the stored auto-login data to the login panel while an
// unusable body clears it, the balance read from text, the request with its content type alone, and the
// 15 s time-out of a silent host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/login/auto_login_manager.h"
#include "account/network/network_records.h"
#include "login_test.h"

namespace AccountTest {
namespace {

using Virelo::AutoLoginManager;
using Virelo::NetworkManager;

constexpr const char* kInvalid = NetworkManager::kInvalidCredentialsMessage;
constexpr const char* kNetwork = NetworkManager::kNetworkErrorMessage;
const std::string kKeyPayload = Virelo::LoginPayload{"player", kSecretKey, "KESTRUN"}.ToJson();

struct LegacyCase {
    const char* name;
    Engine::FakeHttpAnswer answer;
    // The failure text, or null when the login completes...
    const char* failure;
    // ...with this balance.
    int tokens;
    bool transient;
    bool storedCleared;
};

void PrintTo(const LegacyCase& c, std::ostream* os) {
    *os << c.name;
}

class LegacyAnswerTest : public LoginTest, public ::testing::WithParamInterface<LegacyCase> {};

TEST_P(LegacyAnswerTest, TheAnswerDecidesTheLogin) {
    const LegacyCase& c = GetParam();
    AutoLoginManager::Instance()->SaveLoginData("player", kSecretKeyText, "", "");
    Http().Script("POST", kLegacyLoginUrl, c.answer);
    Http().Script("GET", PointsUrl("acc-L"), Answer(200, R"({"status":false})"));
    manager->SetLastFailureTransient(!c.transient);
    log().Clear();

    manager->StartRoutine(manager->LegacyLogin(kKeyPayload, true, false));
    StepSeconds(16.0);  // past the time-out of a silent host

    EXPECT_EQ(manager->LastFailureTransient(), c.transient);
    EXPECT_EQ(!AutoLoginManager::Instance()->HasData(), c.storedCleared);
    if (c.failure == nullptr) {
        EXPECT_TRUE(manager->IsLoggedIn());
        EXPECT_EQ(manager->AccountId(), "acc-L");
        EXPECT_EQ(manager->Points(), c.tokens);
        EXPECT_TRUE(EventsStartingWith("failed:").empty());
        EXPECT_TRUE(RequestsTo(kSessionLoginUrl).empty()) << "a key login swaps no token";
    } else {
        EXPECT_FALSE(manager->IsLoggedIn());
        EXPECT_EQ(EventsStartingWith("failed:"),
                  std::vector<std::string>{std::string("failed:") + c.failure});
    }

    const std::vector<Engine::RecordedHttpRequest> sent = RequestsTo(kLegacyLoginUrl);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"userName":"player","androidKey":918273,"game":"KESTRUN"})");
    EXPECT_EQ(sent[0].headers, (Engine::HttpHeaders{{"Content-Type", "application/json"}}))
        << "the legacy host gets the content type and nothing else";
    ExpectNoSecretLogged();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LegacyAnswerTest,
    ::testing::Values(
        LegacyCase{"success", Answer(200, LegacyBody("acc-L")), nullptr, 42, false, false},
        LegacyCase{"balanceAsANumber", Answer(200, LegacyBody("acc-L", "42")), nullptr, 42, false, false},
        LegacyCase{"balanceNotAnInteger", Answer(200, LegacyBody("acc-L", R"("4x2")")), nullptr, 0, false,
                   false},
        LegacyCase{"balanceBeyondInt", Answer(200, LegacyBody("acc-L", R"("99999999999")")), nullptr, 0,
                   false, false},
        LegacyCase{"balanceMissing",
                   Answer(200, R"({"status":true,"data":{"accountId":"acc-L","userName":"legacy-player"}})"),
                   nullptr, 0, false, false},
        LegacyCase{"statusFalse", Answer(200, R"({"status":false,"message":"no"})"), kInvalid, 0, false,
                   true},
        LegacyCase{"dataMissing", Answer(200, R"({"status":true,"message":"ok"})"), kInvalid, 0, false, true},
        LegacyCase{"notJson", Answer(200, "<html>"), kInvalid, 0, false, true},
        LegacyCase{"badRequest", Answer(400, R"({"status":false})"), kInvalid, 0, false, false},
        LegacyCase{"unauthorized", Answer(401, R"({"status":false})"), kInvalid, 0, false, false},
        LegacyCase{"forbidden", Answer(403, R"({"status":false})"), kInvalid, 0, false, false},
        LegacyCase{"requestTimeout", Answer(408, ""), kNetwork, 0, true, false},
        LegacyCase{"tooManyRequests", Answer(429, ""), kNetwork, 0, true, false},
        LegacyCase{"upgradeRequired", Answer(426, ""), kInvalid, 0, false, false},
        LegacyCase{"serverError", Answer(500, ""), kNetwork, 0, true, false},
        LegacyCase{"unavailable", Answer(503, R"({"code":"AUTH_NOT_CONFIGURED"})"), kNetwork, 0, true, false},
        LegacyCase{"timeOut", Silent(), kNetwork, 0, true, false},
        LegacyCase{"connectionReset", Failing(Engine::HttpOutcome::ConnectionError), kNetwork, 0, true,
                   false}),
    [](const ::testing::TestParamInfo<LegacyCase>& info) { return std::string(info.param.name); });

TEST_F(LoginTest, ADefiniteLegacyRefusalIsLoggedWithItsStatus) {
    Http().Script("POST", kLegacyLoginUrl, Answer(401, R"({"status":false})"));
    manager->StartRoutine(manager->LegacyLogin(kKeyPayload, false, false));
    Step(2);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[Login] Rejected: HTTP 401"));
}

TEST_F(LoginTest, ASilentLegacyHostFailsAfterFifteenSecondsNotBefore) {
    Http().Script("POST", kLegacyLoginUrl, Silent());
    manager->StartRoutine(manager->LegacyLogin(kKeyPayload, false, false));
    StepSeconds(14.5);
    EXPECT_TRUE(events.empty()) << "still waiting";
    StepSeconds(1.0);
    EXPECT_EQ(events, std::vector<std::string>{std::string("failed:") + kNetwork});
}

}  // namespace
}  // namespace AccountTest
