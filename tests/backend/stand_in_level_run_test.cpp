#include <gtest/gtest.h>

#include "backend/stand_in_progress_test.h"

namespace Backend {
namespace {

using nlohmann::json;

TEST_F(StandInProgressTest, StartLevelOpensARunUpToTheServersLevel) {
    const HttpsAnswer started = StartLevel(1);
    ASSERT_EQ(started.status, 200) << started.body;
    const json body = Json(started);
    EXPECT_EQ(body["status"], true);
    const json& data = body["data"];
    EXPECT_EQ(data["runId"].get<std::string>().size(), 24u);
    EXPECT_EQ(data["levelNo"], 1);
    EXPECT_EQ(data["acceptedLevel"], 1);
    EXPECT_EQ(data["minWinSeconds"], 3);
    EXPECT_EQ(data["validForSeconds"], 1800);
    EXPECT_EQ(data["expiredRunPenalty"], 0);
    // A second start of the same level opens a new run with its own id instead of handing back the
    // open one.
    EXPECT_NE(OpenRun(1), data["runId"].get<std::string>());

    const HttpsAnswer locked = StartLevel(2);
    EXPECT_EQ(locked.status, 400) << locked.body;
    EXPECT_EQ(Code(locked), "LEVEL_LOCKED");
    EXPECT_EQ(Json(locked)["currentLevel"], 1);
    EXPECT_EQ(Json(locked)["status"], false);

    const std::string otherId = server.SeedAccount("other", 5, 0);
    const HttpsAnswer mismatch = PostWithBearer(
        kStartLevelPath, SealedBody({{"accountId", otherId}, {"gameId", kGameId}, {"levelNo", "1"}}), access);
    EXPECT_EQ(Code(mismatch), "ACCOUNT_MISMATCH");
    // The same three fields with the first two swapped are refused, so the field order is part of
    // the contract.
    const HttpsAnswer reordered =
        PostWithBearer(kStartLevelPath,
                       SealedBody({{"gameId", kGameId}, {"accountId", accountId}, {"levelNo", "1"}}), access);
    EXPECT_EQ(Code(reordered), "BAD_FIELDS");
}

TEST_F(StandInProgressTest, AWinCountsOnlyWithItsOwnOpenRunPlayedLongEnough) {
    server.SetNow(std::chrono::system_clock::now());
    // Stores a record first, because the check after the refusals dereferences server.Progress,
    // which is empty for a player who has not saved.
    Save(SaveFields());
    const std::string run = OpenRun(1);
    auto win = SaveFields("WIN", 1);
    Set(win, "reward", "500");
    Set(win, "cashCollected", "7");

    EXPECT_EQ(Code(Save(win)), "RUN_REQUIRED");
    Set(win, "runId", "0123456789abcdef01234567");
    EXPECT_EQ(Code(Save(win)), "INVALID_RUN");
    Set(win, "runId", run);
    // Refusing an early win leaves the run open: the same id is accepted below once 3 seconds have
    // passed.
    const HttpsAnswer tooSoon = Save(win);
    EXPECT_EQ(tooSoon.status, 409) << tooSoon.body;
    EXPECT_EQ(Code(tooSoon), "RUN_IN_PROGRESS");
    auto otherLevel = win;
    Set(otherLevel, "levelNo", "2");
    EXPECT_EQ(Code(Save(otherLevel)), "INVALID_RUN");
    EXPECT_EQ(server.Progress(accountId)->currentLevel, 1) << "a refused win changed the record";

    server.Advance(std::chrono::seconds(3));
    const HttpsAnswer won = Save(win);
    ASSERT_EQ(won.status, 200) << won.body;
    const json data = Json(won)["data"];
    EXPECT_EQ(data["winAccepted"], true);
    EXPECT_EQ(data["currentLevel"], 2);
    EXPECT_EQ(data["nextLevel"], 2);
    EXPECT_EQ(data["levelReward"], 10);  // the reward cap of level 1
    // The reward of 500 is cut to 10 and the 7 collected is added, which gives 17.
    EXPECT_EQ(data["rpCredited"], 17);
    EXPECT_EQ(data["earnedCash"], 17);
    EXPECT_EQ(data["runId"], run);

    const HttpsAnswer again = Save(win);
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(Code(again), "INVALID_RUN");
    EXPECT_EQ(Json(again)["reason"], "run already closed (reported)");
    EXPECT_EQ(StartLevel(2).status, 200);

    // A LOSS may come without a run, and closes the run it names.
    const std::string lossRun = OpenRun(2);
    auto loss = SaveFields("LOSS", 2);
    Set(loss, "runId", lossRun);
    EXPECT_EQ(Save(loss).status, 200);
    EXPECT_EQ(Code(Save(loss)), "INVALID_RUN");
    EXPECT_EQ(Save(SaveFields("LOSS", 2)).status, 200);
}

TEST_F(StandInProgressTest, AWinAboveTheServersLevelIsSavedButNotAccepted) {
    server.SetMinWinSeconds(0);
    // Level 5 must be the player's level while the run is opened, or the start would be refused as
    // locked.
    SeedRecord([](ProgressRecord& record) { record.currentLevel = 5; });
    const std::string run = OpenRun(5);
    SeedRecord([](ProgressRecord& record) { record.currentLevel = 2; });  // reset from another device
    auto win = SaveFields("WIN", 5);
    Set(win, "runId", run);
    const HttpsAnswer answer = Save(win);
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(Json(answer)["data"]["winAccepted"], false);
    EXPECT_EQ(Json(answer)["data"]["currentLevel"], 2);
    EXPECT_EQ(Json(answer)["data"]["rpCredited"], 0);
}

TEST_F(StandInProgressTest, RunsThatExpireUnreportedAreChargedOnceAtTheNextStart) {
    server.SetNow(std::chrono::system_clock::now());
    server.SetExpiresIn(7200);  // the session outlives the runs
    // Logs in again so that the token in use is issued with the longer lifetime.
    access = LoginPlayer()["accessToken"];
    SeedRecord([](ProgressRecord& record) { record.earnedCash = 15; });
    const std::string first = OpenRun(1);
    OpenRun(1);
    server.Advance(std::chrono::seconds(1800));

    auto win = SaveFields("WIN", 1);
    Set(win, "runId", first);
    const HttpsAnswer late = Save(win);
    EXPECT_EQ(Code(late), "INVALID_RUN");
    EXPECT_EQ(Json(late)["reason"], "run expired");

    // Both unreported runs are charged here, 20 in all, including the one whose late win was
    // refused. The answer names the full 20 although the player held just 15.
    const HttpsAnswer charged = StartLevel(1);
    EXPECT_EQ(Json(charged)["data"]["expiredRunPenalty"], 20);
    EXPECT_EQ(server.Progress(accountId)->earnedCash, 0);  // never below 0
    EXPECT_EQ(Json(StartLevel(1))["data"]["expiredRunPenalty"], 0);
}

}  // namespace
}  // namespace Backend
