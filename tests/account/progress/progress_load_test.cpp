// The progress load through the fake HTTP client: the two paths and the 404 fall-back, what an answer
// sets, the genuine new player and its first save, the retries on game time, and the loads whose answers
// must not be applied (a newer load replaced them, or their account logged out).
#include <gtest/gtest.h>

#include "account/level_runs/level_runs.h"
#include "engine/time/time.h"
#include "gameplay/progress/save_data_controller.h"
#include "progress_sync_test.h"

namespace AccountTest {
namespace {

using Virelo::LevelProgressGuard;
using Virelo::SaveDataOnNetwork;

// Drives SaveDataOnNetwork against scripted answers: a test scripts what a URL returns, starts a
// load, steps frames, and then reads the requests sent and the levels, balances and upgrades the
// load has set. Several answers scripted for one URL are served in order, while a single one
// serves repeated requests. The log and the request list grow over a test, so a check that
// something is absent has to come before the step that would add it.
class ProgressLoadTest : public ProgressSyncTest {};

TEST_F(ProgressLoadTest, ALoadWithATokenAsksForMyProgressAsJsonWithTheBearer) {
    LoadWith(kReturningPlayer);
    const auto loads = RequestsTo(kMyProgressUrl);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].method, "GET");
    EXPECT_EQ(Header(loads[0], "Accept"), "application/json");
    EXPECT_EQ(Header(loads[0], "Authorization"), std::string("Bearer ") + kAccessToken);
    EXPECT_TRUE(SaveDataOnNetwork::IsReady());
    // The latest level, 3, goes to the record as it is, while the progress level is the one after
    // it, 4.
    EXPECT_EQ(LevelProgressGuard::ProgressLevel(), 4);
    EXPECT_EQ(Record().LevelNumber(), 3);
    EXPECT_EQ(Record().GamesPlayed(), 4);
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(RewardPoints(), 25);
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] Server data applied successfully"));
    ExpectNoSecretLogged();
}

TEST_F(ProgressLoadTest, A404OnMyProgressFallsBackToTheAccountPathAtOnceAndForTheRestOfTheProcess) {
    Http().Script("GET", kMyProgressUrl, Answer(404, R"({"code":"NOT_FOUND"})"));
    Http().Script("GET", kLegacyProgressUrl, Answer(200, kReturningPlayer));
    SaveDataOnNetwork::LoadProgress(false);
    StepUntilLoaded();
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size(), 1u);
    ASSERT_EQ(RequestsTo(kLegacyProgressUrl).size(), 1u);
    // A retry after a failure waits 2 s; the fall-back is sent in the frame after the first
    // request and skips that wait.
    EXPECT_EQ(RequestsTo(kLegacyProgressUrl)[0].frame, RequestsTo(kMyProgressUrl)[0].frame + 1)
        << "no wait before the fall-back";
    EXPECT_TRUE(SaveDataOnNetwork::IsReady());
    EXPECT_TRUE(SaveDataOnNetwork::UsesLegacyProgressPath());

    // The choice of path outlives the load: the second one goes straight to the account path, so
    // the first URL's count stays at 1.
    SaveDataOnNetwork::LoadProgress(false);
    StepUntilLoaded();
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size(), 1u);
    EXPECT_EQ(RequestsTo(kLegacyProgressUrl).size(), 2u);
}

TEST_F(ProgressLoadTest, WithoutATokenTheAccountPathIsUsedAndItsIdIsEscaped) {
    Virelo::AuthSession::ClearTokens();
    LogInAs("a/b?c");
    // Cleared again, so that the load finds no token whatever LogInAs has set.
    Virelo::AuthSession::ClearTokens();
    // Unescaped, the slash would add a path segment and the question mark would start a query, so
    // the id would name another resource.
    const std::string url =
        std::string(kLoginBackend) + SaveDataOnNetwork::kLegacyProgressPrefix + "a%2Fb%3Fc";
    // On the account path there is nothing left to fall back to, so a 404 here is an answer, not a
    // failure. The load ends ready after one request instead of retrying.
    Http().Script("GET", url, Answer(404, ""));
    SaveDataOnNetwork::LoadProgress(false);
    StepUntilLoaded();
    EXPECT_TRUE(RequestsTo(kMyProgressUrl).empty());
    EXPECT_EQ(RequestsTo(url).size(), 1u);
    EXPECT_TRUE(
        log().Contains("[SaveDataOnNetwork] No existing data found (404) - This is a genuine new player"));
    EXPECT_TRUE(SaveDataOnNetwork::IsReady());
}

struct AppliedCase {
    const char* name;
    const char* data;
    int progressLevel;
    int levelNumber;
    int money;
    float damage;  // the damage upgrade's value afterwards
    int health;
};

TEST_F(ProgressLoadTest, AnAnswerSetsLevelsBalancesAndUpgradesAsItCarriesThem) {
    // The cash-only row shows which balance counts: with cash 5 and purchasedCash 12 the money is
    // 12, neither 5 nor the sum. Health is rounded first and then matched to an upgrade stage;
    // 13.5 becomes 14, which is itself a stage.
    const AppliedCase cases[] = {
        {"level 7", R"({"latestLevel":{"levelNo":7},"purchasedCash":30})", 8, 7, 30, 1.0f, 10},
        {"cash only", R"({"cash":5,"purchasedCash":12})", 2, 1, 12, 1.0f, 10},
        {"health 10.5 rounds to even", R"({"latestUpgrade":{"damage":{"value":3},"health":{"value":10.5}}})",
         2, 1, 0, 3.0f, 10},
        // 12.5 to even is 12, as near the stage 10 as 14 (the first wins); away from zero it would be 13.
        {"health 12.5 rounds to even", R"({"latestUpgrade":{"health":{"value":12.5}}})", 2, 1, 0, 1.0f, 10},
        {"health 13.5 rounds to even", R"({"latestUpgrade":{"health":{"value":13.5}}})", 2, 1, 0, 1.0f, 14},
        {"values by key", R"({"latestLevel":{"levelNo":2},"upgradeValues":{"damage":2,"health":14}})", 3, 2,
         0, 2.0f, 14},
    };
    for (const AppliedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Damage, health and level are put back so that one row's values cannot pass for the next
        // one's. Money is not: the rows after "cash only" carry no balance and expect 0, so a
        // missing balance counts as 0.
        LevelProgressGuard::ApplyServerDamage(1.0f);
        LevelProgressGuard::ApplyServerHealth(10);
        Record().SetLevelNumber(1);
        LoadWith(std::string(R"({"status":true,"message":"ok","data":)") + c.data + "}");
        EXPECT_TRUE(SaveDataOnNetwork::IsReady());
        EXPECT_EQ(LevelProgressGuard::ProgressLevel(), c.progressLevel);
        EXPECT_EQ(Record().LevelNumber(), c.levelNumber);
        EXPECT_EQ(Money(), c.money);
        EXPECT_FLOAT_EQ(Upgrade(Virelo::Upgrades::UpgradeType::Damage)->CurrentValue(), c.damage);
        EXPECT_EQ(Record().HealthValue(), c.health);
    }
}

TEST_F(ProgressLoadTest, AnEmptyRecordIsAGenuineNewPlayerWhoseFirstSaveFollowsASecondLater) {
    Record().SetLevelNumber(3);
    LoadWith(R"({"status":true,"message":"ok","data":{"accountId":"acct-7","cash":0}})");
    // This can be scripted after the load, since the first save is not sent until about a second
    // later.
    Http().Script("POST", kSaveUrl, Answer(200, SaveAnswer(R"({"purchasedCash":0,"earnedCash":0})")));
    EXPECT_TRUE(
        log().Contains("[SaveDataOnNetwork] No existing data found on server - this is a truly new player"));
    EXPECT_EQ(Record().LevelNumber(), 1) << "the defaults of a new player";
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(Saves().empty());
    const double loadedAt = Engine::Time::CurrentTimeAsDouble();
    // At 60 frames a second the save is due near frame 60; the bound of 120 ends the wait if it
    // does not come.
    for (int frame = 0; frame < 120 && Saves().empty(); ++frame)
        Step();
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_NEAR(Engine::Time::CurrentTimeAsDouble() - loadedAt, 1.0, 0.05);
    const auto fields = Fields(Saves()[0]);
    EXPECT_EQ(fields.at("levelNo"), "1");
    EXPECT_EQ(fields.at("levelResult"), "NONE") << "no finished level is pending";
    EXPECT_EQ(fields.at("adWatched"), "False");

    // The empty load allowed one reset and that has been used, so a further call must not wipe the
    // record.
    SaveDataOnNetwork::SetUpNewPlayer();
    EXPECT_TRUE(log().Contains(
        "[SaveDataOnNetwork] New-player reset without a server load that found no data - ignored"));
}

TEST_F(ProgressLoadTest, ThreeFailedAttemptsTwoSecondsOfGameTimeApartLeaveSavesDisabled) {
    struct FailureCase {
        const char* name;
        Engine::FakeHttpAnswer answer;
    };
    // A 200 is no success by itself: without data, with a false status or with unreadable text, it
    // takes the same retries as a 500 or a lost connection.
    const FailureCase cases[] = {
        {"server error", Answer(500, "oops")},
        {"no connection", Failing(Engine::HttpOutcome::ConnectionError)},
        {"success without data", Answer(200, R"({"status":true,"message":"hm"})")},
        {"status false", Answer(200, R"({"status":false,"message":"down"})")},
        {"unreadable", Answer(200, "<html>")},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Http().ClearScript();
        Http().Script("GET", kMyProgressUrl, c.answer);
        // Requests pile up over the cases, so each case counts from here.
        const size_t before = RequestsTo(kMyProgressUrl).size();
        bool notified = false;
        auto subscription =
            Virelo::SaveDataController::OnServerDataLoaded().Subscribe([&] { notified = true; });
        SaveDataOnNetwork::LoadProgress(false);
        StepUntilLoaded();
        const auto loads = RequestsTo(kMyProgressUrl);
        ASSERT_EQ(loads.size() - before, 3u);
        // 2 s at 60 frames a second are 120 frames; the margin of 2 leaves room for the frames
        // spent on sending and answering.
        EXPECT_NEAR(static_cast<double>(loads[before + 1].frame - loads[before].frame), 120.0, 2.0);
        EXPECT_NEAR(static_cast<double>(loads[before + 2].frame - loads[before + 1].frame), 120.0, 2.0);
        // Listeners are told even after a failed load, so whatever waits for it can go on with
        // local data.
        EXPECT_TRUE(notified);
        EXPECT_TRUE(SaveDataOnNetwork::SavesDisabled());
        EXPECT_FALSE(SaveDataOnNetwork::IsReady());
    }
    EXPECT_TRUE(log().Contains("Load attempt 3/3 failed: Unknown"));
    EXPECT_TRUE(log().Contains("Load attempt 2/3 failed: hm"));
    EXPECT_TRUE(
        log().Contains("[SaveDataOnNetwork] Could not load account data - playing on local data, saves "
                       "disabled for this session"));

    SaveDataOnNetwork::StartSave(kPlayerId, 0, 1, "IN_PROGRESS", 10, 0, Virelo::LevelResult::LOSS, 1, 2,
                                 false);
    Step(3);
    EXPECT_TRUE(Saves().empty());
    EXPECT_TRUE(log().Contains(
        "[SaveDataOnNetwork] Account data not loaded yet - save skipped to protect server progress"));
}

TEST_F(ProgressLoadTest, TheRetryWaitPausesWithTheGame) {
    Http().Script("GET", kMyProgressUrl, Answer(500, ""));
    SaveDataOnNetwork::LoadProgress(false);
    Step(2);
    ASSERT_EQ(RequestsTo(kMyProgressUrl).size(), 1u);
    Engine::Time::SetTimeScale(0.0f);
    // 5 s of frames would cover the 2 s wait twice over, so a wait on unscaled time would have
    // sent the retry by now.
    StepSeconds(5.0);
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size(), 1u) << "game time stood still";
    Engine::Time::SetTimeScale(1.0f);
    StepSeconds(2.1);
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size(), 2u);
}

TEST_F(ProgressLoadTest, AnExpiredTokenOnTheLastAttemptIsRefreshedAndTheLoadStillEnds) {
    Http().Script("GET", kMyProgressUrl, Answer(500, ""));
    Http().Script("GET", kMyProgressUrl, Answer(500, ""));
    // Served third, so the expiry meets the last attempt. The refresh runs once but earns no
    // fourth attempt, and the load ends as failed.
    Http().Script("GET", kMyProgressUrl, Answer(401, R"({"code":"TOKEN_EXPIRED"})"));
    Http().Script("POST", kRefreshUrl, Answer(200, TokenBody(kPlayerId)));
    SaveDataOnNetwork::LoadProgress(false);
    StepUntilLoaded();
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size(), 3u);
    EXPECT_EQ(RequestsTo(kRefreshUrl).size(), 1u);
    EXPECT_TRUE(SaveDataOnNetwork::SavesDisabled());
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] Could not load account data"));
}

TEST_F(ProgressLoadTest, ALevelOfTwentyMigratesTheRedeemUnlockAndNineteenDoesNot) {
    // Level 19 goes first, because the log keeps its lines and a migration at 20 would spoil this
    // check.
    LoadWith(R"({"status":true,"data":{"latestLevel":{"levelNo":19}}})");
    EXPECT_FALSE(log().Contains("[SaveDataOnNetwork] Migrating redeem unlock"));
    LoadWith(R"({"status":true,"data":{"latestLevel":{"levelNo":20}}})");
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] Migrating redeem unlock - Level data shows level 20"));
}

TEST_F(ProgressLoadTest, ALoadReplacedByANewerOneIsDropped) {
    Engine::FakeHttpAnswer slow =
        Answer(200, R"({"status":true,"data":{"latestLevel":{"levelNo":9},"purchasedCash":90}})");
    // Sent first but answered last: the second load's answer arrives while this one is still under
    // way, and the 40 frames below outlast its 30. Applied late, it would leave level 9 and 90
    // money.
    slow.delayFrames = 30;
    Http().Script("GET", kMyProgressUrl, slow);
    Http().Script("GET", kMyProgressUrl, Answer(200, kReturningPlayer));
    SaveDataOnNetwork::LoadProgress(false);
    Step(2);
    SaveDataOnNetwork::LoadProgress(false);
    Step(40);
    EXPECT_EQ(RequestsTo(kMyProgressUrl).size(), 2u);
    EXPECT_EQ(Record().LevelNumber(), 3) << "the newer load's level";
    EXPECT_EQ(Money(), 40);
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] A newer load replaced this one - its answer is dropped"));
    EXPECT_TRUE(SaveDataOnNetwork::IsReady());
}

TEST_F(ProgressLoadTest, ALoadAnsweredAfterItsPlayerLoggedOutAndAnotherLoggedInSetsNothing) {
    Engine::FakeHttpAnswer slow = Answer(
        200, R"({"status":true,"data":{"latestLevel":{"levelNo":9},"purchasedCash":90,"earnedCash":70}})");
    slow.delayFrames = 30;
    Http().Script("GET", kMyProgressUrl, slow);
    SaveDataOnNetwork::LoadProgress(false);
    Step(2);
    manager->Logout();
    // The new player holds a token too, so asking whether there is one would let the old answer
    // through; the account id is what differs.
    Virelo::AuthSession::SetTokens(kAccessToken, kRefreshToken, 1800, "acct-other");
    manager->CompleteLogin("acct-other", "other", 0, false);
    Step(40);
    // The dropped answer would have set level 9, and so progress level 10, with 90 money and 70
    // reward points.
    EXPECT_NE(LevelProgressGuard::ProgressLevel(), 10);
    EXPECT_NE(Money(), 90);
    EXPECT_NE(RewardPoints(), 70);
    EXPECT_TRUE(log().Contains(
        "[SaveDataOnNetwork] A load for an account no longer logged in - its answer is dropped"));
}

}  // namespace
}  // namespace AccountTest
