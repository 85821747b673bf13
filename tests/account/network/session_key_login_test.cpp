// The session key login through the fake HTTP client: what each class of answer does to the player's
// login (completed, refused, retryable, the fall-back to the legacy host), to the stored auto-login data
// and to LastFailureTransient, the request as sent, and no secret in the log.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/login/auto_login_manager.h"
#include "account/session/api_headers.h"
#include "engine/platform/platform_services.h"
#include "login_test.h"

namespace AccountTest {
namespace {

using Virelo::AuthSession;
using Virelo::AutoLoginManager;
using Virelo::NetworkManager;

constexpr const char* kInvalid = NetworkManager::kInvalidCredentialsMessage;
constexpr const char* kNetwork = NetworkManager::kNetworkErrorMessage;

enum class Ends { LoggedIn, FellBackToLegacy, Failed };

struct KeyLoginCase {
    const char* name;
    Engine::FakeHttpAnswer answer;
    Ends ends;
    // The failure text raised, for Ends::Failed.
    const char* failure;
    bool transient;
    // Whether the stored auto-login data is gone afterwards.
    bool storedCleared;
    bool updateRequired;
};

void PrintTo(const KeyLoginCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyLoginAnswerTest : public LoginTest, public ::testing::WithParamInterface<KeyLoginCase> {};

// An auto-login from a stored key, so that both "clears the stored data" and "keeps it" show.
TEST_P(KeyLoginAnswerTest, TheAnswerDecidesTheLogin) {
    const KeyLoginCase& c = GetParam();
    AutoLoginManager::Instance()->SaveLoginData("player", kSecretKeyText, "", "");
    Http().Script("POST", kSessionLoginUrl, c.answer);
    Http().Script("POST", kLegacyLoginUrl, Answer(200, LegacyBody("acc-L")));
    Http().Script("GET", PointsUrl("acc-1"), Answer(200, PointsBody(500)));
    Http().Script("GET", PointsUrl("acc-L"), Answer(200, PointsBody(42)));
    manager->SetLastFailureTransient(!c.transient);
    log().Clear();

    manager->AutoLogin("player", kSecretKey);
    EXPECT_TRUE(log().Contains("[AutoLogin] Logging in..."));
    StepSeconds(16.0);  // past the 15 s time-out of a silent host

    EXPECT_EQ(manager->LastFailureTransient(), c.transient);
    EXPECT_EQ(!AutoLoginManager::Instance()->HasData(), c.storedCleared);
    EXPECT_EQ(EventsStartingWith("updateRequired").size(), c.updateRequired ? 1u : 0u);
    const std::vector<Engine::RecordedHttpRequest> legacy = RequestsTo(kLegacyLoginUrl);
    switch (c.ends) {
        case Ends::LoggedIn:
            EXPECT_TRUE(manager->IsLoggedIn());
            EXPECT_EQ(manager->AccountId(), "acc-1");
            EXPECT_EQ(AuthSession::AccessToken(), kAccessToken);
            EXPECT_EQ(AuthSession::AccountId(), "acc-1");
            EXPECT_EQ(manager->Points(), 500);
            EXPECT_TRUE(legacy.empty());
            EXPECT_TRUE(log().Contains("[AutoLogin] Successfully logged in as: player"));
            break;
        case Ends::FellBackToLegacy:
            EXPECT_TRUE(manager->IsLoggedIn());
            EXPECT_EQ(manager->AccountId(), "acc-L");
            EXPECT_EQ(manager->UserName(), "legacy-player");
            EXPECT_FALSE(AuthSession::HasToken()) << "a key login on the legacy host holds no session";
            ASSERT_EQ(legacy.size(), 1u);
            EXPECT_EQ(legacy[0].body, R"({"userName":"player","androidKey":918273,"game":"KESTRUN"})");
            break;
        case Ends::Failed:
            EXPECT_FALSE(manager->IsLoggedIn());
            EXPECT_EQ(EventsStartingWith("failed:"),
                      std::vector<std::string>{std::string("failed:") + c.failure});
            EXPECT_TRUE(EventsStartingWith("succeeded:").empty());
            EXPECT_TRUE(legacy.empty());
            break;
    }
    ExpectNoSecretLogged();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KeyLoginAnswerTest,
    ::testing::Values(
        KeyLoginCase{"success", Answer(200, TokenBody("acc-1")), Ends::LoggedIn, nullptr, false, false,
                     false},
        KeyLoginCase{"successFalse",
                     Answer(200, R"({"success":false,"accessToken":"x","accountId":"acc-1"})"), Ends::Failed,
                     kInvalid, false, true, false},
        KeyLoginCase{"successWithoutToken", Answer(200, R"({"success":true,"accountId":"acc-1"})"),
                     Ends::Failed, kInvalid, false, true, false},
        KeyLoginCase{"successWithoutAccount", Answer(200, R"({"success":true,"accessToken":"x"})"),
                     Ends::Failed, kInvalid, false, true, false},
        KeyLoginCase{"successNotJson", Answer(200, "<html>"), Ends::Failed, kInvalid, false, true, false},
        KeyLoginCase{"unauthorized", Answer(401, R"({"code":"INVALID_CREDENTIALS"})"), Ends::FellBackToLegacy,
                     nullptr, false, false, false},
        KeyLoginCase{"notFound", Answer(404, ""), Ends::FellBackToLegacy, nullptr, false, false, false},
        KeyLoginCase{"authNotConfigured", Answer(503, R"({"code":"AUTH_NOT_CONFIGURED"})"),
                     Ends::FellBackToLegacy, nullptr, false, false, false},
        KeyLoginCase{"otherForbidden", Answer(403, R"({"code":"FORBIDDEN"})"), Ends::FellBackToLegacy,
                     nullptr, false, false, false},
        KeyLoginCase{"accountDisabled", Answer(403, R"({"code":"ACCOUNT_DISABLED"})"), Ends::Failed,
                     NetworkManager::kAccountDisabledMessage, false, true, false},
        KeyLoginCase{"tooManyAttempts", Answer(429, R"({"code":"RATE_LIMITED"})"), Ends::Failed,
                     NetworkManager::kTooManyAttemptsMessage, true, false, false},
        KeyLoginCase{"updateRequired", Answer(426, R"({"code":"UPDATE_REQUIRED"})"), Ends::Failed,
                     NetworkManager::kUpdateToLogInMessage, false, false, true},
        KeyLoginCase{"requestTimeout", Answer(408, ""), Ends::Failed, kNetwork, true, false, false},
        KeyLoginCase{"otherUnavailable", Answer(503, R"({"code":"MAINTENANCE"})"), Ends::Failed, kNetwork,
                     true, false, false},
        KeyLoginCase{"serverError", Answer(500, ""), Ends::Failed, kNetwork, true, false, false},
        KeyLoginCase{"timeOut", Silent(), Ends::Failed, kNetwork, true, false, false},
        KeyLoginCase{"connectionReset", Failing(Engine::HttpOutcome::ConnectionError), Ends::Failed, kNetwork,
                     true, false, false},
        KeyLoginCase{"unreadableAnswer", Failing(Engine::HttpOutcome::DataProcessingError), Ends::Failed,
                     kNetwork, true, false, false}),
    [](const ::testing::TestParamInfo<KeyLoginCase>& info) { return std::string(info.param.name); });

TEST_F(LoginTest, TheKeyLoginSendsTheKeyAsDecimalTextWithTheCommonHeadersAndNoBearer) {
    AuthSession::SetTokens("old-access", "old-refresh", 1800, "acc-0");
    Http().Script("POST", kSessionLoginUrl, Answer(200, TokenBody("acc-1")));
    manager->Login("player", kSecretKey);
    EXPECT_FALSE(AuthSession::HasToken()) << "the old session is cleared before the request";
    EXPECT_TRUE(log().Contains("[Login] Logging in..."));

    const std::vector<Engine::RecordedHttpRequest> sent = RequestsTo(kSessionLoginUrl);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body,
              R"({"userName":"player","androidKey":"918273","password":"918273","game":"Kestrun"})");
    EXPECT_EQ(Header(sent[0], "Content-Type"), "application/json");
    EXPECT_EQ(Header(sent[0], "X-Device-Id"), Virelo::ApiHeaders::GetInstallId());
    EXPECT_EQ(Header(sent[0], "X-Client-Version"), Engine::PlatformServices::AppVersion());
    EXPECT_EQ(Header(sent[0], "Authorization"), "<none>");
}

TEST_F(LoginTest, ARefusalWithAnUnlistedCodeWarnsBeforeFallingBackWithTheSameCredentials) {
    Http().Script("POST", kSessionLoginUrl, Answer(401, R"({"code":"INVALID_CREDENTIALS"})"));
    Http().Script("POST", kLegacyLoginUrl, Answer(401, R"({"status":false})"));
    manager->Login("player", kSecretKey);
    Step(3);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[Login] Rejected: HTTP 401 INVALID_CREDENTIALS"));
    EXPECT_EQ(EventsStartingWith("failed:"), std::vector<std::string>{std::string("failed:") + kInvalid});
    EXPECT_FALSE(manager->LastFailureTransient()) << "the legacy host's refusal decides";
}

TEST_F(LoginTest, AMissingSessionLoginWarnsThatThePlatformLoginIsUsed) {
    Http().Script("POST", kSessionLoginUrl, Answer(404, ""));
    Http().Script("POST", kLegacyLoginUrl, Answer(200, LegacyBody("acc-L")));
    manager->Login("player", kSecretKey);
    Step(3);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning,
                               "[Login] Session login not available yet - using the platform login"));
    EXPECT_TRUE(manager->IsLoggedIn());
}

TEST_F(LoginTest, OnlyADefiniteRefusalOfAnAutoLoginClearsTheStoredData) {
    struct Case {
        bool autoLogin;
        bool definite;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "auto " << c.autoLogin << ", definite " << c.definite);
        AutoLoginManager::Instance()->SaveLoginData("player", kSecretKeyText, "", "");
        events.clear();
        manager->ReportLoginFailure("nope", c.autoLogin, c.definite);
        EXPECT_EQ(events, std::vector<std::string>{"failed:nope"});
        EXPECT_EQ(AutoLoginManager::Instance()->HasData(), !(c.autoLogin && c.definite));
    }
}

}  // namespace
}  // namespace AccountTest
