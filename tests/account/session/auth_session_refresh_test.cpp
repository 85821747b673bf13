// The token refresh through the fake HTTP client: the answer rules, one request for concurrent refreshes,
// answers dropped once the session moved on, and the superseding of a refresh that never finished.
#include <gtest/gtest.h>

#include <optional>

#include "account/session/auth_session.h"
#include "engine/platform/fake_http_client.h"
#include "session_test_host.h"

namespace AccountTest {
namespace {

using Virelo::AuthSession;

// Sets the flag only once Refresh has run to its end, which lets a test tell a waiting refresh
// from a finished one. The bool must outlive the routine, since the routine writes through the
// pointer.
Engine::Routine RefreshThenMark(bool* done) {
    co_await AuthSession::Refresh();
    *done = true;
}

// One row of the answer table: what the server replies to a refresh, and the session state and
// events that must follow.
struct RefreshCase {
    const char* name;
    Engine::FakeHttpAnswer answer;
    // The access token and account afterwards ("" when the session ended).
    std::string accessAfter;
    std::string accountAfter;
    // Holds the message the session-ended event must carry; nullopt means that the event must not
    // be raised.
    std::optional<std::string> sessionEnded;
    bool updateRequired = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << c.name;
}

Engine::FakeHttpAnswer Answer(long status, std::string body) {
    Engine::FakeHttpAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// Status 0 stands for a request that got no HTTP response, so the outcome alone tells what went
// wrong.
Engine::FakeHttpAnswer Failing(Engine::HttpOutcome outcome) {
    Engine::FakeHttpAnswer answer;
    answer.status = 0;
    answer.outcome = outcome;
    return answer;
}

// The request stays open until its own time-out ends it, so a test has to step more than 15 s to
// see the result.
Engine::FakeHttpAnswer Silent() {
    Engine::FakeHttpAnswer answer;
    answer.noAnswer = true;
    return answer;
}

class RefreshAnswerTest : public SessionTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshAnswerTest, TheAnswerDecidesTheSession) {
    const RefreshCase& c = GetParam();
    // The held pair is a1 and r1 and a good answer brings a2 and r2, so the token left at the end
    // shows which pair won.
    AuthSession::SetTokens("a1", "r1", 1800, "acc-1");
    Http().Script("POST", kRefreshUrl, c.answer);

    bool done = false;
    host->StartRoutine(RefreshThenMark(&done));
    // Checked before the world takes a step: StartRoutine already runs Refresh up to its first
    // wait, and the flag is raised by then.
    EXPECT_TRUE(AuthSession::IsRefreshInFlight());
    tw.StepSeconds(16.0);  // past the 15 s time-out of a silent answer

    ASSERT_TRUE(done);
    EXPECT_FALSE(AuthSession::IsRefreshInFlight());
    EXPECT_EQ(AuthSession::AccessToken(), c.accessAfter);
    EXPECT_EQ(AuthSession::AccountId(), c.accountAfter);
    EXPECT_EQ(ended, c.sessionEnded ? std::vector<std::string>{*c.sessionEnded} : std::vector<std::string>{});
    EXPECT_EQ(updates.size(), c.updateRequired ? 1u : 0u);
    EXPECT_EQ(tw.log().Contains("[AuthSession] Token refreshed"), c.accessAfter == "a2");

    // Exactly one request for every row, so neither a 500 nor a time-out is retried by the refresh
    // itself.
    ASSERT_EQ(Http().Requests().size(), 1u);
    const Engine::RecordedHttpRequest& sent = Http().Requests()[0];
    EXPECT_EQ(sent.body, R"({"refreshToken":"r1"})");
    EXPECT_EQ(Header(sent, "Content-Type"), "application/json");
    EXPECT_TRUE(HasHeader(sent, "X-Device-Id"));
    EXPECT_FALSE(HasHeader(sent, "Authorization")) << "the refresh goes without the bearer";
    // Searches the whole log for the old refresh token and the new access token, whichever way the
    // refresh ended.
    for (const Engine::LogRecord& record : tw.log().Records()) {
        EXPECT_EQ(record.text.find("r1"), std::string::npos) << "a token was logged: " << record.text;
        EXPECT_EQ(record.text.find("a2"), std::string::npos) << "a token was logged: " << record.text;
    }
}

const std::string kEnded = AuthSession::kSessionEndedMessage;

// Only a 200 with both tokens, well-typed fields and no different account replaces the pair. A 200
// that cannot be used keeps the old pair. A 401 ends the session unless its code is
// TOKEN_ALREADY_USED, and so does an answer naming another account. A 426 raises the update event
// but keeps the tokens. The 500 row carries TOKEN_REVOKED and still keeps them, so the code counts
// only together with its status. The lambda turns each row's name into the test's suffix, so names
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, RefreshAnswerTest,
    ::testing::Values(
        RefreshCase{"success",
                    Answer(200, R"({"success":true,"accessToken":"a2","refreshToken":"r2","expiresIn":900,)"
                                R"("accountId":"acc-1","extra":[1]})"),
                    "a2", "acc-1", std::nullopt, false},
        RefreshCase{"successWithoutAccountKeepsTheHeldOne",
                    Answer(200, R"({"accessToken":"a2","refreshToken":"r2"})"), "a2", "acc-1", std::nullopt,
                    false},
        RefreshCase{"missingRefreshToken", Answer(200, R"({"success":true,"accessToken":"a2"})"), "a1",
                    "acc-1", std::nullopt, false},
        RefreshCase{"wrongTypeIsNoAnswer",
                    Answer(200, R"({"accessToken":"a2","refreshToken":"r2","expiresIn":"9"})"), "a1", "acc-1",
                    std::nullopt, false},
        RefreshCase{"notJson", Answer(200, "<html>"), "a1", "acc-1", std::nullopt, false},
        RefreshCase{"changedAccount",
                    Answer(200, R"({"accessToken":"a2","refreshToken":"r2","accountId":"acc-2"})"), "", "",
                    kEnded, false},
        RefreshCase{"tokenAlreadyUsed", Answer(401, R"({"code":"TOKEN_ALREADY_USED"})"), "a1", "acc-1",
                    std::nullopt, false},
        RefreshCase{"otherUnauthorized", Answer(401, R"({"code":"TOKEN_REVOKED"})"), "", "", kEnded, false},
        RefreshCase{"unauthorizedWithoutCode", Answer(401, ""), "", "", kEnded, false},
        RefreshCase{"upgradeRequired", Answer(426, R"({"code":"UPDATE_REQUIRED"})"), "a1", "acc-1",
                    std::nullopt, true},
        RefreshCase{"serverError", Answer(500, R"({"code":"TOKEN_REVOKED"})"), "a1", "acc-1", std::nullopt,
                    false},
        RefreshCase{"timeOut", Silent(), "a1", "acc-1", std::nullopt, false},
        RefreshCase{"connectionError", Failing(Engine::HttpOutcome::ConnectionError), "a1", "acc-1",
                    std::nullopt, false}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

TEST_F(SessionTest, ASuccessfulRefreshStartsANewLifetime) {
    AuthSession::SetTokens("a1", "r1", 400, "acc-1");
    Http().Script("POST", kRefreshUrl,
                  Answer(200, R"({"accessToken":"a2","refreshToken":"r2","expiresIn":900})"));
    // Read after SetTokens, which raises the number itself; the refresh must add exactly one more.
    const int generation = AuthSession::SessionGeneration();
    // Six frames of 1/60 s move the clock by 0.1 s. A lifetime counted from the login would then
    // leave about 899.88 s, outside the 0.05 tolerance, while the single frame after the refresh
    // costs only about 0.017 s.
    tw.Step(6);
    host->StartRoutine(AuthSession::Refresh());
    tw.Step(1);
    EXPECT_EQ(AuthSession::SessionGeneration(), generation + 1);
    EXPECT_NEAR(AuthSession::ExpiryTime() - tw.world().RealtimeNow(), 900.0, 0.05);
}

TEST_F(SessionTest, TwoRefreshesInOneFrameSendOneRequest) {
    AuthSession::SetTokens("a1", "r1", 1800, "acc-1");
    Engine::FakeHttpAnswer answer = Answer(200, R"({"accessToken":"a2","refreshToken":"r2"})");
    // Holds the first refresh open for three frames, so the second one starts while it is in
    // flight.
    answer.delayFrames = 3;
    Http().Script("POST", kRefreshUrl, answer);

    bool first = false;
    bool second = false;
    host->StartRoutine(RefreshThenMark(&first));
    host->StartRoutine(RefreshThenMark(&second));
    // Long enough for the delayed answer and for the waiting refresh to notice afterwards that the
    // first is done.
    tw.Step(6);

    EXPECT_TRUE(first);
    EXPECT_TRUE(second) << "the second refresh ends once the first has finished";
    EXPECT_EQ(RequestsTo(kRefreshUrl), 1u);
    EXPECT_EQ(AuthSession::AccessToken(), "a2");
    // That warning belongs to the superseding of a stuck refresh, which ordinary waiting must not
    // trigger.
    EXPECT_FALSE(tw.log().Contains("never finished"));
}

TEST_F(SessionTest, AnAnswerAfterTheSessionChangedIsDropped) {
    Engine::FakeHttpAnswer answer = Answer(200, R"({"accessToken":"a-late","refreshToken":"r-late"})");
    // The answer needs five frames, so the logout and the new login below both happen before it,
    // and eight steps take the test past its arrival.
    answer.delayFrames = 5;
    Http().Script("POST", kRefreshUrl, answer);

    // After a logout the session stays ended...
    AuthSession::SetTokens("a1", "r1", 1800, "acc-1");
    host->StartRoutine(AuthSession::Refresh());
    // With no host the logout clears the tokens and sends nothing, so the pending refresh is the
    // only traffic.
    AuthSession::Logout(nullptr);
    tw.Step(8);
    EXPECT_FALSE(AuthSession::HasToken());

    // ...and after a new login its tokens stay.
    AuthSession::SetTokens("a1", "r1", 1800, "acc-1");
    host->StartRoutine(AuthSession::Refresh());
    // The late answer names no account, so the account check cannot be what drops it; the refresh
    // has to notice that the session changed under it.
    AuthSession::SetTokens("b1", "s1", 1800, "acc-2");
    tw.Step(8);
    EXPECT_EQ(AuthSession::AccessToken(), "b1");
    EXPECT_EQ(AuthSession::AccountId(), "acc-2");
    EXPECT_FALSE(AuthSession::IsRefreshInFlight());
    // Neither a logout, a new login nor a dropped answer counts as the server ending the session.
    EXPECT_TRUE(ended.empty());
}

TEST_F(SessionTest, WithoutARefreshTokenNothingIsSent) {
    AuthSession::SetTokens("a1", "", 1800, "acc-1");
    bool done = false;
    host->StartRoutine(RefreshThenMark(&done));
    // True without a single step: with no refresh token, Refresh returns before its first wait.
    EXPECT_TRUE(done);
    EXPECT_TRUE(Http().Requests().empty());
}

// A refresh whose routine stopped with its host keeps the flag; 30 s later it no longer blocks.
TEST_F(SessionTest, ARefreshThatNeverFinishedIsSupersededAfterThirtySeconds) {
    AuthSession::SetTokens("a1", "r1", 1800, "acc-1");
    Http().Script("POST", kRefreshUrl, Silent());
    Http().Script("POST", kRefreshUrl, Answer(200, R"({"accessToken":"a2","refreshToken":"r2"})"));
    // The refresh gets a host of its own, so destroying it stops that routine while the shared
    // host lives on to start the second one.
    Engine::GameObject* doomed = Engine::GameObject::Create("Doomed");
    doomed->AddComponent<SessionHost>()->StartRoutine(AuthSession::Refresh());
    Engine::Object::Destroy(doomed);
    tw.StepSeconds(5.0);
    ASSERT_TRUE(AuthSession::IsRefreshInFlight());

    bool done = false;
    host->StartRoutine(RefreshThenMark(&done));
    // The first refresh is now 29 s old. That is well past the 15 s request time-out, so it is the
    // age of the refresh that frees the flag and not the end of its request.
    tw.StepSeconds(24.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 1u) << "within 30 s the later refresh waits";

    // At 31 s the limit has passed: the waiting refresh takes over, sends its own request and gets
    // the second scripted answer.
    tw.StepSeconds(2.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(RequestsTo(kRefreshUrl), 2u);
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Warning,
                                  "[AuthSession] A token refresh never finished - starting a new one"));
    EXPECT_FALSE(AuthSession::IsRefreshInFlight());
}

}  // namespace
}  // namespace AccountTest
