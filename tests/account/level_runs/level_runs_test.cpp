// Level runs through the fake HTTP client: who asks for a run, what the request carries, which answers
// are retried and how far apart, that a newer start silences an older one while its penalty still
// counts, and that an answer about an account no longer logged in applies nothing.
#include "account/level_runs/level_runs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "account/deployment/deployment_settings.h"
#include "account/server_progress_test.h"
#include "engine/core/object.h"
#include "framework/currency/currency_controller.h"

namespace AccountTest {
namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::LevelRuns;

const std::string kStartLevelUrl = std::string(kLoginBackend) + LevelRuns::kStartLevelPath;

std::string RunBody(const std::string& runId, int penalty = 0, int acceptedLevel = 5) {
    return R"({"status":true,"message":"Run started","currentLevel":5,"data":{"runId":")" + runId +
           R"(","levelNo":5,"acceptedLevel":)" + std::to_string(acceptedLevel) +
           R"(,"startedAt":"2027-01-03T06:00:00Z","minWinSeconds":3,"validForSeconds":1800,)" +
           R"("expiredRunPenalty":)" + std::to_string(penalty) + "}}";
}

Engine::FakeHttpAnswer Delayed(Engine::FakeHttpAnswer answer, int frames) {
    answer.delayFrames = frames;
    return answer;
}

class LevelRunsTest : public ServerProgressTest {
protected:
    std::vector<Engine::RecordedHttpRequest> Starts() { return RequestsTo(kStartLevelUrl); }
    static int Points() { return CurrencyController::GetAmount(CurrencyType::RewardPoints); }
    static std::string LevelOf(const Engine::RecordedHttpRequest& request) {
        return OpenField(nlohmann::json::parse(request.body).at("levelNo").get<std::string>());
    }
};

struct NotReadyCase {
    const char* name;
    std::function<void(Virelo::NetworkManager&, FakeServerProgress&)> arrange;
};

void PrintTo(const NotReadyCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelRunsNotReadyTest : public LevelRunsTest, public ::testing::WithParamInterface<NotReadyCase> {};

TEST_P(LevelRunsNotReadyTest, KeepsTheLevelAndSendsNothing) {
    GetParam().arrange(*manager, *progress);
    Step();
    LevelRuns::OnLevelStarted(5);
    StepSeconds(3);
    EXPECT_EQ(LevelRuns::CurrentLevel(), 5);
    EXPECT_FALSE(LevelRuns::CurrentRunId().has_value());
    EXPECT_TRUE(Starts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRunsNotReadyTest,
    ::testing::Values(NotReadyCase{"a load running",
                                   [](Virelo::NetworkManager&, FakeServerProgress& p) { p.ready = false; }},
                      NotReadyCase{"a guest", [](Virelo::NetworkManager& m,
                                                 FakeServerProgress&) { m.StartGuestSession(); }},
                      NotReadyCase{"no network manager", [](Virelo::NetworkManager& m, FakeServerProgress&) {
                                       Engine::Object::Destroy(m.gameObject());
                                   }}));

TEST_F(LevelRunsTest, AskedRunCarriesTheEncipheredFieldsAndItsIdIsKept) {
    Http().Script("POST", kStartLevelUrl, Answer(200, RunBody("run-7", 0, 6)));
    LevelRuns::OnLevelStarted(5);
    Step(2);

    const auto sent = Starts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Header(sent[0], "Content-Type"), "application/json");
    EXPECT_EQ(Header(sent[0], "Authorization"), std::string("Bearer ") + kAccessToken);
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(sent[0].body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"accountId", "gameId", "levelNo"}));
    EXPECT_EQ(OpenField(body["accountId"]), kPlayerId);
    EXPECT_EQ(OpenField(body["gameId"]), Virelo::DeploymentSettings::GameId());
    EXPECT_EQ(OpenField(body["levelNo"]), "5");

    EXPECT_EQ(LevelRuns::CurrentRunId(), "run-7");
    EXPECT_TRUE(log().Contains("[LevelRuns] Run started for level 5 (server minimum 3s, valid 1800s)"));
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Warning, "[LevelRuns] Level 5 is counted by the server as level 6"));
}

struct AttemptCase {
    const char* name;
    std::vector<Engine::FakeHttpAnswer> answers;
    size_t attempts;
    const char* runId;  // null: none
    int reloads;
};

void PrintTo(const AttemptCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelRunsAttemptTest : public LevelRunsTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(LevelRunsAttemptTest, RetriesTwoSecondsApartUpToTheThirdAttempt) {
    const AttemptCase& c = GetParam();
    for (const Engine::FakeHttpAnswer& answer : c.answers)
        Http().Script("POST", kStartLevelUrl, answer);
    LevelRuns::OnLevelStarted(5);
    StepSeconds(60);

    const auto sent = Starts();
    ASSERT_EQ(sent.size(), c.attempts);
    for (size_t i = 1; i < sent.size(); ++i)
        EXPECT_GE(sent[i].frame - sent[i - 1].frame, 120) << "attempt " << i + 1 << " came early";
    for (const auto& request : sent)
        EXPECT_EQ(LevelOf(request), "5");
    if (c.runId == nullptr)
        EXPECT_FALSE(LevelRuns::CurrentRunId().has_value());
    else
        EXPECT_EQ(LevelRuns::CurrentRunId(), c.runId);
    EXPECT_EQ(progress->reloads, c.reloads);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRunsAttemptTest,
    ::testing::Values(
        AttemptCase{"a 500", {Answer(500, "")}, 3, nullptr, 0},
        AttemptCase{"no connection", {Failing(Engine::HttpOutcome::ConnectionError)}, 3, nullptr, 0},
        AttemptCase{"no answer in 10 s", {Silent()}, 3, nullptr, 0},
        AttemptCase{"a success without a run id",
                    {Answer(200, R"({"status":true,"data":{"runId":""}})")},
                    3,
                    nullptr,
                    0},
        AttemptCase{"a status false", {Answer(200, R"({"status":false,"message":"later"})")}, 3, nullptr, 0},
        AttemptCase{"a body that does not read", {Answer(200, "<html>")}, 3, nullptr, 0},
        AttemptCase{
            "a run on the second attempt", {Answer(502, ""), Answer(200, RunBody("run-2"))}, 2, "run-2", 0},
        AttemptCase{"a 400", {Answer(400, R"({"code":"INVALID_FIELD"})")}, 1, nullptr, 0},
        AttemptCase{"a 404", {Answer(404, "")}, 1, nullptr, 0},
        AttemptCase{"a locked level",
                    {Answer(400, R"({"status":false,"code":"LEVEL_LOCKED","currentLevel":3})")},
                    1,
                    nullptr,
                    1},
        AttemptCase{"a locked level in a body that does not read whole",
                    {Answer(400, R"({"code":"LEVEL_LOCKED","currentLevel":"3"})")},
                    1,
                    nullptr,
                    1}));

TEST_F(LevelRunsTest, ALaterStartSilencesTheEarlierAnswerButItsPenaltyIsCharged) {
    CurrencyController::SetAmount(CurrencyType::RewardPoints, 50);
    Http().Script("POST", kStartLevelUrl, Delayed(Answer(200, RunBody("old", 70)), 30));
    Http().Script("POST", kStartLevelUrl, Delayed(Answer(200, RunBody("new")), 60));
    LevelRuns::OnLevelStarted(3);
    Step();
    LevelRuns::OnLevelStarted(4);
    Step(35);
    EXPECT_EQ(Points(), 0) << "70 charged on 50 held";
    EXPECT_FALSE(LevelRuns::CurrentRunId().has_value());
    EXPECT_TRUE(log().Contains("[LevelRuns] Penalty for unfinished earlier runs: -70 RP"));
    Step(40);
    EXPECT_EQ(LevelRuns::CurrentRunId(), "new");
    EXPECT_EQ(LevelRuns::CurrentLevel(), 4);
}

TEST_F(LevelRunsTest, ALaterStartStopsTheEarlierRetries) {
    Http().Script("POST", kStartLevelUrl, Answer(500, ""));
    Http().Script("POST", kStartLevelUrl, Answer(200, RunBody("run-4")));
    LevelRuns::OnLevelStarted(3);
    StepSeconds(1);
    LevelRuns::OnLevelStarted(4);
    StepSeconds(10);
    const auto sent = Starts();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(LevelOf(sent[0]), "3");
    EXPECT_EQ(LevelOf(sent[1]), "4");
    EXPECT_EQ(LevelRuns::CurrentRunId(), "run-4");
}

TEST_F(LevelRunsTest, AnAnswerForAnAccountNoLongerLoggedInAppliesNothing) {
    CurrencyController::SetAmount(CurrencyType::RewardPoints, 50);
    Http().Script("POST", kStartLevelUrl, Delayed(Answer(200, RunBody("run-x", 20)), 10));
    LevelRuns::OnLevelStarted(5);
    Step();
    manager->CompleteLogin("acc-2", "other", 0, false);
    Step(15);
    EXPECT_EQ(Points(), 50);
    EXPECT_FALSE(LevelRuns::CurrentRunId().has_value());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning,
                               "[LevelRuns] A startLevel answer for an account no longer"));
}

TEST_F(LevelRunsTest, AResetEndsTheRun) {
    Http().Script("POST", kStartLevelUrl, Answer(200, RunBody("run-7")));
    LevelRuns::OnLevelStarted(5);
    Step(2);
    ASSERT_EQ(LevelRuns::CurrentRunId(), "run-7");
    LevelRuns::Reset();
    EXPECT_EQ(LevelRuns::CurrentLevel(), 0);
    EXPECT_FALSE(LevelRuns::CurrentRunId().has_value());
}

}  // namespace
}  // namespace AccountTest
