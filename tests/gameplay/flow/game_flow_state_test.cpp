// The run's states as a sequence of what the player and the road do: after each sequence the run flags,
// the time scale, the pages on screen and the stored level are what the state table gives.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gameplay/flow/flow_test.h"

namespace GameplayTest {
namespace {

using Virelo::GameController;
using Virelo::GamePage;

// Drives the game controller through scripted runs and compares the end state with a table. A row
// gives a stored level index and a list of these acts; the fixture builds the world from the
// index, Do turns each act into a controller call or a page closing, and the test checks the
// outcome once, after the last act. The controller and the installed pages are reached through
// static calls, so the acts of a row build on each other and their order matters.
enum class Act {
    Start,
    Pause,
    Resume,
    PauseQuit,
    Fail,
    Revive,
    Decline,
    Finish,
    Complete,
    Continue,
    Stop,
    Reset
};

// The first three fields are the input and the rest is the expected end state. The name becomes
// part of the test's name, so it must be unique and hold only letters and digits.
struct FlowCase {
    std::string name;
    int storedIndex;
    std::vector<Act> acts;
    bool active;
    bool paused;
    float timeScale;
    std::set<GamePage> pages;
    int indexAfter;
};

// Plays one act. Buttons are imitated by closing their page with the follow-up as callback, so a
// row covers the page's closing as well as the controller call.
void Do(Act act) {
    Virelo::IGamePages& pages = Virelo::GamePages::Installed();
    switch (act) {
        case Act::Start:
            return GameController::StartLevel();
        case Act::Pause:
            return GameController::PauseGame();
        case Act::Resume:
            return GameController::ResumeGame();
        case Act::PauseQuit:  // as the pause page's quit button does
            // The callback resumes before it returns to the menu; the quit row expects a time
            // scale of 1 and the menu as the only page, so neither the pause nor the game page may
            // linger.
            return pages.Close(GamePage::PauseMenu, [] {
                GameController::ResumeGame();
                GameController::ReturnToMainMenu();
            });
        case Act::Fail:
            return GameController::FailLevel();
        case Act::Revive:
            return GameController::RevivePlayer();
        case Act::Decline:  // the game-over page's menu button
            return pages.Close(GamePage::GameOver, [] { GameController::ReturnToMainMenu(); });
        case Act::Finish:
            // Reaching the finish is separate from completing the level: Complete counts as a win
            // only in the rows where Finish came before it.
            return FlowTest::ReachFinish();
        case Act::Complete:
            return GameController::CompleteLevel();
        case Act::Continue:  // the level-complete page's button
            return pages.Close(GamePage::Complete, [] { GameController::ReturnToMainMenu(); });
        case Act::Stop:
            return GameController::StopLevel();
        case Act::Reset:
            return GameController::ResetGame();
    }
}

class GameFlowStateTest : public FlowTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    // The stored index has to be in place before the first act, so each row builds its own world
    // here.
    void SetUp() override { Build(GetParam().storedIndex); }
};

TEST_P(GameFlowStateTest, EndsInTheStateOfTheTable) {
    const FlowCase& row = GetParam();
    for (const Act act : row.acts)
        Do(act);
    EXPECT_EQ(GameController::IsGameActive(), row.active);
    EXPECT_EQ(GameController::IsPaused(), row.paused);
    // Exact comparison is fine, as the table holds only 0 and 1, which a float represents exactly.
    EXPECT_EQ(TimeScale(), row.timeScale);
    // Comparing whole sets also catches a page that should have closed, not just one that failed
    // to open.
    EXPECT_EQ(pages_->Visible(), row.pages);
    EXPECT_EQ(StoredIndex(), row.indexAfter);
}

using enum Act;
constexpr GamePage kMenu = GamePage::MainMenu;
constexpr GamePage kGame = GamePage::Game;
constexpr GamePage kOver = GamePage::GameOver;
constexpr GamePage kDone = GamePage::Complete;
constexpr GamePage kPause = GamePage::PauseMenu;

// The index shows whether a win was counted: Start, Finish, Complete takes 2 to 3, and a second
// Complete leaves it at 3, while Start, Complete without the finish stays at 2. From 4, the last
// level, a win wraps to 0. The reset row plays a win from 3 first, so its final 0 can only come
// from the reset.
INSTANTIATE_TEST_SUITE_P(
    Runs, GameFlowStateTest,
    ::testing::Values(
        FlowCase{"PlayOpensARun", 2, {Start}, true, false, 1.0f, {kGame}, 2},
        FlowCase{"PauseStopsTime", 2, {Start, Pause}, true, true, 0.0f, {kGame, kPause}, 2},
        FlowCase{"ResumeGoesBackToTheStage", 2, {Start, Pause, Resume}, true, false, 1.0f, {kGame}, 2},
        FlowCase{
            "QuitFromPauseGoesToTheMenuAlone", 2, {Start, Pause, PauseQuit}, false, false, 1.0f, {kMenu}, 2},
        FlowCase{"LosingTheSquadFails", 2, {Start, Fail}, false, false, 1.0f, {kOver}, 2},
        FlowCase{"ReviveStartsANewAttempt", 2, {Start, Fail, Revive}, true, false, 1.0f, {kGame}, 2},
        FlowCase{"DeclineGoesToTheMenu", 2, {Start, Fail, Decline}, false, false, 1.0f, {kMenu}, 2},
        FlowCase{"ACountedWinShowsTheCompletePageAndMovesOn",
                 2,
                 {Start, Finish, Complete},
                 false,
                 false,
                 1.0f,
                 {kDone},
                 3},
        FlowCase{"ContinueAfterAWinGoesToTheMenu",
                 2,
                 {Start, Finish, Complete, Continue},
                 false,
                 false,
                 1.0f,
                 {kMenu},
                 3},
        FlowCase{"WinningTheLastLevelStartsAgainAtTheFirst",
                 4,
                 {Start, Finish, Complete},
                 false,
                 false,
                 1.0f,
                 {kDone},
                 0},
        FlowCase{
            "ACompletionWithoutTheFinishGoesToTheMenu", 2, {Start, Complete}, false, false, 1.0f, {kMenu}, 2},
        FlowCase{"ASecondCompletionChangesNothing",
                 2,
                 {Start, Finish, Complete, Complete},
                 false,
                 false,
                 1.0f,
                 {kDone},
                 3},
        FlowCase{"AFinishAfterRevivalStillCounts",
                 2,
                 {Start, Fail, Revive, Finish, Complete},
                 false,
                 false,
                 1.0f,
                 {kDone},
                 3},
        FlowCase{"PauseOutsideARunDoesNothing", 2, {Pause}, false, false, 1.0f, {kMenu}, 2},
        FlowCase{"ResumeWhenNotPausedDoesNothing", 2, {Start, Resume}, true, false, 1.0f, {kGame}, 2},
        FlowCase{"StopClosesTheRunAndKeepsTheDisplay", 2, {Start, Stop}, false, false, 1.0f, {kGame}, 2},
        FlowCase{"ResetGoesBackToTheFirstLevel",
                 3,
                 {Start, Finish, Complete, Continue, Reset},
                 false,
                 false,
                 1.0f,
                 {kMenu},
                 0}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

}  // namespace
}  // namespace GameplayTest
