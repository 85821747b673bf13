// The session's lifetimes, keep-alive loop, logout, error reactions and token extraction.
#include <gtest/gtest.h>

#include <optional>

#include "account/session/auth_session.h"
#include "account/session/session_records.h"
#include "engine/platform/fake_http_client.h"
#include "session_test_host.h"

namespace AccountTest {
namespace {

using Virelo::AuthSession;

TEST_F(SessionTest, LifetimesFollowExpiresIn) {
    // Zero and negative values fall back to 1800 s, and anything from 1 to 59 is raised to 60.
    // From 60 on the value is used as it is, so 61 stays 61.
    const std::pair<int, double> cases[] = {{-5, 1800}, {0, 1800}, {1, 60}, {60, 60}, {61, 61}, {3600, 3600}};
    for (const auto& [expiresIn, lifetime] : cases) {
        // Read anew for each row, because each SetTokens raises the number by one even when the
        // tokens are the same.
        const int generation = AuthSession::SessionGeneration();
        AuthSession::SetTokens("a", "r", expiresIn, "acc");
        EXPECT_NEAR(AuthSession::ExpiryTime() - tw.world().RealtimeNow(), lifetime, 1e-6) << expiresIn;
        EXPECT_EQ(AuthSession::SessionGeneration(), generation + 1);
    }
    const int generation = AuthSession::SessionGeneration();
    // Clearing counts as a session change too, which is how a refresh still in flight can tell
    // that its answer is out of date.
    AuthSession::ClearTokens();
    EXPECT_FALSE(AuthSession::HasToken());
    EXPECT_EQ(AuthSession::AccountId(), "");
    EXPECT_EQ(AuthSession::SessionGeneration(), generation + 1);
}

TEST_F(SessionTest, ARefreshIsDueFromThreeHundredSecondsBeforeExpiry) {
    // One second above the 300 s limit, so two seconds of stepping cross it: 301 s left is not
    // due, 299 s left is.
    AuthSession::SetTokens("a", "r", 301, "acc");
    EXPECT_FALSE(AuthSession::NeedsRefresh()) << "301 s left";
    tw.StepSeconds(2.0);
    EXPECT_TRUE(AuthSession::NeedsRefresh()) << "299 s left";
    // With 100 s left a refresh would be due by time; only the empty refresh token holds it back.
    AuthSession::SetTokens("a", "", 100, "acc");
    EXPECT_FALSE(AuthSession::NeedsRefresh()) << "nothing to refresh with";
    AuthSession::ClearTokens();
    EXPECT_FALSE(AuthSession::NeedsRefresh());
}

TEST_F(SessionTest, RefreshIfNeededSendsOnlyWhenDue) {
    Http().Script("POST", kRefreshUrl,
                  {.status = 200, .body = R"({"accessToken":"a2","refreshToken":"r2"})"});
    AuthSession::SetTokens("a1", "r1", 1800, "acc");
    // 1800 s are left, far above the 300 s limit, so the routine ends without a request.
    host->StartRoutine(AuthSession::RefreshIfNeeded());
    tw.Step(2);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 0u);
    // Setting a 200 s lifetime puts the session inside the limit at once, with no need to step the
    // clock.
    AuthSession::SetTokens("a1", "r1", 200, "acc");
    host->StartRoutine(AuthSession::RefreshIfNeeded());
    tw.Step(2);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 1u);
    EXPECT_EQ(AuthSession::AccessToken(), "a2");
}

// Quarter-second frames: the loop's timing is measured in tens of seconds.
class KeepAliveTest : public SessionTest {
protected:
    // Steps of 0.25 s make the ten seconds between two ticks 40 frames instead of 600.
    KeepAliveTest() : SessionTest(0.25) {
        // Every answer keeps the token due, so each tick of a loop sends one refresh.
        Http().Script("POST", kRefreshUrl,
                      {.status = 200, .body = R"({"accessToken":"a2","refreshToken":"r2","expiresIn":100})"});
        // 100 s is below the 300 s limit, so the very first tick already finds a refresh due.
        AuthSession::SetTokens("a1", "r1", 100, "acc");
    }
};

TEST_F(KeepAliveTest, OneLoopTicksEveryTenSecondsOfRealTime) {
    AuthSession::StartKeepAlive(host);
    AuthSession::StartKeepAlive(host);  // refused: the loop ticked just now
    // No step has been taken yet, so the first tick runs inside StartKeepAlive itself.
    EXPECT_EQ(RequestsTo(kRefreshUrl), 1u) << "the first tick refreshes at once";
    // Ticks fall at about 0, 10, 20 and 30 s. The checks sit beside them: 9.5 s is just before the
    // second, 10.5 s just after it, 21 s after the third and 31.5 s after the fourth.
    tw.StepSeconds(9.5);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 1u);
    tw.StepSeconds(1.0);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 2u);
    tw.world().SetTimeScale(0.0);  // real time goes on while the game is paused
    tw.StepSeconds(10.5);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 3u);
    // Refused, as the running loop ticked about a second ago. A second loop would tick at once and
    // push the count past four.
    AuthSession::StartKeepAlive(host);
    tw.StepSeconds(10.5);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 4u) << "still one loop";
}

TEST_F(KeepAliveTest, AStoppedLoopIsReplacedOnceItsLastTickIsSixtySecondsOld) {
    // The loop runs on a host of its own, so destroying that object stops the loop without any
    // word to the session.
    Engine::GameObject* doomed = Engine::GameObject::Create("Doomed");
    AuthSession::StartKeepAlive(doomed->AddComponent<SessionHost>());
    Engine::Object::Destroy(doomed);
    // The only tick was at 0 s. At 30 s it is too young for a new loop to be accepted; after 5 s
    // and 26 s more it is 61 s old, and the next start takes over and ticks at once.
    tw.StepSeconds(30.0);
    AuthSession::StartKeepAlive(host);
    tw.StepSeconds(5.0);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 1u) << "refused while the last tick is under 60 s old";
    tw.StepSeconds(26.0);
    AuthSession::StartKeepAlive(host);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 2u);
    AuthSession::StartKeepAlive(nullptr);  // no host: nothing
}

TEST_F(SessionTest, LogoutClearsAtOnceThenRevokesTheOldTokens) {
    AuthSession::SetTokens("a1", "r1", 1800, "acc");
    const int generation = AuthSession::SessionGeneration();
    // The request checked below still carries r1 and a1, so Logout has to take both tokens aside
    // before it clears the session.
    AuthSession::Logout(host);
    EXPECT_FALSE(AuthSession::HasToken()) << "cleared before anything is sent";
    EXPECT_EQ(AuthSession::SessionGeneration(), generation + 1);
    // The revoking request goes out from a routine on the host, so the world has to run before it
    // is looked for.
    tw.Step(2);

    ASSERT_EQ(RequestsTo(kLogoutUrl), 1u);
    const Engine::RecordedHttpRequest& sent = Http().Requests()[0];
    EXPECT_EQ(sent.body, R"({"refreshToken":"r1"})");
    EXPECT_EQ(Header(sent, "Authorization"), "Bearer a1");
    EXPECT_EQ(Header(sent, "Content-Type"), "application/json");
    EXPECT_TRUE(HasHeader(sent, "X-Device-Id"));

    AuthSession::Logout(host);  // nothing held: nothing sent
    AuthSession::SetTokens("a2", "r2", 1800, "acc");
    AuthSession::Logout(nullptr);  // no host: cleared, nothing sent
    tw.Step(2);
    EXPECT_FALSE(AuthSession::HasToken());
    // Counts requests to every route: neither the empty logout nor the one without a host added
    // anything to the first.
    EXPECT_EQ(Http().Requests().size(), 1u);
}

TEST_F(SessionTest, JsonPostCarriesTheCommonHeadersAndTheBearerOnlyWhenAsked) {
    // The bearer is asked for here, but no token is held, so the header must be left out rather
    // than sent empty.
    const auto anonymous = AuthSession::CreateJsonPost(AuthSession::BackendUrl("/x"), R"({"a":1})", true);
    EXPECT_EQ(anonymous->method, "POST");
    EXPECT_EQ(anonymous->url, "https://backend.test/x");
    EXPECT_EQ(anonymous->body, R"({"a":1})");
    EXPECT_DOUBLE_EQ(anonymous->timeoutSeconds, 15.0);
    for (const auto& [name, value] : anonymous->headers)
        EXPECT_NE(name, "Authorization") << "no token held";

    AuthSession::SetTokens("a1", "r1", 1800, "acc");
    const auto withBearer = AuthSession::CreateJsonPost("https://backend.test/x", "", true);
    const auto without = AuthSession::CreateJsonPost("https://backend.test/x", "", false);
    EXPECT_EQ(withBearer->body, "");
    // Looks through a request not yet sent, which the fixture's Header does not take. The fallback
    // is spelled std::string because all returns of a lambda must deduce the same type; a bare
    // literal would not compile beside value.
    const auto authorization = [](const Engine::HttpRequest& request) {
        for (const auto& [name, value] : request.headers)
            if (name == "Authorization") return value;
        return std::string("<none>");
    };
    EXPECT_EQ(authorization(*withBearer), "Bearer a1");
    EXPECT_EQ(authorization(*without), "<none>");
}

TEST_F(SessionTest, WithoutAHostARequestFailsAtOnceAsAConnectionError) {
    // Takes back the backend host that the fixture's constructor set, leaving the settings as
    // shipped.
    Virelo::DeploymentSettings::ResetStatics();
    ASSERT_EQ(Virelo::DeploymentSettings::BackendHost(), "") << "the shipped settings name no host";
    AuthSession::SetTokens("a1", "r1", 100, "acc");
    host->StartRoutine(AuthSession::Refresh());
    tw.Step(1);
    EXPECT_FALSE(AuthSession::IsRefreshInFlight());
    // A connection error says nothing about the tokens, so the session goes on with the old pair.
    EXPECT_EQ(AuthSession::AccessToken(), "a1");
    ASSERT_EQ(Http().Requests().size(), 1u);
    // With an empty host the URL is just the path; the request still reaches the HTTP client and
    // fails there.
    EXPECT_EQ(Http().Requests()[0].url, AuthSession::kRefreshPath);
}

// One row of the reaction table. The handled field is the return value of HandleAuthError, and the
// others are the effects it must have, where nullopt means that the session goes on.
struct AuthErrorCase {
    long status;
    const char* body;
    bool handled;
    std::optional<std::string> sessionEnded;
    bool updateRequired = false;
    bool rateLimited = false;
};

TEST_F(SessionTest, HandleAuthErrorFollowsItsTableInOrder) {
    const std::string ended = AuthSession::kSessionEndedMessage;
    const std::string mismatch = AuthSession::kAccountMismatchMessage;
    // The order shows where rows overlap: 426 wins over ACCOUNT_MISMATCH in its body, while
    // UPDATE_REQUIRED counts with any status, even 200. TOKEN_EXPIRED is left unhandled with the
    // tokens kept, so that the caller can refresh. A 429 needs no body, and RATE_LIMITED works
    // without a 429.
    const AuthErrorCase cases[] = {
        {426, "", true, std::nullopt, true, false},
        {426, R"({"code":"ACCOUNT_MISMATCH"})", true, std::nullopt, true, false},
        {403, R"({"code":"ACCOUNT_MISMATCH"})", true, mismatch, false, false},
        {401, R"({"code":"TOKEN_INVALID"})", true, ended, false, false},
        {401, R"({"code":"TOKEN_REVOKED"})", true, ended, false, false},
        {401, R"({"code":"TOKEN_EXPIRED"})", false, std::nullopt, false, false},
        {403, R"({"code":"UPDATE_REQUIRED"})", true, std::nullopt, true, false},
        {200, R"({"code":"UPDATE_REQUIRED"})", true, std::nullopt, true, false},
        {403, R"({"code":"FORBIDDEN"})", false, std::nullopt, false, false},
        {403, "", false, std::nullopt, false, false},
        {429, "", true, std::nullopt, false, true},
        {400, R"({"code":"RATE_LIMITED"})", true, std::nullopt, false, true},
        {500, "not json", false, std::nullopt, false, false},
    };
    for (const AuthErrorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        // Each row needs a held token of its own: an earlier row may have ended the session, and
        // ending it again without a token raises nothing.
        AuthSession::SetTokens("a1", "r1", 1800, "acc");
        // The local string named ended hides the fixture's list of the same name, hence the this->
        // here and below.
        this->ended.clear();
        updates.clear();
        // Toasts are checked through the log, so one left from an earlier row would count for this
        // one.
        tw.log().Clear();
        EXPECT_EQ(AuthSession::HandleAuthError(c.status, c.body), c.handled);
        EXPECT_EQ(this->ended,
                  c.sessionEnded ? std::vector<std::string>{*c.sessionEnded} : std::vector<std::string>{});
        EXPECT_EQ(AuthSession::HasToken(), !c.sessionEnded);
        EXPECT_EQ(updates, c.updateRequired ? std::vector<std::string>{AuthSession::kUpdateRequiredMessage}
                                            : std::vector<std::string>{});
        // Without the overlay in this world, a toast shows in the log.
        EXPECT_EQ(tw.log().Contains(std::string("[System Message]: ") + AuthSession::kUpdateRequiredMessage),
                  c.updateRequired);
        EXPECT_EQ(tw.log().Contains(std::string("[System Message]: ") + AuthSession::kRateLimitedMessage),
                  c.rateLimited);
    }
}

TEST_F(SessionTest, EndSessionWarnsAndRaisesOnlyWhileATokenIsHeld) {
    AuthSession::SetTokens("a1", "r1", 1800, "acc");
    AuthSession::EndSession("bye");
    // The first call cleared the tokens, so this one neither warns nor raises, and its text never
    // reaches the list.
    AuthSession::EndSession("again");
    EXPECT_EQ(ended, std::vector<std::string>{"bye"});
    EXPECT_EQ(tw.log().Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Warning, "[AuthSession] Session ended by the server"));
    EXPECT_FALSE(AuthSession::HasToken());
}

TEST_F(SessionTest, ErrorBodiesAreReadWithoutThrowing) {
    EXPECT_EQ(AuthSession::ReadErrorCode(R"({"code":"TOKEN_EXPIRED","message":"old","more":{}})"),
              "TOKEN_EXPIRED");
    EXPECT_EQ(AuthSession::ReadErrorMessage(R"({"code":"X","message":"old"})"), "old");
    // Covers no text, broken JSON, JSON that is not an object, a code that is a number, an empty
    // message and missing keys. Each gives nullopt, so callers need only one check.
    for (const char* body : {"", "{", "[1,2]", "\"text\"", R"({"code":5})", R"({"message":""})", "{}"}) {
        EXPECT_EQ(AuthSession::ReadErrorCode(body), std::nullopt) << body;
        EXPECT_EQ(AuthSession::ReadErrorMessage(body), std::nullopt) << body;
    }
    AuthSession::SetTokens("a1", "r1", 1800, "acc");
    // Three things must hold together: status 401, the code TOKEN_EXPIRED and a held token. Each
    // check below takes one of them away.
    EXPECT_TRUE(AuthSession::IsTokenExpired(401, R"({"code":"TOKEN_EXPIRED"})"));
    EXPECT_FALSE(AuthSession::IsTokenExpired(403, R"({"code":"TOKEN_EXPIRED"})"));
    EXPECT_FALSE(AuthSession::IsTokenExpired(401, R"({"code":"TOKEN_INVALID"})"));
    AuthSession::ClearTokens();
    EXPECT_FALSE(AuthSession::IsTokenExpired(401, R"({"code":"TOKEN_EXPIRED"})")) << "no token held";
}

TEST(ExtractToken, FindsTheFirstQuotedTokenKeysValue) {
    // The first matching key in text order wins, even a nested one, so authToken beats the later
    // accessToken. Keys must be quoted and match in case, refreshToken is not taken, and an empty
    // value counts as none.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"({"jwt" : "abc"})", "abc"},
        {R"({"token":""})", std::nullopt},
        {R"({"data":{"authToken":"x1"},"accessToken":"x2"})", "x1"},
        {R"({"accessToken":	"t"})", "t"},
        {R"({"refreshToken":"r"})", std::nullopt},
        {R"({"Token":"r"})", std::nullopt},
        {"token: abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AuthSession::ExtractToken(text), expected) << text;
    // A long body is searched without running out of stack.
    const std::string longValue(200000, 'v');
    EXPECT_EQ(AuthSession::ExtractToken(R"({"token":")" + longValue + "\"}"), longValue);
}

TEST(SessionRecords, WrittenCompactInOrderAndReadTolerantly) {
    EXPECT_EQ(Virelo::RefreshRequest{"r1"}.ToJson(), R"({"refreshToken":"r1"})");
    EXPECT_EQ(Virelo::TokenResponse{}.ToJson(),
              R"({"success":false,"code":"","message":"","accessToken":"","refreshToken":"","expiresIn":0,)"
              R"("accountId":"","userName":"","tokenAmount":0})");
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Virelo::ErrorBody{"C", "m"}.ToJson()), R"({"code":"C","message":"m"})");
    // A token that is not valid UTF-8 is written with a replacement character instead of throwing.
    EXPECT_EQ(Virelo::RefreshRequest{"r\xff"}.ToJson(), "{\"refreshToken\":\"r\xef\xbf\xbd\"}");

    // Fields that are missing keep their defaults and unknown ones are skipped, so the server may
    // add fields freely.
    const auto read = Virelo::TokenResponse::Parse(R"({"tokenAmount":7,"userName":"p","unknown":true})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tokenAmount, 7);
    EXPECT_EQ(read->userName, "p");
    EXPECT_EQ(read->accessToken, "");
    // One bad field rejects the whole answer instead of falling back to a default: a wrong type, a
    // fraction for an integer, or 9999999999, which is beyond the 2147483647 a 32-bit int can
    // hold. An array or plain text is rejected as well.
    for (const char* wrong : {R"({"success":"yes"})", R"({"expiresIn":1.5})", R"({"tokenAmount":9999999999})",
                              R"({"accountId":12})", "[]", "nope"})
        EXPECT_FALSE(Virelo::TokenResponse::Parse(wrong)) << wrong;
}

}  // namespace
}  // namespace AccountTest
