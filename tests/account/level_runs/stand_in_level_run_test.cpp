// Level runs against the stand-in backend: the run the server opens is the one a save of that level
// reports, a run left unreported past its validity is charged at the next start, and a level above the
// server's is refused and reloads the progress.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "account/deployment/deployment_settings.h"
#include "account/level_runs/level_runs.h"
#include "account/session/aes_encryption.h"
#include "account/session/json_fields.h"
#include "account/stand_in_account_test.h"
#include "framework/currency/currency_controller.h"

namespace AccountTest {
namespace {

using Virelo::LevelRuns;

// A loss of the level with the run, every field enciphered, as the progress save sends it.
std::string LossSave(const std::string& accountId, int level, const std::string& runId) {
    nlohmann::ordered_json body;
    const std::vector<std::pair<const char*, std::string>> plain = {
        {"accountId", accountId},
        {"gameId", Virelo::DeploymentSettings::GameId()},
        {"levelNo", std::to_string(level)},
        {"reward", "0"},
        {"cash", "0"},
        {"status", "IN_PROGRESS"},
        {"levelResult", "LOSS"},
        {"damage", R"({"value":1})"},
        {"fireAt", R"({"value":2})"},
        {"health", R"({"value":10})"},
        {"adWatched", "False"},
        {"cashCollected", "0"},
        {"resetGame", "False"},
        {"runId", runId}};
    for (const auto& [key, text] : plain)
        body[key] = Virelo::AESEncryption::Encrypt(text).value;
    return Virelo::JsonFields::Dump(body);
}

class StandInLevelRunTest : public StandInAccountTest {
protected:
    bool PumpUntilRunsSettle() {
        return PumpUntil([] { return Engine::PlatformServices::Http().InFlightCount() == 0; });
    }
};

TEST_F(StandInLevelRunTest, TheServersRunIsTheOneTheLevelsSaveReports) {
    Backend::ProgressRecord record;
    record.currentLevel = 3;
    LogIn(record);

    LevelRuns::OnLevelStarted(2);
    ASSERT_TRUE(PumpUntil([] { return LevelRuns::CurrentRunId().has_value(); }));
    ASSERT_EQ(server->RequestsTo(LevelRuns::kStartLevelPath).size(), 1u);
    const std::string runId = *LevelRuns::CurrentRunId();

    const auto first = Post("/api/v2/shooter/progress", LossSave(playerId, 2, runId));
    EXPECT_EQ(first->Status(), 200) << first->ResponseBody();
    const auto again = Post("/api/v2/shooter/progress", LossSave(playerId, 2, runId));
    EXPECT_EQ(again->Status(), 400) << "a reported run is closed";
    EXPECT_EQ(Virelo::AuthSession::ReadErrorCode(again->ResponseBody()), "INVALID_RUN");
}

TEST_F(StandInLevelRunTest, ARunLeftUnreportedIsChargedAtTheNextStart) {
    Backend::ProgressRecord record;
    record.currentLevel = 3;
    record.earnedCash = 100;
    server->SetExpiresIn(7200);  // the session outlives the run
    LogIn(record);
    Virelo::CurrencyController::SetServerBalance(Virelo::CurrencyType::RewardPoints, 100);

    LevelRuns::OnLevelStarted(1);
    ASSERT_TRUE(PumpUntil([] { return LevelRuns::CurrentRunId().has_value(); }));
    server->Advance(std::chrono::seconds(1801));
    LevelRuns::OnLevelStarted(2);
    ASSERT_TRUE(PumpUntil([] { return LevelRuns::CurrentRunId().has_value(); }));

    EXPECT_EQ(Virelo::CurrencyController::GetAmount(Virelo::CurrencyType::RewardPoints), 90);
    EXPECT_EQ(server->Progress(playerId)->earnedCash, 90);
    EXPECT_TRUE(log().Contains("[LevelRuns] Penalty for unfinished earlier runs: -10 RP"));
}

TEST_F(StandInLevelRunTest, ALevelAboveTheServersIsRefusedAndReloadsTheProgress) {
    Backend::ProgressRecord record;
    record.currentLevel = 3;
    LogIn(record);

    LevelRuns::OnLevelStarted(5);
    ASSERT_TRUE(PumpUntil([this] { return progress->reloads == 1; }));
    StepSeconds(5);
    ASSERT_TRUE(PumpUntilRunsSettle());
    EXPECT_EQ(server->RequestsTo(LevelRuns::kStartLevelPath).size(), 1u) << "a refusal is not retried";
    EXPECT_FALSE(LevelRuns::CurrentRunId().has_value());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[LevelRuns] startLevel refused: "));
}

}  // namespace
}  // namespace AccountTest
