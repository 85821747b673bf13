// The points fetch: which answers set the balance, that an answer saying nothing about it (no data, a
// false status) changes nothing, the 15 s time-out, the account id escaped in the query, the bearer, and
// an answer for an account that is no longer the current one dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/session/auth_session.h"
#include "login_test.h"

namespace AccountTest {
namespace {

using Virelo::AuthSession;

struct PointsCase {
    const char* name;
    Engine::FakeHttpAnswer answer;
    // The balance afterwards; the login set it to 7.
    int points;
    bool errorLogged;
};

void PrintTo(const PointsCase& c, std::ostream* os) {
    *os << c.name;
}

class PointsAnswerTest : public LoginTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsAnswerTest, OnlyAnAnswerWithTheBalanceSetsIt) {
    const PointsCase& c = GetParam();
    AuthSession::SetTokens(kAccessToken, kRefreshToken, 1800, "acc-1");
    Http().Script("GET", PointsUrl("acc-1"), c.answer);
    manager->CompleteLogin("acc-1", "player", 7, false);
    log().Clear();
    StepSeconds(16.0);

    EXPECT_EQ(manager->Points(), c.points);
    EXPECT_EQ(EventsStartingWith("points:").back(), "points:" + std::to_string(c.points));
    EXPECT_EQ(log().Contains("✅ User Points Updated: "), c.points != 7);
    EXPECT_EQ(log().Contains(Engine::LogLevel::Error, "Error fetching points: "), c.errorLogged);

    const std::vector<Engine::RecordedHttpRequest> sent = RequestsTo(PointsUrl("acc-1"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(Header(sent[0], "Authorization"), std::string("Bearer ") + kAccessToken);
    EXPECT_NE(Header(sent[0], "X-Device-Id"), "<none>");
    ExpectNoSecretLogged();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PointsAnswerTest,
    ::testing::Values(
        PointsCase{"success", Answer(200, PointsBody(500)), 500, false},
        PointsCase{"zero", Answer(200, PointsBody(0)), 0, false},
        PointsCase{"statusFalse", Answer(200, R"({"status":false,"data":{"tokenAmount":500}})"), 7, false},
        PointsCase{"noData", Answer(200, R"({"status":true,"message":"ok"})"), 7, false},
        PointsCase{"balanceAsText", Answer(200, R"({"status":true,"data":{"tokenAmount":"500"}})"), 7, false},
        PointsCase{"notJson", Answer(200, "<html>"), 7, false},
        PointsCase{"unauthorized", Answer(401, R"({"code":"TOKEN_EXPIRED"})"), 7, true},
        PointsCase{"tooManyRequests", Answer(429, ""), 7, true},
        PointsCase{"serverError", Answer(500, ""), 7, true}, PointsCase{"timeOut", Silent(), 7, true},
        PointsCase{"connectionReset", Failing(Engine::HttpOutcome::ConnectionError), 7, true}),
    [](const ::testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

TEST_F(LoginTest, ASilentPointsHostGivesUpAfterFifteenSeconds) {
    Http().Script("GET", PointsUrl("acc-1"), Silent());
    manager->CompleteLogin("acc-1", "player", 7, false);
    StepSeconds(14.5);
    EXPECT_FALSE(log().Contains("Error fetching points"));
    StepSeconds(1.0);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Error fetching points: Operation timed out"));
}

TEST_F(LoginTest, TheAccountIdIsEscapedInThePointsQuery) {
    const std::string id = "a&b c#d/é";
    Http().Script("GET", PointsUrl("a%26b%20c%23d%2F%C3%A9"), Answer(200, PointsBody(31)));
    manager->CompleteLogin(id, "player", 0, false);
    Step(2);
    ASSERT_EQ(Http().Requests().size(), 1u);
    EXPECT_EQ(Http().Requests()[0].url, PointsUrl("a%26b%20c%23d%2F%C3%A9"));
    EXPECT_EQ(manager->Points(), 31);
}

TEST_F(LoginTest, APointsAnswerForThePreviousAccountIsDroppedAfterALogoutAndANewLogin) {
    Engine::FakeHttpAnswer late = Answer(200, PointsBody(500));
    late.delaySeconds = 5.0;
    Http().Script("GET", PointsUrl("acc-1"), late);
    Engine::FakeHttpAnswer later = Answer(200, PointsBody(20));
    later.delaySeconds = 10.0;
    Http().Script("GET", PointsUrl("acc-2"), later);

    manager->CompleteLogin("acc-1", "first", 7, false);
    manager->Logout();
    manager->CompleteLogin("acc-2", "second", 9, false);
    StepSeconds(6.0);
    EXPECT_EQ(manager->Points(), 9) << "acc-1's balance is not acc-2's";
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning,
                               "[Points] A points answer for an account no longer logged in - ignored"));
    StepSeconds(5.0);
    EXPECT_EQ(manager->Points(), 20);
    EXPECT_EQ(EventsStartingWith("points:"), (std::vector<std::string>{"points:7", "points:9", "points:20"}));
}

TEST_F(LoginTest, WithoutAnAccountThereIsNoPointsFetch) {
    EXPECT_EQ(manager->FetchPoints(), std::nullopt);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Account ID is null. Cannot fetch user points."));
    EXPECT_TRUE(Http().Requests().empty());
}

TEST_F(LoginTest, SettingThePointsRaisesThemAndSavesTheProgress) {
    manager->SetPoints(77);
    EXPECT_EQ(manager->Points(), 77);
    EXPECT_EQ(events, (std::vector<std::string>{"points:77", "SaveProgress"}));
    EXPECT_TRUE(log().Contains("✅ Local points updated from server: 77"));
}

}  // namespace
}  // namespace AccountTest
