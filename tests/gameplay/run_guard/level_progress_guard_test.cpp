// The run guard: the level cash pool, the progress level, which completions count as wins, continues, the
// revive window, and server upgrade values turned into stages.
#include "gameplay/run_guard/level_progress_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/progress/progress_test.h"

namespace GameplayTest {
namespace {

using Engine::LogLevel;
using Guard = Virelo::LevelProgressGuard;
using RunResult = Virelo::LevelProgressGuard::RunResult;
using Virelo::Upgrades::UpgradeType;

// The ceiling at which the pool and the progress level must stop instead of wrapping round.
constexpr int kIntMax = std::numeric_limits<int>::max();

// The guard is reached through static calls, so its state lives outside the fixture. The tests
// count on Start() leaving it fresh: an empty pool, progress level 1 and no open run.
class LevelProgressGuardTest : public ProgressTest {
protected:
    void SetUp() override { Start(); }

    // A running level of an active game whose kept finish is `finish_`.
    void OpenRun() {
        // The queries read the fixture's fields at the moment they are called, so a test can
        // change gameActive_ after OpenRun() and the guard sees the new value.
        Virelo::ProgressQueries& queries = Virelo::ProgressQueries::Installed();
        queries.isGameActive = [this] { return gameActive_; };
        queries.keptFinish = [this] { return static_cast<const Engine::GameObject*>(finish_); };
        Guard::OnLevelStarted();
    }

    bool gameActive_ = true;
    Engine::GameObject* finish_ = Engine::GameObject::Create("Finish");
};

TEST_F(LevelProgressGuardTest, CashIsAddedOnlyWhileTheLevelIsInProgressAndSaturates) {
    // Zero and negative amounts are dropped rather than summed: 40, 0 and -7 leave 40, not 33.
    Guard::AddLevelCash(40);
    Guard::AddLevelCash(0);
    Guard::AddLevelCash(-7);
    EXPECT_EQ(Guard::LevelCash(), 40);
    EXPECT_TRUE(log().Contains("[LevelProgressGuard] Added 40 cash to level collection. Total: 40"));

    Record().SetStatus("COMPLETE");
    Guard::AddLevelCash(25);
    EXPECT_EQ(Guard::LevelCash(), 40) << "a won level collects nothing more";

    Record().SetStatus("IN_PROGRESS");
    // Emptying the pool and restoring it to 500 below the maximum makes the next 1000 overshoot by
    // 500, which must stop at the maximum.
    Guard::TakeLevelCash(40);
    Guard::RestoreLevelCash(kIntMax - 500);
    Guard::AddLevelCash(1000);
    EXPECT_EQ(Guard::LevelCash(), kIntMax);
    EXPECT_EQ(Guard::SaturatingAdd(kIntMax, 1), kIntMax);
    // Below the limit it is plain addition, negative operands included.
    EXPECT_EQ(Guard::SaturatingAdd(-3, 5), 2);
}

TEST_F(LevelProgressGuardTest, TakesClampsAndRestoresStayWithinThePool) {
    // The starting pool and the amount asked for, then the amount actually handed out and what
    // remains.
    struct Case {
        int pool, take, taken, left;
    };
    // A negative request takes nothing, and a request above the pool takes just what is there:
    // 1000 out of 40 yields 40 and leaves 0.
    const Case cases[] = {{40, -5, 0, 40}, {40, 1000, 40, 0}, {40, 15, 15, 25}, {0, 3, 0, 0}};
    for (const Case& c : cases) {
        // Clearing first makes the restored amount the whole pool, whatever the row before left
        // behind.
        Guard::ClearLevelCash();
        Guard::RestoreLevelCash(c.pool);
        EXPECT_EQ(Guard::TakeLevelCash(c.take), c.taken) << "take " << c.take << " of " << c.pool;
        EXPECT_EQ(Guard::LevelCash(), c.left);
    }

    Guard::RestoreLevelCash(100);
    // A clamp only lowers the pool: a limit of 612 leaves 100 alone, 30 cuts it to 30, and -4 acts
    // as 0.
    Guard::ClampLevelCash(612);
    EXPECT_EQ(Guard::LevelCash(), 100);
    Guard::ClampLevelCash(30);
    EXPECT_EQ(Guard::LevelCash(), 30);
    Guard::ClampLevelCash(-4);
    EXPECT_EQ(Guard::LevelCash(), 0) << "never below 0";

    // The earlier restores logged too, so the log is emptied before checking that a restore of
    // zero or less neither changes the pool nor writes a line.
    log().Clear();
    Guard::RestoreLevelCash(0);
    Guard::RestoreLevelCash(-9);
    EXPECT_EQ(Guard::LevelCash(), 0);
    EXPECT_FALSE(log().Contains("Restored"));
    Guard::RestoreLevelCash(12);
    EXPECT_TRUE(log().Contains("[LevelProgressGuard] Restored 12 unsent level cash. Total: 12"));
}

TEST_F(LevelProgressGuardTest, TheProgressLevelReadsAtLeastOneAndAdvancingStopsAtTheIntMaximum) {
    EXPECT_EQ(Guard::ProgressLevel(), 1);
    // Advancing counts from the level as read, not as stored: -3 reads as 1 and so advances to 2,
    // not to -2.
    for (const int stored : {0, -3}) {
        Guard::SetProgressLevel(stored);
        EXPECT_EQ(Guard::ProgressLevel(), 1);
        Guard::AdvanceProgressLevel();
        EXPECT_EQ(Guard::ProgressLevel(), 2);
    }
    Guard::SetProgressLevel(kIntMax);
    Guard::AdvanceProgressLevel();
    EXPECT_EQ(Guard::ProgressLevel(), kIntMax);
}

TEST_F(LevelProgressGuardTest, AReachedFinishMakesTheFirstCompletionAWinReportedOnce) {
    EXPECT_EQ(Guard::CompleteLevel(), RunResult::AlreadyEnded) << "no run yet";
    OpenRun();
    // A win needs an open run and then a report of the same object that keptFinish returns.
    Guard::OnFinishReached(finish_);
    EXPECT_EQ(Guard::CompleteLevel(), RunResult::Won);
    EXPECT_TRUE(Guard::IsWinPending());
    // The second completion finds the run closed but leaves the pending win in place.
    // IsWinPending() only looks at it, while ConsumeWinPending() hands it out once and clears it.
    EXPECT_EQ(Guard::CompleteLevel(), RunResult::AlreadyEnded);
    EXPECT_TRUE(Guard::ConsumeWinPending());
    EXPECT_FALSE(Guard::ConsumeWinPending());
    EXPECT_FALSE(Guard::IsWinPending());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

TEST_F(LevelProgressGuardTest, ACompletionWithoutTheKeptFinishIsNotPlayed) {
    // A real object that differs from finish_, so the guard has to compare identity and not merely
    // check for null.
    Engine::GameObject* other = Engine::GameObject::Create("Other Finish");
    // Each entry opens its own run, which also separates it from the one before; the order of
    // calls inside the lambda is what is being tested.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no finish reported", [&] { OpenRun(); }},
        {"a finish before the run",
         [&] {
             // Starting a level forgets any finish reported earlier, so this one does not help the
             // new run.
             Guard::OnFinishReached(finish_);
             OpenRun();
         }},
        {"a finish while the game is not active",
         [&] {
             OpenRun();
             // The game is inactive only during the report and active again by the time of
             // completion. The result therefore shows that the activity is judged when the finish
             // is reported, not later.
             gameActive_ = false;
             Guard::OnFinishReached(finish_);
             gameActive_ = true;
         }},
        {"a finish the level did not keep",
         [&] {
             OpenRun();
             Guard::OnFinishReached(other);
         }},
        {"no finish object",
         [&] {
             OpenRun();
             Guard::OnFinishReached(nullptr);
         }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        // Without this, the warning of an earlier entry would satisfy the check for this one.
        log().Clear();
        run();
        // NotPlayed means a run was open but had no valid finish; AlreadyEnded is the answer when
        // there is no open run.
        EXPECT_EQ(Guard::CompleteLevel(), RunResult::NotPlayed);
        EXPECT_FALSE(Guard::IsWinPending());
        EXPECT_TRUE(log().Contains(LogLevel::Warning,
                                   "[LevelProgressGuard] Level completed without reaching "
                                   "the finish line - not counted as a win"));
    }
}

TEST_F(LevelProgressGuardTest, AFailLeavesTheRunOpenAndOnlyItsFirstFailCounts) {
    OpenRun();
    // This query has a side effect: the first call records the fail, and later calls return false
    // until the next level start.
    EXPECT_TRUE(Guard::IsFirstFailSinceStart());
    EXPECT_FALSE(Guard::IsFirstFailSinceStart());
    Guard::GrantContinue();
    // HasContinue() only looks, while ConsumeContinue() spends the grant.
    EXPECT_TRUE(Guard::HasContinue());
    EXPECT_TRUE(Guard::ConsumeContinue());
    EXPECT_FALSE(Guard::ConsumeContinue()) << "one revive per grant";
    EXPECT_FALSE(Guard::HasContinue());

    Guard::OnFinishReached(finish_);
    EXPECT_EQ(Guard::CompleteLevel(), RunResult::Won) << "the revived run still counts";

    Guard::GrantContinue();
    OpenRun();
    EXPECT_FALSE(Guard::HasContinue()) << "a level start withdraws an unused continue";
    EXPECT_TRUE(Guard::IsFirstFailSinceStart());
}

TEST_F(LevelProgressGuardTest, TheReviveWindowLastsAtMostTenSecondsOfGameTime) {
    // The length asked for and the length of game time for which the window must hold.
    struct Case {
        float seconds;
        double protectedFor;
    };
    // Lengths above 10 seconds, infinity included, are cut to 10, while a negative length or NaN
    // opens no window.
    const Case cases[] = {{25.0f, 10.0},
                          {3.0f, 3.0},
                          {-1.0f, 0.0},
                          {std::nanf(""), 0.0},
                          {std::numeric_limits<float>::infinity(), 10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Guard::StartReviveWindow(c.seconds);
        if (c.protectedFor == 0.0) {
            EXPECT_FALSE(Guard::InReviveWindow());
            continue;
        }
        // The window is probed 0.1 seconds either side of its end, for example at 9.9 and 10.1,
        // which avoids relying on the exact boundary. By then it has run out, so the next row
        // starts without one.
        StepSeconds(c.protectedFor - 0.1);
        EXPECT_TRUE(Guard::InReviveWindow());
        StepSeconds(0.2);
        EXPECT_FALSE(Guard::InReviveWindow());
    }
}

TEST_F(LevelProgressGuardTest, AServerValueSelectsTheNearestStageTheFirstOfATie) {
    struct Case {
        float value;
        int stage;
    };
    // The Damage stages are worth 1, 2 and 3. A value of 1.5 is equally far from 1 and 2 and takes
    // the earlier stage 0, while 1.6 is nearer to 2 and takes stage 1. Values outside the range
    // end at the first or last stage.
    const Case cases[] = {{1.5f, 0}, {1.6f, 1}, {2.5f, 1}, {3.0f, 2}, {99.0f, 2}, {-4.0f, 0}};
    for (const Case& c : cases) {
        Guard::ApplyServerDamage(c.value);
        EXPECT_EQ(Upgrade(UpgradeType::Damage)->UpgradeLevel(), c.stage) << "server value " << c.value;
        // The record stores the value of the chosen stage, not the number sent: 1.6 ends up as 2.
        EXPECT_EQ(Record().DamageValue(), Upgrade(UpgradeType::Damage)->CurrentValue())
            << "the record follows";
    }
    Guard::ApplyServerFireRate(2.4f);
    Guard::ApplyServerHealth(13);
    EXPECT_EQ(Upgrade(UpgradeType::FireRate)->UpgradeLevel(), 1);
    EXPECT_EQ(Upgrade(UpgradeType::PlayerHealth)->UpgradeLevel(), 1);
    // The server's 13 is not a stage value; the record takes the 14 of the stage it was matched
    // to.
    EXPECT_EQ(Record().HealthValue(), 14);
}

TEST_F(LevelProgressGuardTest, ANonFiniteServerValueIsIgnored) {
    // Starting from stage 1 rather than 0 tells an ignored value apart from one that fell back to
    // the first stage.
    Guard::ApplyServerDamage(2.0f);
    for (const float value : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        log().Clear();
        Guard::ApplyServerDamage(value);
        EXPECT_EQ(Upgrade(UpgradeType::Damage)->UpgradeLevel(), 1);
        EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "for Damage is not a number - ignored"));
    }
}

TEST_F(LevelProgressGuardTest, TheStartOfTheApplicationResetsEveryValue) {
    // Every value checked below is first moved off its default, so a reset that skipped one would
    // show.
    OpenRun();
    Guard::OnFinishReached(finish_);
    Guard::AddLevelCash(30);
    Guard::SetProgressLevel(7);
    Guard::GrantContinue();
    Guard::StartReviveWindow(5.0f);
    // Running the earliest startup stage by hand replays the application start inside the test.
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);

    EXPECT_EQ(Guard::LevelCash(), 0);
    EXPECT_EQ(Guard::ProgressLevel(), 1);
    EXPECT_FALSE(Guard::HasContinue());
    EXPECT_FALSE(Guard::InReviveWindow());
    // With the run open and the finish reached this would have been a win, so the reset must have
    // closed the run as well.
    EXPECT_EQ(Guard::CompleteLevel(), RunResult::AlreadyEnded);
}

}  // namespace
}  // namespace GameplayTest
