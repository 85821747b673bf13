// The progress sync played end to end: the game started as main() starts it, pointed at the in-process
// stand-in backend as `--stand-in-backend` does (its certificate trusted, its field key installed). The
// player logs in, the server's progress loads, the test level is played to a win with the player's hands,
// and the completion save reaches the server, every field deciphered here with the server's key and the
// engine's own cipher. The server's answer sets the balances, and the next login loads the same progress.
// Every wait pumps frames in a loop bounded by wall time.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/deployment/deployment_settings.h"
#include "account/level_runs/level_runs.h"
#include "account/network/network_manager.h"
#include "account/progress/save_data_on_network.h"
#include "account/upgrades/upgrade_api.h"
#include "backend/stand_in_server.h"
#include "engine/platform/platform_services.h"
#include "framework/currency/currency_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "game_start_test.h"
#include "gameplay/enemies/enemy_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/progress/level_rp_limits.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"
#include "gameplay/squad/player_behavior.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_main_menu.h"
#include "stand_in_deployment.h"
#include "support/sealed_fields.h"

namespace Virelo {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kSecretKey = 4321;
constexpr const char* kSavePath = "/api/v2/shooter/progress";
constexpr const char* kStartLevelPath = "/api/v2/shooter/startLevel";
constexpr int kCollected = 120;  // the chest and the money gate of the test level

std::array<std::uint8_t, 32> KeyBytes(const std::string& hex) {
    std::array<std::uint8_t, 32> key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return key;
}

// "1" for 1.0, "1.5" for 1.5: the server's stage values as the client writes them.
std::string ValueText(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (decimals == 0) return R"({"value":)" + text + "}";
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    return R"({"value":)" + text + "}";
}

class ProgressStandInTest : public GameStartTest {
protected:
    static void SetUpTestSuite() { server = std::make_unique<Backend::StandInServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        server->ClearRules();
        server->ClearRequests();
        // The test world's frames outrun the server's real clock.
        server->SetMinWinSeconds(0);
        playerId = server->SeedAccount("player", kSecretKey, 500);
        Backend::ProgressRecord seeded;
        seeded.accountId = playerId;
        seeded.recordId = "0123456789abcdef01234567";
        seeded.purchasedCash = 150;
        seeded.earnedCash = 30;
        seeded.damageLevel = 2;
        server->SeedProgress(seeded);

        UseStandInBackend(*server);
        StartAtTheMenu();
        if (HasFatalFailure()) return;
        LoadTheFixtureLevel();
    }

    bool Quiet() { return Engine::PlatformServices::Http().InFlightCount() == 0; }

    void LogIn() {
        NetworkManager::Instance()->Login("player", static_cast<int>(kSecretKey));
        ASSERT_TRUE(PumpUntil([this] { return SaveDataOnNetwork::IsReady() && Quiet(); }))
            << ::testing::PrintToString(log().Lines(Engine::LogLevel::Warning));
    }

    static int Balance(CurrencyType type) { return CurrencyController::GetAmount(type); }
    static int DamageStage() {
        return UpgradesController::GetUpgrade(Upgrades::UpgradeType::Damage)->UpgradeLevel();
    }

    static inline std::unique_ptr<Backend::StandInServer> server;
    std::string playerId;
};

TEST_F(ProgressStandInTest, AWonLevelReachesTheServerWhoseAnswerSetsTheBalancesAndTheNextLoginLoadsThemBack) {
    LogIn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Balance(CurrencyType::Money), 150);
    EXPECT_EQ(Balance(CurrencyType::RewardPoints), 30);
    EXPECT_EQ(DamageStage(), 2);

    PlayTheFixtureLevelToAWin();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([this] { return Quiet(); }));  // the run's start
    ASSERT_EQ(server->RequestsTo(kStartLevelPath).size(), 1u) << "the level start opens a run";
    ASSERT_TRUE(LevelRuns::CurrentRunId().has_value());
    // A finished level takes its upgrades back to the first stage; the server keeps its own.
    EXPECT_EQ(DamageStage(), 0);
    ASSERT_TRUE(StepUntilCompleteDeclineShows());
    Tap(*UIController::FindPage<UIComplete>()->noThanksButton);
    ASSERT_TRUE(PumpUntil([this] { return !server->RequestsTo(kSavePath).empty() && Quiet(); }));

    const std::vector<Backend::RecordedRequest> saves = server->RequestsTo(kSavePath);
    ASSERT_EQ(saves.size(), 1u);
    const auto damage = Backend::ProgressRules::StageOf("damage", 0);
    const auto fireAt = Backend::ProgressRules::StageOf("fireAt", 0);
    const auto health = Backend::ProgressRules::StageOf("health", 0);
    ASSERT_TRUE(damage && fireAt && health);
    const int reward = std::min(LevelController::Instance()->database->levels[0]->RewardAmount(),
                                LevelRpLimits::RewardCap(1));
    std::vector<EngineTest::SealedField> expected = {
        {"accountId", playerId},
        {"gameId", DeploymentSettings::GameId()},
        {"levelNo", "1"},
        {"reward", std::to_string(reward)},
        {"cash", "150"},
        {"status", "COMPLETE"},
        {"levelResult", "WIN"},
        {"damage", ValueText(damage->value, 2)},
        {"fireAt", ValueText(fireAt->value, 1)},
        {"health", ValueText(health->value, 0)},
        {"adWatched", "False"},
        // The complete page's credit of the reward stays in the level's pool, so it is collected too.
        {"cashCollected", std::to_string(kCollected + reward)},
        {"resetGame", "False"},
    };
    std::vector<EngineTest::SealedField> sent =
        EngineTest::OpenSealedFields(saves[0].body, KeyBytes(server->FieldKeyHex()));
    ASSERT_EQ(sent.size(), 14u);
    EXPECT_EQ(sent.back().first, "runId");
    EXPECT_EQ(sent.back().second, LevelRuns::CurrentRunId().value_or("<none>"));
    sent.pop_back();
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(saves[0].Header("Content-Type"), "application/json");

    const std::optional<Backend::ProgressRecord> stored = server->Progress(playerId);
    ASSERT_TRUE(stored.has_value());
    // The server took the win: the next level is open, the points and the reward credited, and its
    // answer holds the balances the player now sees.
    EXPECT_EQ(stored->currentLevel, 2);
    EXPECT_EQ(stored->earnedCash, 30 + (kCollected + reward) + reward);
    EXPECT_FALSE(SaveDataOnNetwork::Pending().pending);
    EXPECT_FALSE(log().Contains("Save refused"));
    ASSERT_TRUE(PumpUntil([this] { return Quiet() && !SaveDataOnNetwork::IsLoading(); }));
    const int money = Balance(CurrencyType::Money);
    const int rewardPoints = Balance(CurrencyType::RewardPoints);
    EXPECT_EQ(money, server->Progress(playerId)->purchasedCash);
    EXPECT_EQ(rewardPoints, server->Progress(playerId)->earnedCash);
    EXPECT_EQ(DamageStage(), 2) << "the server's stage, from its answer";
    ASSERT_TRUE(UpgradeApi::ServerLevels().has_value()) << "kept where the upgrade purchases read them";
    EXPECT_EQ(UpgradeApi::ServerLevels()->damage, server->Progress(playerId)->damageLevel);

    // The next session: a guest's fresh record first, then the login brings the server's progress back.
    NetworkManager::Instance()->Logout();
    NetworkManager::Instance()->StartGuestSession();
    ASSERT_NE(Balance(CurrencyType::RewardPoints), rewardPoints);
    LogIn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Balance(CurrencyType::Money), money);
    EXPECT_EQ(Balance(CurrencyType::RewardPoints), rewardPoints);
    EXPECT_EQ(DamageStage(), 2);
    EXPECT_EQ(LevelProgressGuard::ProgressLevel(), 3);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

}  // namespace
}  // namespace Virelo
