// The progress save through the fake HTTP client: the clamps and the win rule on what is sent, the gate
// with its trailing save, the answer rules (balances only from the newest save, points back to the pool
// when unsent, the refusals that reload, resend or drop the win), the completion callback, and an answer
// that arrives after its player logged out.
#include <gtest/gtest.h>

#include "account/level_runs/level_runs.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "gameplay/progress/level_rp_limits.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/progress/save_data_controller.h"
#include "progress_sync_test.h"

namespace AccountTest {
namespace {

using Virelo::LevelProgressGuard;
using Virelo::LevelResult;
using Virelo::SaveDataOnNetwork;

// The three amounts differ so a mix-up shows: purchasedCash becomes the Money balance (55),
// earnedCash the reward points (200), and rpCredited is only logged as +12.
constexpr const char* kBalances = R"({"purchasedCash":55,"earnedCash":200,"rpCredited":12})";

// Each test starts with a player already loaded at level 3 with 40 Money and 25 reward points, one
// save answer scripted and a fresh level record. Tests that need other answers call ClearScript
// first, because scripted answers for a URL are used in order and the last one repeats.
class ProgressSaveTest : public ProgressSyncTest {
protected:
    void SetUp() override {
        ProgressSyncTest::SetUp();
        LoadWith(kReturningPlayer);
        ASSERT_TRUE(SaveDataOnNetwork::IsReady());
        // Scripted after LoadWith, which clears the script before it loads; set earlier, this
        // answer would be gone.
        Http().Script("POST", kSaveUrl, Answer(200, SaveAnswer(kBalances)));
        Record().StartNewLevel();
    }

    // The run guard holds a finished level: the completion save of that level reports a win.
    static void FinishARun() {
        // Static because the query lambdas capture nothing and stay installed after this function
        // returns. A second call makes a new object and the same lambda then returns that one.
        static const Engine::GameObject* finish = nullptr;
        finish = Engine::GameObject::Create("Finish");
        Virelo::ProgressQueries& queries = Virelo::ProgressQueries::Installed();
        queries.isGameActive = [] { return true; };
        queries.keptFinish = [] { return finish; };
        LevelProgressGuard::OnLevelStarted();
        LevelProgressGuard::OnFinishReached(finish);
        // A fatal failure here leaves only this helper, so the test body goes on and the game
        // stays reported as active.
        ASSERT_EQ(LevelProgressGuard::CompleteLevel(), LevelProgressGuard::RunResult::Won);
        queries.isGameActive = [] { return false; };
    }

    // Calls StartSave directly, so the two-second gate of SaveProgress does not hold it back and
    // two calls one frame apart both go out. The cash and the upgrade numbers are fillers, since
    // the live values are sent instead. The collected points should already be in the pool,
    // because the save takes them from there.
    static void Save(int level, int reward, LevelResult result, int collected = 0) {
        SaveDataOnNetwork::StartSave(kPlayerId, 0, level, "IN_PROGRESS", 10, reward, result, 1.0f, 2.0f, true,
                                     collected);
    }
    // Relies on the request being in flight when the save call returns; otherwise the loop would
    // end before its first step. The limit of 600 frames, about 10 s at 60 frames a second, turns
    // a request that is never answered into a failed check instead of a hang.
    void StepUntilSaved() {
        for (int frame = 0; frame < 600 && SaveInFlightOrQueued(); ++frame)
            Step();
    }
    // Sees only requests the client already holds. A trailing save still waiting for the cooldown
    // does not count, so tests of the queue step by seconds instead.
    bool SaveInFlightOrQueued() { return Http().InFlightCount() > 0; }
};

TEST_F(ProgressSaveTest, TheLevelRewardAndPoolAreCutToWhatThePlayerReached) {
    struct ClampCase {
        const char* name;
        int progress;
        int level;
        int reward;
        int pool;
        std::string levelSent;
        std::string rewardSent;
        std::string collectedSent;
    };
    // With progress 7, level 9 is sent as 7 and a reward of 500 as 10. A pool of 5000 goes out as
    // the level's own maximum, taken from LevelRpLimits so that the case follows that table. At
    // the lower end, level 0 becomes 1 and reward -4 becomes 0, while a pool of 3 passes
    // unchanged.
    const ClampCase cases[] = {
        {"level ahead of progress", 7, 9, 5, 0, "7", "5", "0"},
        {"reward above the cap", 7, 7, 500, 0, "7", "10", "0"},
        {"pool above its limit", 7, 7, 0, 5000, "7", "0",
         std::to_string(Virelo::LevelRpLimits::MaxLevelCash(7))},
        {"below one", 7, 0, -4, 3, "1", "0", "3"},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Saves pile up over the cases, so each case checks for exactly one more instead of a
        // fixed count.
        const size_t before = Saves().size();
        LevelProgressGuard::SetProgressLevel(c.progress);
        // The pool outlives a case, so it is emptied first; leftover points would add to this
        // case's amount.
        LevelProgressGuard::ClearLevelCash();
        LevelProgressGuard::AddLevelCash(c.pool);
        Save(c.level, c.reward, LevelResult::LOSS, c.pool);
        StepUntilSaved();
        ASSERT_EQ(Saves().size(), before + 1);
        const auto fields = Fields(Saves().back());
        EXPECT_EQ(fields.at("levelNo"), c.levelSent);
        EXPECT_EQ(fields.at("reward"), c.rewardSent);
        EXPECT_EQ(fields.at("cashCollected"), c.collectedSent);
    }
}

TEST_F(ProgressSaveTest, AWinGoesOnlyForAPendingFinishedLevelAndTheAnswerSetsTheBalances) {
    // Progress must be at least 12, or the level clamp would lower the level number checked below.
    LevelProgressGuard::SetProgressLevel(13);
    // The guard holds no finished level yet, so the WIN passed here is sent as NONE.
    Save(12, 10, LevelResult::WIN);
    StepUntilSaved();
    ASSERT_EQ(Saves().size(), 1u);
    auto fields = Fields(Saves()[0]);
    EXPECT_EQ(fields.at("levelResult"), "NONE");
    EXPECT_EQ(fields.at("adWatched"), "False");
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] WIN without a finished level - reported as no result"));

    FinishARun();
    LevelProgressGuard::AddLevelCash(30);
    // Starts the run locally without opening one on the server, so there is no run id. The field
    // is then left out altogether, not sent empty, which the count of 13 keys confirms.
    Virelo::LevelRuns::OnLevelStarted(12);
    SaveDataOnNetwork::SaveLevelCompletion(12, true, true);
    // The win is pending from the call until an answer accepts it, so this has to be checked
    // before any frame is stepped.
    EXPECT_TRUE(SaveDataOnNetwork::Pending().pending);
    StepUntilSaved();
    ASSERT_EQ(Saves().size(), 2u);
    fields = Fields(Saves()[1]);
    EXPECT_EQ(fields.at("levelResult"), "WIN");
    EXPECT_EQ(fields.at("levelNo"), "12");
    EXPECT_EQ(fields.at("adWatched"), "True");
    EXPECT_EQ(fields.at("status"), "COMPLETE");
    EXPECT_EQ(fields.at("cashCollected"), "30");
    EXPECT_EQ(fields.count("runId"), 0u) << "no run was opened";
    EXPECT_EQ(Keys(Saves()[1]).size(), 13u);
    EXPECT_FALSE(SaveDataOnNetwork::Pending().pending) << "the server took the win";
    EXPECT_EQ(Money(), 55);
    // The answer replaces the balance: the 200 already includes what was credited, and adding the
    // 12 again would give 212.
    EXPECT_EQ(RewardPoints(), 200);
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 0);
    EXPECT_EQ(Record().Result(), LevelResult::NONE);
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] RP credited: +12"));
}

TEST_F(ProgressSaveTest, TheValuesSentAreReadAfterTheRefreshNotWhenTheSaveWasAsked) {
    // The 999, the 77 and both 9.0 match nothing the player has, so any argument that reached the
    // body would show up. What is sent is the loaded 40 Money and the current upgrade values 1, 2
    // and 10.
    SaveDataOnNetwork::StartSave(kPlayerId, 999, 1, "IN_PROGRESS", 77, 0, LevelResult::LOSS, 9.0f, 9.0f,
                                 false);
    StepUntilSaved();
    ASSERT_EQ(Saves().size(), 1u);
    const auto fields = Fields(Saves()[0]);
    EXPECT_EQ(fields.at("cash"), "40") << "the Money balance";
    EXPECT_EQ(fields.at("damage"), R"({"value":1})");
    EXPECT_EQ(fields.at("fireAt"), R"({"value":2})");
    EXPECT_EQ(fields.at("health"), R"({"value":10})");
    EXPECT_EQ(Header(Saves()[0], "Content-Type"), "application/json");
    EXPECT_EQ(Header(Saves()[0], "Authorization"), std::string("Bearer ") + kAccessToken);
}

// The second save is asked for one frame after the first. It is still held at 1.5 s and has gone
// by 2.5 s, 120 frames after the first, with its own reset flag and callback kept. A save asked
// for during a load is treated differently: it is dropped, and its callback runs at once so the
// caller is not left waiting.
TEST_F(ProgressSaveTest, ASecondSaveWithinTwoSecondsWaitsAndGoesOnceTheCooldownIsOver) {
    SaveDataOnNetwork::SaveProgress(false);
    Step();
    const int64_t firstFrame = Saves().at(0).frame;
    bool secondDone = false;
    SaveDataOnNetwork::SaveProgress(false, 0, true, [&] { secondDone = true; });
    EXPECT_TRUE(
        log().Contains("[SaveDataOnNetwork] Save busy or cooldown active. Queuing a trailing save..."));
    StepSeconds(1.5);
    EXPECT_EQ(Saves().size(), 1u);
    StepSeconds(1.0);
    ASSERT_EQ(Saves().size(), 2u);
    EXPECT_NEAR(static_cast<double>(Saves()[1].frame - firstFrame), 120.0, 3.0);
    EXPECT_EQ(Fields(Saves()[1]).at("resetGame"), "True") << "the queued reset flag";
    StepUntilSaved();
    Step();
    EXPECT_TRUE(secondDone);

    Http().Script("GET", kMyProgressUrl, Answer(200, kReturningPlayer));
    // No frame is stepped after this call, so the load is still running when the next save is
    // asked for.
    SaveDataOnNetwork::LoadProgress(false);
    bool droppedDone = false;
    SaveDataOnNetwork::SaveProgress(true, 0, false, [&] { droppedDone = true; });
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] Still loading data, skipping save..."));
    EXPECT_TRUE(droppedDone);
    StepUntilLoaded();
    // Longer than the two-second cooldown, so a save that had been queued would have been sent by
    // now.
    StepSeconds(3.0);
    EXPECT_EQ(Saves().size(), 2u) << "dropped, not queued";
}

TEST_F(ProgressSaveTest, AnUnsentSaveReturnsItsPointsToThePoolAndLogsTheBody) {
    // Removes the 200 answer from SetUp, which would otherwise be used before the 500.
    Http().ClearScript();
    Http().Script("POST", kSaveUrl, Answer(500, "backend exploded"));
    LevelProgressGuard::AddLevelCash(40);
    // The 40 points leave the pool as soon as the save starts, so a second save cannot send them
    // too. The failed answer puts them back: 40, 0, then 40 again.
    Save(1, 0, LevelResult::LOSS, 40);
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 0) << "taken while the save is out";
    StepUntilSaved();
    Step();
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 40);
    EXPECT_TRUE(log().Contains("Body: backend exploded"));
    StepSeconds(20.0);
    EXPECT_EQ(Saves().size(), 1u) << "no retry on a server error";
    // The one request is the load made in SetUp.
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size(), 1u) << "and no reload";
}

TEST_F(ProgressSaveTest, OnlyTheNewestSavesAnswerSetsBalances) {
    Http().ClearScript();
    Engine::FakeHttpAnswer late = Answer(200, SaveAnswer(R"({"purchasedCash":1,"earnedCash":1})"));
    // The first save is answered 20 frames late, after the second. Applied in order of arrival,
    // its balances would win and Money would end at 1 instead of 2.
    late.delayFrames = 20;
    Http().Script("POST", kSaveUrl, late);
    Http().Script("POST", kSaveUrl, Answer(200, SaveAnswer(R"({"purchasedCash":2,"earnedCash":2})")));
    Save(1, 0, LevelResult::LOSS);
    Step();
    Save(1, 0, LevelResult::LOSS);
    StepUntilSaved();
    EXPECT_EQ(Money(), 2);
    EXPECT_EQ(RewardPoints(), 2);
}

// The server's answer to a completion save, with whether a reload must follow and whether the win
// stays to be reported again.
struct RefusalCase {
    const char* name;
    long status;
    const char* body;
    bool reloads;
    bool keepsWin;
};

TEST_F(ProgressSaveTest, RefusalsReloadOnceAndDropTheWinOnlyWhenTheWinItselfIsWrong) {
    // The win is dropped when the answer faults the win itself: by code, by a message about the
    // locked level that has no code, or by winAccepted false inside a 200. Other 400s and the 409
    // say nothing about the win, so it is kept. The 403 keeps it too but starts no reload.
    const RefusalCase cases[] = {
        {"invalid run", 400, R"({"code":"INVALID_RUN","reason":"closed"})", true, false},
        {"run required", 400, R"({"code":"RUN_REQUIRED"})", true, false},
        {"message about the lock", 400, R"({"message":"Level not Unlocked yet"})", true, false},
        {"another 400", 400, R"({"code":"BAD_FIELDS"})", true, true},
        {"a 409", 409, R"({"code":"CONFLICT"})", true, true},
        {"win not accepted", 200, R"({"status":true,"data":{"winAccepted":false,"currentLevel":2}})", true,
         false},
        {"refused session", 403, R"({"code":"ACCOUNT_MISMATCH"})", false, true},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        StepSeconds(16.0);  // past the reload spacing
        LoadWith(kReturningPlayer);
        Http().Script("POST", kSaveUrl, Answer(c.status, c.body));
        // Used by the save that follows the reload; without it the refusal would repeat.
        Http().Script("POST", kSaveUrl, Answer(200, SaveAnswer(kBalances)));
        // Counted after LoadWith, so that only a reload caused by the refusal adds to it.
        const size_t loads = RequestsTo(kMyProgressUrl).size();
        FinishARun();
        LevelProgressGuard::AddLevelCash(20);
        SaveDataOnNetwork::SaveLevelCompletion(2, true, false);
        StepSeconds(0.5);
        EXPECT_EQ(RequestsTo(kMyProgressUrl).size() - loads, c.reloads ? 1u : 0u);
        StepSeconds(0.5);
        // Pending is checked only where no second save goes out. For "another 400" the resent win
        // is accepted with a 200, which clears the flag although the win was kept, so those cases
        // look at the resent fields instead.
        if (!c.reloads || c.status == 200) EXPECT_EQ(SaveDataOnNetwork::Pending().pending, c.keepsWin);
        // An accepted save is not sent again; a refused one is, once reloaded, with the kept points (and
        // the win, unless dropped).
        if (!c.reloads || c.status == 200) continue;
        ASSERT_GE(Saves().size(), 2u);
        const auto fields = Fields(Saves().back());
        EXPECT_EQ(fields.at("levelResult"), c.keepsWin ? "WIN" : "NONE");
        EXPECT_EQ(fields.at("cashCollected"), "20");
    }
}

// Every save is refused. The first refusal reloads, the one a second later does not, and the
// third, about 17 s after the first, reloads again.
TEST_F(ProgressSaveTest, AReloadRunsAtMostOnceInFifteenSeconds) {
    Http().ClearScript();
    Http().Script("GET", kMyProgressUrl, Answer(200, kReturningPlayer));
    Http().Script("POST", kSaveUrl, Answer(400, R"({"code":"BAD_FIELDS"})"));
    const size_t loads = RequestsTo(kMyProgressUrl).size();
    // Moves past the load made in SetUp, so that the first refusal is free to reload.
    StepSeconds(16.0);
    Save(1, 0, LevelResult::LOSS);
    StepSeconds(1.0);
    Save(1, 0, LevelResult::LOSS);
    StepSeconds(1.0);
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size() - loads, 1u);
    StepSeconds(15.0);
    Save(1, 0, LevelResult::LOSS);
    StepSeconds(1.0);
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size() - loads, 2u);
}

// The token shop reloads after each purchase: back to back, each loads, and neither empties the level
// cash pool nor drops the win a failed completion save left pending.
TEST_F(ProgressSaveTest, LoadsKeepingTheRunAreNotSpacedAndKeepThePoolAndThePendingWin) {
    Http().ClearScript();
    Http().Script("GET", kMyProgressUrl, Answer(200, kReturningPlayer));
    // Every save fails with a 500, which returns the points and leaves the win pending, so the
    // second pass starts from the same 25 points and win as the first.
    Http().Script("POST", kSaveUrl, Answer(500, ""));
    FinishARun();
    SaveDataOnNetwork::SaveLevelCompletion(2, true, false);
    StepSeconds(1.0);
    ASSERT_TRUE(SaveDataOnNetwork::Pending().pending);
    LevelProgressGuard::RestoreLevelCash(25);  // points of the run the failed save did not deliver
    const size_t loads = RequestsTo(kMyProgressUrl).size();
    for (size_t i = 1; i <= 2; ++i) {
        SaveDataOnNetwork::LoadKeepingRun();
        StepSeconds(1.0);
        EXPECT_EQ(RequestsTo(kMyProgressUrl).size() - loads, i);
        EXPECT_TRUE(SaveDataOnNetwork::Pending().pending);
        // Restored, then sent again with the win.
        ASSERT_FALSE(Saves().empty());
        const auto fields = Fields(Saves().back());
        EXPECT_EQ(fields.at("levelResult"), "WIN");
        EXPECT_EQ(fields.at("cashCollected"), "25");
    }
}

// The sends fall at about 0, 2, 4 and 6 s. The fourth 409 uses up the three resends and is handled
// as a refusal, which reloads and then sends the kept win a fifth time, all within the 7 s
// stepped.
TEST_F(ProgressSaveTest, ARunStillInProgressIsResentThreeTimesTwoSecondsApartThenReloaded) {
    Http().ClearScript();
    Http().Script("POST", kSaveUrl, Answer(409, R"({"code":"RUN_IN_PROGRESS"})"));
    Http().Script("GET", kMyProgressUrl, Answer(200, kReturningPlayer));
    StepSeconds(16.0);
    FinishARun();
    const size_t loads = RequestsTo(kMyProgressUrl).size();
    SaveDataOnNetwork::SaveLevelCompletion(2, true, false);
    StepSeconds(7.0);
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] Run still being processed - resending (3/3)"));
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size() - loads, 1u) << "the fourth is a refusal";
    // The first, three resends 2 s apart, and the save after the reload that kept the win.
    ASSERT_EQ(Saves().size(), 5u);
    // Stops before the fifth save, which follows the reload and not the two-second timer.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(static_cast<double>(Saves()[i].frame - Saves()[i - 1].frame), 120.0, 3.0);
    for (const auto& save : Saves())
        EXPECT_EQ(Fields(save).at("levelResult"), "WIN");
    EXPECT_TRUE(SaveDataOnNetwork::Pending().pending) << "kept across the reload";
}

TEST_F(ProgressSaveTest, AnExpiredTokenIsRefreshedAtMostOnceInTenSecondsAndTheSaveResent) {
    Http().ClearScript();
    // The 401 repeats for every save, so without the ten-second limit, refresh and resend would go
    // round endlessly.
    Http().Script("POST", kSaveUrl, Answer(401, R"({"code":"TOKEN_EXPIRED"})"));
    Http().Script("POST", kRefreshUrl, Answer(200, TokenBody(kPlayerId)));
    Save(1, 0, LevelResult::LOSS);
    StepSeconds(1.0);
    EXPECT_EQ(RequestsTo(kRefreshUrl).size(), 1u);
    EXPECT_EQ(Saves().size(), 2u) << "resent after the refresh, refused again";
    StepSeconds(3.0);
    EXPECT_EQ(RequestsTo(kRefreshUrl).size(), 1u) << "not again within 10 s";
    EXPECT_EQ(Saves().size(), 2u);
}

TEST_F(ProgressSaveTest, ASaveAnsweredAfterItsPlayerLoggedOutChangesNothingOfTheNextPlayer) {
    Http().ClearScript();
    Engine::FakeHttpAnswer late = Answer(
        200,
        SaveAnswer(R"({"purchasedCash":900,"earnedCash":800,"upgradeValues":{"damage":3,"health":14}})"));
    // Long enough for the logout and the next player's login to come before the answer; Step(30)
    // below then carries the test past its arrival.
    late.delayFrames = 20;
    Http().Script("POST", kSaveUrl, late);
    LevelProgressGuard::AddLevelCash(15);
    Save(1, 0, LevelResult::LOSS, 15);
    Step(2);
    manager->Logout();
    LogInAs("acct-other");
    // Clears the script, but the answer to the save already in flight still arrives, as the log
    // line checked at the end shows. The new player's 5 and 6 are far from the late 900 and 800,
    // so a leak would be plain.
    LoadWith(R"({"status":true,"data":{"latestLevel":{"levelNo":1},"purchasedCash":5,"earnedCash":6}})");
    Step(30);
    EXPECT_EQ(Money(), 5);
    EXPECT_EQ(RewardPoints(), 6);
    EXPECT_FLOAT_EQ(Upgrade(Virelo::Upgrades::UpgradeType::Damage)->CurrentValue(), 1.0f);
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 0) << "the old player's points stay out of the new pool";
    EXPECT_TRUE(
        log().Contains("[SaveDataOnNetwork] A save answer for an account no longer logged in - ignored"));
}

}  // namespace
}  // namespace AccountTest
