// The progress calls when the backend fails them: the load on both paths, the save of a won level, the
// level run's start and an upgrade purchase. A failed load leaves the local record as it was and refuses
// every save, so the server's progress is never overwritten from a record that did not load; a failed save
// keeps the collected points and the pending win for the next one; a failed run start plays on without a
// run; a failed purchase charges nothing and keeps its Idempotency-Key on every attempt.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/faults/fault_matrix_test.h"
#include "account/level_runs/level_runs.h"
#include "account/upgrades/upgrade_api.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace AccountTest {

// An empty component that serves only as the host argument of BuyUpgrade.
class UpgradeHost : public Engine::Component {
    ENGINE_COMPONENT(UpgradeHost, "AccountTest.UpgradeHost")
};

namespace {

using Virelo::LevelProgressGuard;
using Virelo::LevelRuns;
using Virelo::SaveDataOnNetwork;
using Virelo::UpgradeApi;

// A returning player at level 4 with level 5 open, 90 Money and 40 RP on the server.
Backend::ProgressRecord Returning() {
    Backend::ProgressRecord record;
    record.levelNo = 4;
    record.currentLevel = 5;
    // The tests compare purchasedCash with the local Money and earnedCash with the local reward
    // points.
    record.purchasedCash = 90;
    record.earnedCash = 40;
    return record;
}

// The load's attempts all end, whatever they met.
class LoadFaultTest : public FaultMatrixCase {
protected:
    // Unlike LogInReady, this waits for the load to end and not for it to succeed, since seven of
    // the eight faults leave IsReady false.
    void LogInAndLoad() {
        Backend::ProgressRecord record = Returning();
        record.accountId = playerId;
        server->SeedProgress(record);
        manager->Login(userName, kSecretKey);
        ASSERT_TRUE(Settle([this] { return manager->IsLoggedIn() && !SaveDataOnNetwork::IsLoading(); }));
    }

    // What a failed load must leave: the local record untouched, saves refused, the server's progress
    // as it was even after a forced save.
    void ExpectNothingOverwritten(int money) {
        // The padded answer is still a valid one, so the load succeeds and the server's 90 Money
        // replaces the local amount.
        if (fault() == Fault::Megabyte) {
            EXPECT_TRUE(SaveDataOnNetwork::IsReady());
            EXPECT_EQ(Money(), 90) << "the server's balance";
            return;
        }
        ExpectSeen("[SaveDataOnNetwork] Could not load account data - playing on local data, saves disabled");
        EXPECT_FALSE(SaveDataOnNetwork::IsReady());
        EXPECT_EQ(Money(), money);
        // With the rules gone the server would accept a save, so the absence of a request shows
        // that the client itself refused to send one.
        server->ClearRules();
        SaveDataOnNetwork::SaveProgress(true);
        // The condition is already true, so this only waits for requests in flight to end.
        ASSERT_TRUE(Settle([] { return true; }));
        EXPECT_TRUE(server->RequestsTo(SaveDataOnNetwork::kProgressPath).empty());
        EXPECT_EQ(server->Progress(playerId)->levelNo, 4);
        EXPECT_EQ(server->Progress(playerId)->purchasedCash, 90);
    }
};

// Shared by both load suites. A row without a reason after the colon leaves the transport's
// wording open; 503 is named in the log, 429 and 426 are recognised by their toasts, and a 200
// with an unusable body ends as Unknown. The 3/3 shows that those loads used all three attempts.
const auto kLoadCases =
    ::testing::Values(FaultCase{Fault::TimeOut, "Load attempt 3/3 failed: "},
                      FaultCase{Fault::Reset, "Load attempt 3/3 failed: "},
                      FaultCase{Fault::ServerError, "Load attempt 3/3 failed: HTTP status 503"},
                      FaultCase{Fault::TooManyRequests, Toast(kRateLimitedToast)},
                      FaultCase{Fault::UpdateRequired, Toast(kUpdateToast)},
                      FaultCase{Fault::MalformedJson, "Load attempt 3/3 failed: Unknown"},
                      FaultCase{Fault::MissingKeys, "Load attempt 3/3 failed: Unknown"},
                      FaultCase{Fault::Megabyte, "[SaveDataOnNetwork] Server data applied successfully"});

// A type of its own, so the same table can be run once for each load path.
class MyProgressLoadFaultTest : public LoadFaultTest {};

TEST_P(MyProgressLoadFaultTest, LeavesTheLocalRecordAndRefusesSaves) {
    // Read before the login, because a successful load replaces this balance and a failed one must
    // leave it.
    const int money = Money();
    // The login sets off the load, so the rule has to be in place before it.
    Inject(fault(), "GET", SaveDataOnNetwork::kMyProgressPath);
    LogInAndLoad();
    // A fatal failure inside a helper ends only the helper, so the test has to stop itself.
    ASSERT_FALSE(HasFatalFailure());
    // Without a request on this path the fault was never met, and the checks below would prove
    // nothing.
    ASSERT_FALSE(server->RequestsTo(SaveDataOnNetwork::kMyProgressPath).empty());
    ExpectTheRowsText();
    ExpectLogLinesBounded();
    ExpectNothingOverwritten(money);
}

INSTANTIATE_TEST_SUITE_P(Faults, MyProgressLoadFaultTest, kLoadCases, FaultCaseName);

// The server without "/me/progress": the load falls back to the path that names the account.
class LegacyProgressLoadFaultTest : public LoadFaultTest {};

TEST_P(LegacyProgressLoadFaultTest, LeavesTheLocalRecordAndRefusesSaves) {
    const int money = Money();
    // The 404 sends the client to the legacy path. The fault sits on that path alone, so it is the
    // fallback's own failure that is tested.
    server->AddRule(Backend::ScriptRule::Reply("GET", SaveDataOnNetwork::kMyProgressPath, 404,
                                               R"({"code":"NOT_FOUND","message":"no such route"})"));
    const std::string legacyPath = std::string(SaveDataOnNetwork::kLegacyProgressPrefix) + playerId;
    Inject(fault(), "GET", legacyPath);
    LogInAndLoad();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(SaveDataOnNetwork::UsesLegacyProgressPath());
    ASSERT_FALSE(server->RequestsTo(legacyPath).empty());
    ExpectTheRowsText();
    ExpectLogLinesBounded();
    ExpectNothingOverwritten(money);
}

INSTANTIATE_TEST_SUITE_P(Faults, LegacyProgressLoadFaultTest, kLoadCases, FaultCaseName);

// Level 5 played to a win on its server run, with 25 RP picked up on the road, then the completion save.
class SaveFaultTest : public FaultMatrixCase {
protected:
    static constexpr int kLevel = 5;
    static constexpr int kPickedUp = 25;

    // Leaves a won level 5 with a server run and 25 unsent points, but saves nothing; the test
    // starts the save itself once its fault is in place.
    void WinLevelFive() {
        // The win follows the start at once, so the server must not ask for a minimum playing
        // time.
        server->SetMinWinSeconds(0);
        LogInReady(Returning());
        ASSERT_FALSE(HasFatalFailure());
        LevelRuns::OnLevelStarted(kLevel);
        // The run id comes with the server's answer, and the pending win is later compared with
        // it.
        ASSERT_TRUE(Settle([] { return LevelRuns::CurrentRunId().has_value(); }));
        // Static because the keptFinish lambda outlives this call and must not refer to a dead
        // local. The initialiser runs only once, hence the separate assignment for each case.
        static const Engine::GameObject* finish = nullptr;
        finish = Engine::GameObject::Create("Finish");
        Virelo::ProgressQueries& queries = Virelo::ProgressQueries::Installed();
        queries.isGameActive = [] { return true; };
        queries.keptFinish = [] { return finish; };
        // The guard is fed in the order of play: start, pickups, finish, completion. The queries
        // above must already report an active game and this finish.
        LevelProgressGuard::OnLevelStarted();
        LevelProgressGuard::AddLevelCash(kPickedUp);
        LevelProgressGuard::OnFinishReached(finish);
        ASSERT_EQ(LevelProgressGuard::CompleteLevel(), LevelProgressGuard::RunResult::Won);
        queries.isGameActive = [] { return false; };
    }
};

TEST_P(SaveFaultTest, KeepsThePointsAndTheWinForTheNextSave) {
    WinLevelFive();
    ASSERT_FALSE(HasFatalFailure());
    // Injected only after the win, so login, load and run start have met a healthy server.
    Inject(fault(), "POST", SaveDataOnNetwork::kProgressPath);
    SaveDataOnNetwork::SaveLevelCompletion(kLevel, true, false);
    ASSERT_TRUE(Settle([] { return !server->RequestsTo(SaveDataOnNetwork::kProgressPath).empty(); }));
    // The wait above can end with the first answer; half a second more gives follow-up work time
    // to run before the last wait.
    StepSeconds(0.5);
    ASSERT_TRUE(Settle([] { return true; }));

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    // The padded answer is a success: the pending win is cleared, the pool is emptied, and winning
    // level 5 opens level 6 on the server.
    if (fault() == Fault::Megabyte) {
        EXPECT_FALSE(SaveDataOnNetwork::Pending().pending);
        EXPECT_EQ(LevelProgressGuard::LevelCash(), 0);
        EXPECT_EQ(server->Progress(playerId)->currentLevel, kLevel + 1);
        EXPECT_EQ(RewardPoints(), server->Progress(playerId)->earnedCash);
        return;
    }
    EXPECT_TRUE(SaveDataOnNetwork::Pending().pending) << "the win waits for the next save";
    EXPECT_EQ(SaveDataOnNetwork::Pending().level, kLevel);
    EXPECT_EQ(SaveDataOnNetwork::Pending().runId, LevelRuns::CurrentRunId());
    EXPECT_EQ(LevelProgressGuard::LevelCash(), kPickedUp) << "unsent points go back to the pool";
    // The server applied nothing: level 5 is still the open one, and the 40 points have not become
    // 65.
    EXPECT_EQ(server->Progress(playerId)->currentLevel, kLevel);
    EXPECT_EQ(server->Progress(playerId)->earnedCash, 40);
}

// The Error saving rows are requests that got no answer or a bad status; the Failed to save rows
// got a 200 whose body was of no use.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaultTest,
    ::testing::Values(FaultCase{Fault::TimeOut, "Error saving game data: "},
                      FaultCase{Fault::Reset, "Error saving game data: "},
                      FaultCase{Fault::ServerError, "Error saving game data: HTTP status 503"},
                      FaultCase{Fault::TooManyRequests, Toast(kRateLimitedToast)},
                      FaultCase{Fault::UpdateRequired, Toast(kUpdateToast)},
                      FaultCase{Fault::MalformedJson, "Failed to save game data: Unknown"},
                      FaultCase{Fault::MissingKeys, "Failed to save game data: Unknown"},
                      FaultCase{Fault::Megabyte, "Game data saved successfully with cash collected: "}),
    FaultCaseName);

class StartLevelFaultTest : public FaultMatrixCase {};

TEST_P(StartLevelFaultTest, PlaysOnWithoutARunAndChargesNothing) {
    LogInReady(Returning());
    ASSERT_FALSE(HasFatalFailure());
    const int rewardPoints = RewardPoints();
    Inject(fault(), "POST", LevelRuns::kStartLevelPath);
    LevelRuns::OnLevelStarted(5);
    // Ends on either outcome, a run id or the last allowed attempt, so the success row and the
    // failing rows share one wait.
    const auto attemptsEnded = [] {
        return LevelRuns::CurrentRunId().has_value() ||
               server->RequestsTo(LevelRuns::kStartLevelPath).size() >= LevelRuns::kMaxAttempts;
    };
    ASSERT_TRUE(Settle(attemptsEnded));
    // Gives a fourth attempt time to show itself; the count of three below then rules it out.
    StepSeconds(3.0);
    ASSERT_TRUE(Settle([] { return true; }));

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    EXPECT_EQ(RewardPoints(), rewardPoints);
    if (fault() == Fault::Megabyte) {
        EXPECT_TRUE(LevelRuns::CurrentRunId().has_value());
        return;
    }
    EXPECT_FALSE(LevelRuns::CurrentRunId().has_value());
    EXPECT_EQ(server->RequestsTo(LevelRuns::kStartLevelPath).size(), 3u) << "three attempts, then none";
}

// Here 429 and 426 are recognised by their status in the log and not by a toast. A 200 without a
// runId has a message with no attempt number, yet it too must lead to three requests.
INSTANTIATE_TEST_SUITE_P(
    Faults, StartLevelFaultTest,
    ::testing::Values(
        FaultCase{Fault::TimeOut, "[LevelRuns] startLevel attempt 3/3 failed: "},
        FaultCase{Fault::Reset, "[LevelRuns] startLevel attempt 3/3 failed: "},
        FaultCase{Fault::ServerError, "[LevelRuns] startLevel attempt 3/3 failed: HTTP status 503"},
        FaultCase{Fault::TooManyRequests, "[LevelRuns] startLevel attempt 3/3 failed: HTTP status 429"},
        FaultCase{Fault::UpdateRequired, "[LevelRuns] startLevel attempt 3/3 failed: HTTP status 426"},
        FaultCase{Fault::MalformedJson, "[LevelRuns] startLevel failed: no runId"},
        FaultCase{Fault::MissingKeys, "[LevelRuns] startLevel failed: no runId"},
        FaultCase{Fault::Megabyte, "[LevelRuns] Run started for level 5"}),
    FaultCaseName);

class UpgradeFaultTest : public FaultMatrixCase {
protected:
    // Initialised while the fixture is constructed, after the base fixture and before SetUp, so
    // the host exists before the login.
    UpgradeHost* host = Engine::GameObject::Create("Panel")->AddComponent<UpgradeHost>();
};

TEST_P(UpgradeFaultTest, ChargesNothingAndKeepsItsKey) {
    LogInReady(Returning());
    ASSERT_FALSE(HasFatalFailure());
    Inject(fault(), "POST", UpgradeApi::kUpgradePath);
    // The callback writes to these locals: done says that the purchase has ended, bought that it
    // went through.
    bool done = false;
    bool bought = false;
    UpgradeApi::BuyUpgrade(host, Virelo::Upgrades::UpgradeType::Damage,
                           [&](bool ok, const std::optional<std::string>& message) {
                               done = true;
                               bought = ok;
                               told.push_back("upgrade:" + message.value_or("<none>"));
                           });
    ASSERT_TRUE(Settle([&] { return done; }));

    ExpectTheRowsText();
    ExpectLogLinesBounded();
    // A retry under a new key could count as a second purchase, so all attempts must share one.
    ExpectOneIdempotencyKey(UpgradeApi::kUpgradePath);
    EXPECT_EQ(bought, fault() == Fault::Megabyte);
    // The upgrade costs 50: a purchase leaves 40 of the 90 Money, a failure all 90, and server and
    // client must agree.
    const int charged = bought ? 50 : 0;
    EXPECT_EQ(server->Progress(playerId)->purchasedCash, 90 - charged);
    EXPECT_EQ(Money(), 90 - charged);
}

// The 503 row shows the message from the server's body, while a lost connection and an unusable
// 200 each get a fixed text.
INSTANTIATE_TEST_SUITE_P(
    Faults, UpgradeFaultTest,
    ::testing::Values(FaultCase{Fault::TimeOut, "upgrade:Network error. Please check your connection."},
                      FaultCase{Fault::Reset, "upgrade:Network error. Please check your connection."},
                      FaultCase{Fault::ServerError, "upgrade:The service is unavailable"},
                      FaultCase{Fault::TooManyRequests, Toast(kRateLimitedToast)},
                      FaultCase{Fault::UpdateRequired, Toast(kUpdateToast)},
                      FaultCase{Fault::MalformedJson, "upgrade:Upgrade failed. Please try again."},
                      FaultCase{Fault::MissingKeys, "upgrade:Upgrade failed. Please try again."},
                      FaultCase{Fault::Megabyte, "[UpgradeApi] damage upgraded to stage 1"}),
    FaultCaseName);

}  // namespace
}  // namespace AccountTest
