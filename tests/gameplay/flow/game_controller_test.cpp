// The game flow's transitions in detail: the order of a level start, a failed build, the counted win and
// its saves, the uncounted completion, quitting a run, the guest's fail penalty, the progress clamp, the
// reset with its confirmation, and the start-up reset of the flow's state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/audio/audio_test_support.h"
#include "engine/core/startup_stages.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_controller.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/saved_containers.h"
#include "gameplay/flow/flow_test.h"
#include "gameplay/flow/game_events.h"
#include "gameplay/flow/game_scene_seams.h"
#include "gameplay/flow/listening_backend.h"

namespace GameplayTest {
namespace {

using ::testing::ElementsAre;
using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::GameController;
using Virelo::GamePage;
using Virelo::LevelProgressGuard;
using RunResult = Virelo::LevelProgressGuard::RunResult;

using GameControllerTest = FlowTest;

// Each test builds the scene itself, with its own stored level and settings.
class OwnBuildTest : public FlowTest {
protected:
    // Empty on purpose, so the default scene is not built. A test has to call Build before it
    // touches pages_, levels_ or controller_.
    void SetUp() override {}
};

class StoredLevelTest : public FlowTest {
protected:
    // Stored indices count from 0, so index 2 is level number 3 in the account's entries and the
    // log.
    void SetUp() override { Build(2); }
};

TEST_F(StoredLevelTest, StartingBuildsTheLevelOpensTheRunAndShowsTheDisplayOnceTheMenuHasHidden) {
    // With the hide held, the journal stops at the menu's close. It then shows that the in-game
    // page waits for the end of the hide and does not open beside it.
    pages_->holdHides = true;
    GameController::StartLevel();
    // The order is the point here: the level is built, the account is told, the level starts while
    // the run is still closed, and the menu closes last.
    EXPECT_THAT(journal_, ElementsAre("level load 2", "account level started 3",
                                      "level start (run open: false)", "close UIMainMenu"));
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_TRUE(log().Contains("[GameController] Started level 3"));
    EXPECT_EQ(Record().Status(), "IN_PROGRESS");

    pages_->FinishHide(GamePage::MainMenu);
    EXPECT_EQ(journal_.back(), "open UIGame");
    // An armed guard that has not seen the finish answers NotPlayed; one that was not armed would
    // answer AlreadyEnded.
    EXPECT_EQ(LevelProgressGuard::CompleteLevel(), RunResult::NotPlayed) << "the guard was armed";
}

TEST_F(StoredLevelTest, ALevelThatFailsToBuildOpensNoRun) {
    levels_->loadFails = true;
    GameController::StartLevel();
    // The load is the single entry: the account is not told of a start and the menu is not closed.
    EXPECT_THAT(journal_, ElementsAre("level load 2"));
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_TRUE(pages_->IsVisible(GamePage::MainMenu));
    EXPECT_TRUE(log().Contains("[GameController] Level 3 could not be loaded; the run is not started"));
    EXPECT_EQ(LevelProgressGuard::CompleteLevel(), RunResult::AlreadyEnded) << "the guard was not armed";
}

TEST_F(OwnBuildTest, TheLevelBuiltBehindTheMenuIsPlayedWithoutBuildingItAgain) {
    // The level is loaded during Build, whose journal entries are cleared before it returns. A
    // second build would therefore appear as a "level load" entry at the front.
    Build(1, std::make_shared<Virelo::GameData>(true, false, Virelo::FloatToggle()));
    EXPECT_TRUE(levels_->IsLevelLoaded());
    GameController::StartLevel();
    EXPECT_EQ(journal_.front(), "account level started 2");
}

TEST_F(StoredLevelTest, ACountedWinResetsTheUpgradesAndSavesTheAdvancedLevelAfterOpeningTheCompletePage) {
    // A bought upgrade that is already on disk gives the win something to reset, both in memory
    // and in the file.
    Upgrade(Virelo::Upgrades::UpgradeType::Damage)->SetUpgradeLevel(2);
    SaveNow();  // the file holds level index 2 and the bought upgrade; nothing waits to be saved
    int indexWhenPageOpened = -1;
    // The stored index is sampled as the complete page opens. It must still be 2 there, although
    // it is 3 once CompleteLevel returns; advancing it earlier would make the page report the
    // wrong level.
    pages_->onOpen = [&](GamePage page) {
        if (page == GamePage::Complete) indexWhenPageOpened = StoredIndex();
    };
    int levelChanges = 0;
    const Engine::Subscription counter = GameController::OnLevelChanged().Subscribe([&] { ++levelChanges; });

    // The event writes into the same journal as the pages, so its place before the page changes
    // can be checked.
    const Engine::Subscription completed = Virelo::GameEvents::OnLevelCompleted().Subscribe(
        [&] { journal_.emplace_back("level completed event"); });

    GameController::StartLevel();
    journal_.clear();
    // Without the finish the completion would not count, and neither level nor progress would
    // advance.
    ReachFinish();
    GameController::CompleteLevel();
    EXPECT_THAT(journal_, ElementsAre("level completed event", "refresh upgrade items", "close UIGame",
                                      "hidden UIGame", "open UIComplete", "refresh level texts"));
    EXPECT_EQ(indexWhenPageOpened, 2) << "the page reports the level just played";
    EXPECT_EQ(StoredIndex(), 3);
    EXPECT_EQ(levelChanges, 1);
    // Progress is kept apart from the stored index: it goes from 1 to 2 for this win, while the
    // index goes from 2 to 3.
    EXPECT_EQ(LevelProgressGuard::ProgressLevel(), 2);
    EXPECT_EQ(Upgrade(Virelo::Upgrades::UpgradeType::Damage)->UpgradeLevel(), 0);

    // What a kill right after the win would leave on disk.
    ASSERT_TRUE(Virelo::SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
    Step();
    const std::map<int32_t, std::string> onDisk = VireloTest::SavedContainersByHash(SavePath());
    // The advanced index and the reset upgrade both have to be in the file. One without the other
    // would let a restart replay the level without upgrades or enter the next one with them.
    EXPECT_EQ(nlohmann::json::parse(onDisk.at(LevelNumberHash())).at("levelNumber"), 3);
    const int32_t damageHash = Engine::KeyHash("upgrades:Damage");
    EXPECT_EQ(nlohmann::json::parse(onDisk.at(damageHash)).at("upgradeLevel"), 0);
}

TEST_F(StoredLevelTest, ACompletionWithoutTheFinishCountsNothingAndReturnsToTheMenuOnceTheDisplayHid) {
    GameController::StartLevel();
    // Set after the start, so the menu has already hidden normally and the hide that is held is
    // the one of the in-game page.
    pages_->holdHides = true;
    journal_.clear();
    GameController::CompleteLevel();
    EXPECT_THAT(journal_, ElementsAre("close UIGame"));
    EXPECT_FALSE(GameController::IsGameActive());

    pages_->FinishHide(GamePage::Game);
    // The menu opens as soon as the display has hidden, and the level is unloaded after that. The
    // account gets a plain progress save with no cash, not a level result.
    EXPECT_THAT(journal_, ElementsAre("close UIGame", "hidden UIGame", "open UIMainMenu", "level unload",
                                      "account save progress force=false cash=0 reset=false"));
    EXPECT_EQ(StoredIndex(), 2);
    EXPECT_EQ(LevelProgressGuard::ProgressLevel(), 1);
}

TEST_F(GameControllerTest, QuittingARunSavesItAsALossOncePerLevelStart) {
    GameController::StartLevel();
    // Saves the loss but leaves the run open, so returning to the menu afterwards is a second
    // occasion to save the same run.
    controller_->HandleAppQuit();
    EXPECT_TRUE(
        log().Contains("[GameController] App quitting during gameplay. Saved as loss. Cash collected: 0"));
    // Pausing and resuming must not make the run savable again; a new level start does that.
    GameController::PauseGame();
    GameController::ResumeGame();
    journal_.clear();
    GameController::ReturnToMainMenu();
    EXPECT_THAT(journal_,
                ElementsAre("close at once UIGame", "hidden UIGame", "open UIMainMenu", "level unload"))
        << "no second save";
    EXPECT_FALSE(pages_->IsVisible(GamePage::Game)) << "the in-game display left over the menu";
    EXPECT_EQ(Record().Result(), Virelo::LevelResult::LOSS);

    GameController::StartLevel();
    journal_.clear();
    GameController::ReturnToMainMenu();
    // This start has not been saved yet, so leaving it writes one loss as the last entry.
    EXPECT_EQ(journal_.back(), "account save result won=false ad=false") << "a new start may save again";
    EXPECT_TRUE(
        log().Contains("[GameController] Player quit to main menu. Saved as loss. Cash collected: 0"));
}

TEST_F(GameControllerTest, QuittingOutsideARunSavesNothing) {
    // The scene is in the main menu and no run is open, so there is no loss to record.
    controller_->HandleAppQuit();
    EXPECT_TRUE(journal_.empty());
}

TEST_F(GameControllerTest, ARevivalStartsANewAttemptWithAnEmptyLevelCashPool) {
    GameController::StartLevel();
    // Cash from the failed attempt has to be there first, so that the 0 after the revival shows it
    // was dropped.
    LevelProgressGuard::AddLevelCash(30);
    GameController::FailLevel();
    EXPECT_EQ(Record().Result(), Virelo::LevelResult::LOSS);
    journal_.clear();
    GameController::RevivePlayer();
    EXPECT_THAT(journal_,
                ElementsAre("close UIGameOver", "hidden UIGameOver", "open UIGame", "level revive"));
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 0);
    // The loss recorded by the fail is taken back to NONE, so the new attempt can end with a
    // result of its own.
    EXPECT_EQ(Record().Result(), Virelo::LevelResult::NONE);
    EXPECT_TRUE(log().Contains("[GameController] Player revived, starting new attempt"));
}

TEST_F(GameControllerTest, UnloadingReleasesTheLevelThenTheDropsThenCallsBack) {
    // The seam stands in for the release of the drops and notes its turn, which makes the order
    // around the callback visible.
    Virelo::GameSceneSeams::Installed().dropUnload = [this] { journal_.emplace_back("drops unload"); };
    GameController::UnloadLevel([this] { journal_.emplace_back("called back"); });
    EXPECT_THAT(journal_, ElementsAre("level unload all", "drops unload", "called back"));
}

// One row of the penalty table: a zero-based level index, the level's reward, the points held
// before the fail, and the points expected to be taken.
struct PenaltyCase {
    int levelIndex;
    int rewardAmount;
    int balance;
    int paid;
};

class GuestPenaltyTest : public FlowTest, public ::testing::WithParamInterface<PenaltyCase> {
protected:
    void SetUp() override {
        Build(GetParam().levelIndex);
        levels_->rewardAmount = GetParam().rewardAmount;
        CurrencyController::SetAmount(CurrencyType::RewardPoints, GetParam().balance);
        // Both flags are needed, since a guest without a network manager pays nothing.
        account_->managerExists = true;
        account_->guest = true;
    }
};

// Fails a level as a guest and compares the balance with the row, then revives and fails again to
// see that the charge is not repeated. The log names the level by number, so index 59 appears as
// level 60.
TEST_P(GuestPenaltyTest, AGuestPaysHalfTheCappedRewardAtMost150AndNoMoreThanTheBalance) {
    const PenaltyCase& row = GetParam();
    GameController::StartLevel();
    GameController::FailLevel();
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), row.balance - row.paid);
    EXPECT_TRUE(log().Contains(
        fmt::format("[GameController] Guest failed level {}: -{} RP", row.levelIndex + 1, row.paid)));

    // The revival opens a new attempt within the same start. Charging again here would take up to
    // 150 points for each revival.
    GameController::RevivePlayer();
    GameController::FailLevel();
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), row.balance - row.paid)
        << "only the first fail since the start costs";
}

// The rows leave 850, 995, 0 and 1000 points. A reward of 500 is held to the 150 limit. Half of 15
// would be more than 5, so the second row shows the reward being capped before it is halved. With
// 3 points held, 3 are taken instead of 5, and a reward of -40 costs nothing and does not add
// points.
INSTANTIATE_TEST_SUITE_P(Levels, GuestPenaltyTest,
                         ::testing::Values(PenaltyCase{59, 500, 1000, 150}, PenaltyCase{4, 15, 1000, 5},
                                           PenaltyCase{4, 15, 3, 3}, PenaltyCase{0, -40, 1000, 0}));

TEST_F(GameControllerTest, OnlyAGuestWithANetworkManagerPaysForAFail) {
    CurrencyController::SetAmount(CurrencyType::RewardPoints, 100);
    // Each round meets one half of the condition: first a manager without a guest, then a guest
    // without a manager. The balance has to stay at 100 in both.
    for (const auto& [exists, guest] : {std::pair{true, false}, std::pair{false, true}}) {
        account_->managerExists = exists;
        account_->guest = guest;
        GameController::StartLevel();
        GameController::FailLevel();
        EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), 100);
    }
    EXPECT_FALSE(log().Contains("Guest failed level"));
}

TEST_F(OwnBuildTest, AStoredLevelAheadOfTheServersProgressIsPulledBackOnceTheAccountIsReady) {
    Build(7);
    // The fake has five levels by default, so index 7 would not be a valid level without this.
    levels_->levelCount = 10;
    // Progress allows level 3 while index 7 means level 8. The account is not ready for the first
    // start, so nothing is compared yet and level 8 loads.
    LevelProgressGuard::SetProgressLevel(3);
    GameController::StartLevel();
    EXPECT_EQ(journal_.front(), "level load 7") << "not while the account is not ready";

    GameController::ReturnToMainMenu();
    account_->ready = true;
    journal_.clear();
    GameController::StartLevel();
    EXPECT_TRUE(
        log().Contains("[GameController] Level 8 is ahead of the player's progress, playing level 3"));
    // Level 3 is index 2. The stored index is lowered as well, so the correction lasts beyond this
    // run.
    EXPECT_EQ(journal_.front(), "level load 2");
    EXPECT_EQ(StoredIndex(), 2);
}

TEST_F(OwnBuildTest, TheLargestStoredIndexIsSentAsTheLargestLevelNumber) {
    // The level number is the index plus one, which does not fit in an int here. The number stays
    // at 2147483647 instead of overflowing.
    Build(INT_MAX);
    // Puts the level count at its largest as well, so that the stored index is not rejected
    // against the default of five levels.
    levels_->levelCount = INT_MAX;
    GameController::StartLevel();
    // Entry 0 is the level load; the account is told directly after it.
    EXPECT_EQ(journal_[1], "account level started 2147483647");
    EXPECT_TRUE(log().Contains("[GameController] Started level 2147483647"));
    ReachFinish();
    GameController::CompleteLevel();
    // Advancing from the largest index must not overflow either, so the win stores 0.
    EXPECT_EQ(StoredIndex(), 0) << "past the last level play starts again at the first";
}

TEST_F(OwnBuildTest, ANegativeStoredIndexPlaysTheFirstLevel) {
    Build(-4);
    GameController::StartLevel();
    // Index -4 is raised to 0, which is level number 1.
    EXPECT_EQ(journal_.front(), "level load 0");
    EXPECT_TRUE(log().Contains("[GameController] Started level 1"));
}

TEST_F(GameControllerTest, ALogoutClosesTheRunAndReleasesTheLevel) {
    GameController::StartLevel();
    // Paused first, so that the logout has a pause to undo and the checks on IsPaused and the time
    // scale mean something.
    GameController::PauseGame();
    journal_.clear();
    GameController::ResetAfterLogout();
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_FALSE(GameController::IsPaused());
    EXPECT_EQ(TimeScale(), 1.0f);
    // The level is released without a page change or a save, although a run was open.
    EXPECT_THAT(journal_, ElementsAre("level unload"));
    EXPECT_TRUE(log().Contains("🎮 GameController: Logout completed, resetting game state"));
    EXPECT_TRUE(log().Contains("✅ Game state reset after logout"));
}

class ResetTest : public FlowTest {
protected:
    void SetUp() override {
        // The configure callback runs before the controller wakes, so the popup and its buttons
        // are in place by the time it sets itself up.
        Build(3, nullptr, [this](GameController& controller) {
            popup_ = Engine::GameObject::Create("Reset Popup");
            controller.resetConfirmationPopup = popup_;
            controller.resetConfirmationTitleText =
                Engine::GameObject::Create("Title", popup_->transform())->AddComponent<Engine::Text>();
            controller.resetConfirmationMessageText =
                Engine::GameObject::Create("Message", popup_->transform())->AddComponent<Engine::Text>();
            confirm_ =
                Engine::GameObject::Create("Confirm", popup_->transform())->AddComponent<Engine::Button>();
            cancel_ =
                Engine::GameObject::Create("Cancel", popup_->transform())->AddComponent<Engine::Button>();
            controller.resetConfirmButton = confirm_;
            controller.resetCancelButton = cancel_;
        });
        // Values other than zero are needed: cancelling must keep them and confirming must clear
        // them.
        CurrencyController::SetAmount(CurrencyType::Money, 70);
        Upgrade(Virelo::Upgrades::UpgradeType::FireRate)->SetUpgradeLevel(1);
    }

    // Opens the popup, checks its message and presses one of its buttons. Either answer has to
    // close the popup again.
    void RequestAndAnswer(Engine::Button* answer) {
        GameController::RequestReset();
        EXPECT_TRUE(popup_->activeSelf());
        EXPECT_EQ(controller_->resetConfirmationMessageText->text(),
                  "Are you sure you want to reset the game?");
        // The click is invoked directly and not through input, so whether a player could press the
        // button is checked separately.
        EXPECT_TRUE(answer->interactable);
        answer->onClick.Invoke();
        EXPECT_FALSE(popup_->activeSelf());
    }

    Engine::GameObject* popup_ = nullptr;
    Engine::Button* confirm_ = nullptr;
    Engine::Button* cancel_ = nullptr;
};

TEST_F(ResetTest, ThePopupStartsHiddenAndCancellingKeepsEverything) {
    // The popup object was created active, so the controller has hidden it while setting up.
    EXPECT_FALSE(popup_->activeSelf());
    RequestAndAnswer(cancel_);
    EXPECT_TRUE(log().Contains("Game reset cancelled by user"));
    EXPECT_EQ(StoredIndex(), 3);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 70);
}

TEST_F(ResetTest, ConfirmingResetsLevelCurrenciesAndUpgradesAndTellsTheAccount) {
    RequestAndAnswer(confirm_);
    EXPECT_EQ(StoredIndex(), 0);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 0);
    EXPECT_EQ(Upgrade(Virelo::Upgrades::UpgradeType::FireRate)->UpgradeLevel(), 0);
    EXPECT_TRUE(log().Contains("🔥 Game fully reset to Level 1 with zero currencies and upgrades."));
    // The account is told last, when the level, the currencies and the upgrades have already been
    // reset.
    EXPECT_THAT(journal_, ElementsAre("refresh upgrade items", "level unload", "refresh level texts",
                                      "account reset to level one"));
}

TEST_F(StoredLevelTest, WithoutAPopupTheResetRequestResetsAtOnce) {
    // This scene sets no popup on the controller, so there is nobody to ask and the reset goes
    // ahead.
    GameController::RequestReset();
    EXPECT_EQ(StoredIndex(), 0);
    EXPECT_EQ(journal_.back(), "account reset to level one");
}

TEST_F(GameControllerTest, TheEarliestStartUpStageClearsTheRunState) {
    GameController::StartLevel();
    GameController::PauseGame();
    // Runs the start-up stage by hand while a run is open and paused, to show that such state does
    // not carry over into a new start. The instance and the level controller are forgotten too,
    // although their objects still exist.
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_FALSE(GameController::IsPaused());
    EXPECT_EQ(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::LevelController(), nullptr);
}

class FlowSoundTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Starts with an empty set of clips, so a voice can only come from a clip the test puts in
        // through Clips().
        Virelo::AudioController::Init(std::make_shared<Virelo::AudioClips>(), 4);
    }
    static Virelo::AudioClips& Clips() { return *Virelo::AudioController::AudioClips(); }

    // Built together with the fixture, so it exists before SetUp initialises the audio controller.
    ListeningBackend listening_;
};

TEST_F(FlowSoundTest, AFailPlaysTheLoseSoundAndAWinTheWinSound) {
    Clips().lose = EngineTest::ToneClip(1.0);
    GameController::StartLevel();
    GameController::FailLevel();
    EXPECT_EQ(listening_.Playing(), 1);

    // Only the win clip from here on, so a voice added now can only be the win sound.
    Clips().lose = nullptr;
    Clips().win = EngineTest::ToneClip(1.0);
    // A failed run cannot be won, so the revival opens a new attempt before the finish is reached.
    GameController::RevivePlayer();
    ReachFinish();
    GameController::CompleteLevel();
    // The lose voice from the fail is still counted, and the win adds the second.
    EXPECT_EQ(listening_.Playing(), 2);
}

}  // namespace
}  // namespace GameplayTest
