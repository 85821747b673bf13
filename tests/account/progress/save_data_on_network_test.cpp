// The progress saves of an offline player: each does its local part on the record and the run guard,
// and stops before sending with the not-logged-in warning; a guest's progress save does nothing.
#include <gtest/gtest.h>

#include "account/level_runs/level_runs.h"
#include "account/network/network_manager.h"
#include "account/progress/save_data_on_network.h"
#include "engine/core/game_object.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/progress/progress_test.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace AccountTest {
namespace {

using Virelo::LevelProgressGuard;
using Virelo::LevelResult;
using Virelo::SaveDataOnNetwork;

// Nobody is logged in here, so a save can change only local state: the level record, the run guard
// and the pending win. Tests read those and the log, with no scripted answers. StartNewLevel gives
// each test a record not yet marked as saved.
class SaveDataOnNetworkTest : public GameplayTest::ProgressTest {
protected:
    void SetUp() override {
        Start();
        Record().StartNewLevel();
    }

    // A run of the kept finish that the guard counts as won.
    static void WinARun() {
        // Static so that the captureless lambda below can return it after this function has ended.
        static const Engine::GameObject* finish = nullptr;
        finish = Engine::GameObject::Create("Finish");
        Virelo::ProgressQueries& queries = Virelo::ProgressQueries::Installed();
        queries.isGameActive = [] { return true; };
        queries.keptFinish = [] { return finish; };
        LevelProgressGuard::OnLevelStarted();
        LevelProgressGuard::OnFinishReached(finish);
        ASSERT_EQ(LevelProgressGuard::CompleteLevel(), LevelProgressGuard::RunResult::Won);
    }
};

TEST_F(SaveDataOnNetworkTest, ARunsEndIsRecordedOnceSinceTheLevelStartedAndNotSent) {
    LevelProgressGuard::AddLevelCash(12);
    // The record is filled in and marked as saved before the login check stops the send. Being
    // offline therefore does not free the session for a second attempt; that takes a new level
    // start.
    SaveDataOnNetwork::SaveLevelResult(false, false);
    EXPECT_EQ(Record().Result(), LevelResult::LOSS);
    EXPECT_EQ(Record().Status(), "IN_PROGRESS");
    EXPECT_TRUE(Record().SavedThisSession());
    EXPECT_TRUE(log().Contains("Cannot save game data. User is not logged in."));
    EXPECT_TRUE(log().Contains(
        "[SaveDataOnNetwork] Level completion saved - Result: LOSS, Status: IN_PROGRESS, CashCollected: 12"));

    // Asks for a different outcome, so a record still at LOSS shows that the call returned before
    // touching it.
    SaveDataOnNetwork::SaveLevelResult(true, false);
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] Already saved this session, skipping duplicate save..."));
    EXPECT_EQ(Record().Result(), LevelResult::LOSS) << "the second save changed nothing";
}

TEST_F(SaveDataOnNetworkTest, ACompletionReportsAWinOnlyWhileTheGuardHoldsOne) {
    WinARun();
    // Moves the win from the guard to the pending state, which holds it with its level until a
    // server accepts it. Nothing is sent here, so it stays pending.
    SaveDataOnNetwork::SaveLevelCompletion(3, true, true);
    EXPECT_EQ(Record().Result(), LevelResult::WIN);
    EXPECT_EQ(Record().Status(), "COMPLETE");
    EXPECT_TRUE(Record().AdWatched());
    EXPECT_TRUE(SaveDataOnNetwork::Pending().pending);
    EXPECT_EQ(SaveDataOnNetwork::Pending().level, 3);
    EXPECT_FALSE(LevelProgressGuard::IsWinPending()) << "the win was consumed";

    Record().StartNewLevel();
    // The guard's win is already used, so the call stops before it writes a result, and the NONE
    // set by StartNewLevel remains.
    SaveDataOnNetwork::SaveLevelCompletion(3, true, false);
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] No finished level to report as a win - save skipped"));
    EXPECT_EQ(Record().Result(), LevelResult::NONE);
}

TEST_F(SaveDataOnNetworkTest, ResettingToLevelOneClearsTheRecordTheProgressAndThePool) {
    // Each value the reset must clear is first moved off its starting value; one left alone would
    // pass without being reset.
    Record().SetLevelNumber(5);
    LevelProgressGuard::SetProgressLevel(6);
    LevelProgressGuard::AddLevelCash(40);
    Record().SetLevelResult(LevelResult::LOSS, false);
    Record().MarkSavedThisSession();

    SaveDataOnNetwork::ResetToLevelOne();
    // Level one reads 0 in the stored level but 1 in the record and the guard, so the numbers
    // cannot be compared directly.
    EXPECT_EQ(StoredLevel()->LevelNumber(), 0);
    EXPECT_EQ(Record().LevelNumber(), 1);
    EXPECT_EQ(LevelProgressGuard::ProgressLevel(), 1);
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 0);
    EXPECT_EQ(Record().Result(), LevelResult::NONE);
    EXPECT_EQ(Record().Status(), "IN_PROGRESS");
    EXPECT_FALSE(Record().SavedThisSession());
    EXPECT_TRUE(log().Contains("[SaveDataOnNetwork] Resetting game to level 1"));
}

TEST_F(SaveDataOnNetworkTest, AGuestsProgressSaveDoesNothingAndNobodyIsReadyOffline) {
    Virelo::NetworkManager& manager = *Virelo::NetworkManager::GetOrCreate();
    manager.StartGuestSession();
    SaveDataOnNetwork::SaveProgress(false);
    // The log keeps growing, so this absence has to be checked before the signed-out save below
    // writes the same text.
    EXPECT_FALSE(log().Contains("[SaveDataOnNetwork] Saving with cash"));
    EXPECT_FALSE(SaveDataOnNetwork::IsReady());

    // Signed out again: the guest's fresh 1000 Money is what a save would now send.
    manager.EndGuestSession();
    // The same call now gets as far as the log line, which shows that the guest session alone
    // stopped the first one.
    SaveDataOnNetwork::SaveProgress(false);
    EXPECT_TRUE(log().Contains(
        "[SaveDataOnNetwork] Saving with cash: 1000, cash collected this level: 0, isReset: False"));
}

// The generation counts level starts, not levels: starting 4 and then 5 gives 2. The exact number
// holds only if the count begins at 0 for this test. No run is opened on a server, so there is no
// run id.
TEST_F(SaveDataOnNetworkTest, EachLevelStartBeginsANewRunGenerationForThatLevel) {
    Virelo::LevelRuns::OnLevelStarted(4);
    Virelo::LevelRuns::OnLevelStarted(5);
    EXPECT_EQ(Virelo::LevelRuns::Generation(), 2);
    EXPECT_EQ(Virelo::LevelRuns::CurrentLevel(), 5);
    EXPECT_FALSE(Virelo::LevelRuns::CurrentRunId().has_value());
}

}  // namespace
}  // namespace AccountTest
