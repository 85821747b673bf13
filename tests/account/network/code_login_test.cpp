// The code login: the legacy host with the code, then the swap of its platform token for a session on the
// backend. Whatever the swap's answer, the login completes; only a token for the same account becomes the
// session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/session/auth_session.h"
#include "login_test.h"

namespace AccountTest {
namespace {

using Virelo::AuthSession;

struct SwapCase {
    const char* name;
    Engine::FakeHttpAnswer answer;
    bool sessionHeld;
    // A log line the answer leads to, or "" for none.
    const char* logged;
};

void PrintTo(const SwapCase& c, std::ostream* os) {
    *os << c.name;
}

class SwapAnswerTest : public LoginTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapAnswerTest, TheLoginCompletesWhateverTheSwapAnswers) {
    const SwapCase& c = GetParam();
    Http().Script("POST", kLegacyLoginUrl, Answer(200, LegacyBody("acc-L")));
    Http().Script("POST", kSessionLoginUrl, c.answer);
    Http().Script("GET", PointsUrl("acc-L"), Answer(200, PointsBody(42)));
    log().Clear();

    manager->LoginWithCode(kLoginCode, false);
    StepSeconds(16.0);

    EXPECT_TRUE(manager->IsLoggedIn());
    EXPECT_EQ(manager->AccountId(), "acc-L");
    EXPECT_EQ(manager->UserName(), "legacy-player");
    EXPECT_EQ(EventsStartingWith("succeeded:"), std::vector<std::string>{"succeeded:Login successful!"});
    EXPECT_EQ(AuthSession::HasToken(), c.sessionHeld);
    if (c.sessionHeld) {
        EXPECT_EQ(AuthSession::AccessToken(), kAccessToken);
        EXPECT_EQ(AuthSession::AccountId(), "acc-L");
    }
    if (*c.logged != '\0') EXPECT_TRUE(log().Contains(c.logged)) << c.logged;

    const std::vector<Engine::RecordedHttpRequest> legacy = RequestsTo(kLegacyLoginUrl);
    ASSERT_EQ(legacy.size(), 1u);
    EXPECT_EQ(legacy[0].body, R"({"code":"CODE-7Q2X","game":"KESTRUN"})");
    const std::vector<Engine::RecordedHttpRequest> swap = RequestsTo(kSessionLoginUrl);
    ASSERT_EQ(swap.size(), 1u);
    EXPECT_EQ(swap[0].body, R"({"platformToken":"plat-T0KEN","game":"Kestrun"})");
    EXPECT_EQ(Header(swap[0], "Authorization"), "<none>");
    EXPECT_NE(Header(swap[0], "X-Device-Id"), "<none>");
    ExpectNoSecretLogged();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SwapAnswerTest,
    ::testing::Values(
        SwapCase{"sameAccount", Answer(200, TokenBody("acc-L")), true, ""},
        SwapCase{"anotherAccount", Answer(200, TokenBody("acc-other")), false,
                 "[Login] Session token is for another account - ignored"},
        SwapCase{"noAccount", Answer(200, R"({"success":true,"accessToken":"x","refreshToken":"y"})"), false,
                 "[Login] Session token is for another account - ignored"},
        SwapCase{"noToken", Answer(200, R"({"success":true,"accountId":"acc-L"})"), false, ""},
        SwapCase{"notJson", Answer(200, "<html>"), false, ""},
        SwapCase{"refused", Answer(401, R"({"code":"TOKEN_INVALID"})"), false,
                 "[Login] Session token swap failed (HTTP 401 TOKEN_INVALID) - continuing without a session "
                 "token"},
        SwapCase{"updateRequired", Answer(426, R"({"code":"UPDATE_REQUIRED"})"), false,
                 "[Login] Session token swap failed (HTTP 426 UPDATE_REQUIRED)"},
        SwapCase{"tooManyRequests", Answer(429, ""), false, "[Login] Session token swap failed (HTTP 429 )"},
        SwapCase{"authNotConfigured", Answer(503, R"({"code":"AUTH_NOT_CONFIGURED"})"), false,
                 "[Login] Session token swap failed (HTTP 503 AUTH_NOT_CONFIGURED)"},
        SwapCase{"timeOut", Silent(), false, "[Login] Session token swap failed (HTTP 0 )"},
        SwapCase{"connectionReset", Failing(Engine::HttpOutcome::ConnectionError), false,
                 "[Login] Session token swap failed (HTTP 0 )"}),
    [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

TEST_F(LoginTest, ALegacyAnswerWithoutAPlatformTokenCompletesWithoutASwap) {
    Http().Script(
        "POST", kLegacyLoginUrl,
        Answer(200, R"({"status":true,"data":{"accountId":"acc-L","userName":"u","tokenAmount":"3"}})"));
    manager->LoginWithCode(kLoginCode, true);
    Step(3);
    EXPECT_TRUE(manager->IsLoggedIn());
    EXPECT_TRUE(RequestsTo(kSessionLoginUrl).empty());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning,
                               "[Login] The platform login returned no token - "
                               "continuing without a session token"));
    EXPECT_TRUE(log().Contains("[AutoLogin] Successfully logged in as: u"));
}

}  // namespace
}  // namespace AccountTest
