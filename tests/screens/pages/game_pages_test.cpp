// The flow through the real pages: the menu gives way to the in-game display, the pages that follow the
// display open as soon as it closes, the pause page closes at once at time scale 0, and the complete and
// game-over pages' buttons record what they should and lead back to the menu once their page has hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <typeindex>

#include "engine/audio/audio_test_support.h"
#include "engine/input/input.h"
#include "framework/audio/audio_controller.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"
#include "gameplay/flow/listening_backend.h"
#include "gameplay/progress/level_number_save.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/save_data_controller.h"
#include "screens/currency/currency_ui_panel_simple.h"
#include "screens/pages/screens_test.h"

namespace ScreensTest {
namespace {

using Virelo::GameController;
using Virelo::UIComplete;
using Virelo::UIGame;
using Virelo::UIGameOver;
using Virelo::UIMainMenu;
using Virelo::UIPauseMenu;

using GamePagesTest = ScreensTest;

// Runs the game flow against real page objects by calling the game controller, invoking button
// events or injecting keys, then stepping frames. The fixture builds the pages, and the tests
// reach them through its members and ask which page is shown. Where no frame is stepped between an
// action and its check, the effect has to happen within the call; where time is stepped, a page is
// expected to animate out first. Later fixtures reuse the same pages with a listening audio
// backend or a different stored level.
size_t LinesWith(const Engine::LogCapture& log, const std::string& fragment) {
    const auto& records = log.Records();
    return static_cast<size_t>(std::count_if(
        records.begin(), records.end(),
        [&](const Engine::LogRecord& record) { return record.text.find(fragment) != std::string::npos; }));
}

TEST_F(GamePagesTest, PlayHidesTheMenuAndShowsTheDisplayWithTheLevel) {
    ASSERT_TRUE(Shown<UIMainMenu>());
    // Invoking the event directly skips the pointer, so these tests cover what a button does and
    // not whether it can be hit.
    menu_->playButton->onClick.Invoke();
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_FALSE(Shown<UIMainMenu>());
    EXPECT_TRUE(Shown<UIGame>());
    // The caption shows the stored level plus one, so a stored level of 0 reads as LEVEL 1.
    EXPECT_EQ(game_->levelNumberText->LevelText()->text(), "LEVEL 1");
}

TEST_F(GamePagesTest, TheDragInputIsTheInGamePagesOwn) {
    Virelo::IGamePages& pages = Virelo::GamePages::Installed();
    EXPECT_EQ(pages.GameInputHandler(), nullptr) << "a page built without one";
    auto* input = Rect("Drag Area", game_->gameObject())->AddComponent<Virelo::InputHandler>();
    // The field is read when asked for, so a handler assigned after the pages were installed is
    // found on the next call.
    game_->inputHandler = input;
    EXPECT_EQ(pages.GameInputHandler(), input);
}

TEST_F(GamePagesTest, AValueThatNamesNoPageIsLoggedAndReachesNoPage) {
    Virelo::IGamePages& pages = Virelo::GamePages::Installed();
    const auto unknown = static_cast<Virelo::GamePage>(9);
    pages.Open(unknown);
    EXPECT_FALSE(Shown<UIPauseMenu>());

    // A page is put on show first, so that a wrong fallback to the pause page would be seen to
    // close it.
    GameController::StartLevel();
    GameController::PauseGame();
    ASSERT_TRUE(Shown<UIPauseMenu>());
    EXPECT_FALSE(pages.IsVisible(unknown));
    bool hidden = false;
    // The callback has to run even though nothing closes, and within the call, as no frame is
    // stepped before the check.
    pages.Close(unknown, [&] { hidden = true; });
    pages.CloseAtOnce(unknown);
    EXPECT_TRUE(Shown<UIPauseMenu>());
    EXPECT_TRUE(hidden) << "no such page is shown, so a flow waiting for it to hide goes on";
    // One line for each of the four calls: Open, IsVisible, Close and CloseAtOnce.
    EXPECT_EQ(LinesWith(log(), "[ScreensGamePages] There is no page 9; ignored"), 4u);
}

TEST_F(GamePagesTest, TheGameOverPageOpensAtOnceWhenTheDisplayCloses) {
    GameController::StartLevel();
    GameController::FailLevel();
    // One frame is all the display and the result page get to change places.
    Step();
    EXPECT_FALSE(Shown<UIGame>()) << "the display closes at once";
    EXPECT_TRUE(Shown<UIGameOver>());
}

// The display follows the progress record while hidden, so the next run starts with the server's values.
TEST_F(GamePagesTest, ServerUpdatesRedrawTheHiddenDisplaysCaptionAndCoins) {
    Engine::GameObject* amount = Rect("Coins Amount", game_->gameObject());
    const Engine::Text* coins = amount->AddComponent<Engine::Text>();
    auto* panel = amount->AddComponent<Virelo::CurrencyUIPanelSimple>();
    panel->text = amount->GetComponent<Engine::Text>();
    game_->coinsPanel = panel;
    const Engine::Text* caption = game_->levelNumberText->LevelText();
    ASSERT_TRUE(Shown<UIMainMenu>());
    ASSERT_FALSE(Shown<UIGame>());
    // Each case raises one event and says which of the two texts it may change; the other must
    // stay as it was.
    struct Case {
        const char* event;
        std::function<void()> raise;
        const char* logged;
        bool redrawsCaption;
        bool redrawsCoins;
    };
    const std::vector<Case> cases = {
        {"level", [] { Virelo::SaveDataController::OnLevelNumberChanged().Raise(4); },
         "[UIGame] Level number updated to 4", true, false},
        {"cash", [] { Virelo::SaveDataController::OnCashChanged().Raise(42); }, "[UIGame] Cash updated to 42",
         false, true},
        {"server load", [] { Virelo::SaveDataController::OnServerDataLoaded().Raise(); },
         "[UIGame] All server data loaded, refreshing UI...", true, true},
    };
    // Grows with each pass, so a redraw changes the text: the caption would go to LEVEL 2, 3 and
    // 4, the coins to 100, 200 and 300.
    int stored = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        ++stored;
        Virelo::SaveController::GetSaveObject<Virelo::LevelNumberSave>(Virelo::LevelNumberSave::kSaveKey)
            ->SetLevelNumber(stored);
        Virelo::CurrencyController::SetAmountRaw(Virelo::CurrencyType::Money, 100 * stored);
        // Taken after the new values are stored, so a redraw caused by storing them is not put
        // down to the event.
        const std::string captionBefore = caption->text();
        const std::string coinsBefore = coins->text();
        c.raise();
        EXPECT_EQ(LinesWith(log(), c.logged), 1u);
        // The texts come from the stored values, not from the event's argument. The level event
        // carries 4, but level 1 is stored and the caption reads LEVEL 2. The cash event carries
        // 42, but the coins read 200.
        EXPECT_EQ(caption->text(), c.redrawsCaption ? fmt::format("LEVEL {0}", stored + 1) : captionBefore);
        EXPECT_EQ(coins->text(), c.redrawsCoins ? std::to_string(100 * stored) : coinsBefore);
    }
}

// The display's coins follow Money while it shows, and not once it has hidden for a run's result.
TEST_F(GamePagesTest, TheDisplaysCoinsFollowMoneyOnlyWhileItShows) {
    Engine::GameObject* amount = Rect("Coins Panel", game_->gameObject());
    const Engine::Text* coins = amount->AddComponent<Engine::Text>();
    auto* panel = amount->AddComponent<Virelo::CurrencyUIPanelSimple>();
    panel->text = amount->GetComponent<Engine::Text>();
    game_->coinsPanel = panel;
    using Virelo::CurrencyController;
    using Virelo::CurrencyType;

    // Starting the run shows the display, and that is when it subscribes its coins panel.
    GameController::StartLevel();
    ASSERT_TRUE(Shown<UIGame>());
    CurrencyController::SetAmount(CurrencyType::Money, 1500);
    EXPECT_EQ(coins->text(), "1.5K");
    GameController::FailLevel();
    Step();
    ASSERT_FALSE(Shown<UIGame>());
    // The balance moves to 2500 while the text keeps the last amount drawn on show.
    CurrencyController::SetAmount(CurrencyType::Money, 2500);
    EXPECT_EQ(coins->text(), "1.5K") << "hidden: unsubscribed";
    gameOver_->noThanksButton->onClick.Invoke();
    // Long enough for the game-over page to hide and the menu to return, which the next run starts
    // from.
    StepSeconds(1.0);
    ASSERT_TRUE(Shown<UIMainMenu>());
    GameController::StartLevel();
    ASSERT_TRUE(Shown<UIGame>());
    // The text moves again, so the second showing has subscribed the panel anew.
    CurrencyController::SetAmount(CurrencyType::Money, 3500);
    EXPECT_EQ(coins->text(), "3.5K");
}

TEST_F(GamePagesTest, ResumingFromPauseClosesThePageAtOnceAndRestoresTime) {
    GameController::StartLevel();
    GameController::PauseGame();
    ASSERT_TRUE(Shown<UIPauseMenu>());
    ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
    // No frame is stepped after the click. A close that waited on scaled time could not finish
    // while the scale is 0.
    pause_->resumeButton->onClick.Invoke();
    EXPECT_FALSE(Shown<UIPauseMenu>());
    EXPECT_FALSE(GameController::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Paused at time scale 0, the title still pops in (past full size, then to it) and pulses once; after the
// resume it shrinks away in scaled time.
TEST_F(GamePagesTest, ThePauseTitlePopsInAndPulsesAtTimeScaleZeroAndShrinksAfterTheResume) {
    Engine::GameObject* titleObject = Rect("Title", pause_->gameObject());
    const Engine::Transform* title = titleObject->transform();
    // Set before the pause, because opening the page is what puts the title at scale 0 and starts
    // its pop.
    pause_->pauseTitleRect =
        Engine::Ref<Engine::RectTransform>(titleObject, Engine::RectTransform::Of(titleObject->transform()));
    GameController::StartLevel();
    GameController::PauseGame();
    ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
    // Read before any frame has run, so the title must not flash at full size first.
    EXPECT_EQ(title->localScale().x, 0.0f);
    // The until value counts seconds from the pause and not from the phase's start: 0.35 + 0.2 =
    // 0.55, then 0.55 + 0.9 = 1.45. Peak is the largest scale seen within the phase, last the
    // scale at its end.
    struct Phase {
        const char* name;
        double until;
        float peak;
        float last;
    };
    // Pop 0.35 s up to 1.2 and 0.2 s down to 1, then a 0.9 s pulse up to 1.05 and back.
    const Phase phases[] = {
        {"pop", 0.55, 1.2f, 1.0f}, {"pulse", 1.45, 1.05f, 1.0f}, {"after", 2.0, 1.0f, 1.0f}};
    // Declared outside the loop, so that each phase goes on where the one before it stopped.
    double elapsed = 0.0;
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        float peak = 0.0f;
        // Runs up to one frame past the phase's end, since a tween finishes on a whole frame.
        // Frames can also miss the exact top of the curve, hence the tolerance on the peak.
        for (; elapsed < phase.until + tw().frameStep(); elapsed += tw().frameStep()) {
            Step();
            peak = std::max(peak, title->localScale().x);
        }
        EXPECT_NEAR(peak, phase.peak, 0.01f);
        EXPECT_NEAR(title->localScale().x, phase.last, 0.005f);
    }
    EXPECT_TRUE(Shown<UIPauseMenu>());

    pause_->resumeButton->onClick.Invoke();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    StepSeconds(0.6);
    EXPECT_EQ(title->localScale().x, 0.0f);
}

TEST_F(GamePagesTest, QuittingFromPauseResumesThenReturnsToTheMenuSavingALoss) {
    GameController::StartLevel();
    GameController::PauseGame();
    // Everything below is checked without stepping a frame, so the resume, the saved loss and the
    // return to the menu all belong to this one click.
    pause_->quitButton->onClick.Invoke();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_TRUE(Shown<UIMainMenu>());
    EXPECT_FALSE(Shown<UIGame>()) << "the display left over the menu";
    EXPECT_EQ(Record().Result(), Virelo::LevelResult::LOSS);
    EXPECT_TRUE(Record().SavedThisSession());
}

TEST_F(GamePagesTest, EscapeOrPPausesARunAndResumesIt) {
    Engine::Input::InjectKeyDown(Engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(GameController::IsPaused()) << "no run to pause";

    GameController::StartLevel();
    for (const Engine::KeyCode key : {Engine::KeyCode::Escape, Engine::KeyCode::P}) {
        // Escape is still held from the check above and has to come up before it can count as a
        // new press.
        Engine::Input::InjectKeyUp(key);
        Step();
        Engine::Input::InjectKeyDown(key);
        Step();
        EXPECT_TRUE(GameController::IsPaused());
        // Pausing acts on the press, so the key is released between the two. The frames stepped
        // here run at time scale 0, and the second press must still be noticed.
        Engine::Input::InjectKeyUp(key);
        Step();
        Engine::Input::InjectKeyDown(key);
        Step();
        EXPECT_FALSE(GameController::IsPaused());
        EXPECT_FALSE(Shown<UIPauseMenu>());
    }
}

TEST_F(GamePagesTest, ContinueAfterAWinRecordsItOnceAndReturnsToTheMenuWhenThePageHasHidden) {
    WinARun();
    Step();
    ASSERT_TRUE(Shown<UIComplete>());
    EXPECT_EQ(complete_->CompletedLevel(), 1) << "the level just played, not the next";

    complete_->noThanksButton->onClick.Invoke();
    // The page is still hiding at this point, so a second press can arrive. The completion must
    // still be saved, and logged, once.
    complete_->noThanksButton->onClick.Invoke();
    EXPECT_EQ(LinesWith(log(), "[UIComplete] Saving level 1 completion. AdWatched: False, CashCollected: 0"),
              1u);
    EXPECT_EQ(Record().Result(), Virelo::LevelResult::WIN);
    EXPECT_EQ(Record().Status(), "COMPLETE");
    EXPECT_FALSE(Virelo::LevelProgressGuard::IsWinPending()) << "the completion save took the win";
    // The click alone does not bring the menu; that waits for the page to finish hiding.
    EXPECT_FALSE(Shown<UIMainMenu>());

    // The extra 0.05 s covers the rounding of the animation up to a whole frame.
    StepSeconds(UIComplete::kHideDuration + 0.05);
    EXPECT_FALSE(Shown<UIComplete>());
    EXPECT_TRUE(Shown<UIMainMenu>());
}

TEST_F(GamePagesTest, TheGameOverDeclineGoesBackToTheMenuOnceThePageHasHidden) {
    GameController::StartLevel();
    GameController::FailLevel();
    Step();
    ASSERT_TRUE(Shown<UIGameOver>());
    gameOver_->noThanksButton->onClick.Invoke();
    EXPECT_FALSE(Shown<UIMainMenu>()) << "not before the page has hidden";
    StepSeconds(UIGameOver::kFadeDuration + 0.05);
    EXPECT_FALSE(Shown<UIGameOver>());
    EXPECT_TRUE(Shown<UIMainMenu>());
}

// The decline button (and its caption) appears 0.24 s plus noThanksDelay after the page starts to show;
// the page reports itself opened with the title, at 0.24 s.
TEST_F(GamePagesTest, TheGameOverDeclineAppearsTheTitleDelayPlusItsOwnDelayAfterThePageOpens) {
    Engine::Text* caption =
        Rect("Caption", gameOver_->noThanksButton->gameObject())->AddComponent<Engine::Text>();
    gameOver_->noThanksText = caption;
    const double frame = tw().frameStep();
    // The expected times are 0.24, 0.74 and 1.24 s. The zero delay covers the case where the
    // second wait adds nothing.
    for (const float delay : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(delay);
        gameOver_->noThanksDelay = delay;
        int opened = 0;
        // The handler holds a reference to this pass's counter, so the subscription must not
        // outlive the pass. Pages of another type add 0.
        const Engine::Subscription subscription = Virelo::UIController::OnPageOpenedEvent().Subscribe(
            [&opened](Virelo::UIPage*, std::type_index type) { opened += type == typeid(UIGameOver); });
        Virelo::UIController::OpenPage<UIGameOver>();
        Engine::GameObject* decline = gameOver_->noThanksButton->gameObject();
        // The button has to be hidden by the opening itself, before the first frame.
        EXPECT_FALSE(decline->activeSelf());
        double shownAt = -1.0;
        double openedAt = -1.0;
        // The limit of 120 frames ends the loop if the button does not appear; shownAt then stays
        // at -1 and the check below fails. The loop also stops once the button is up, so the page
        // must have reported itself opened by then.
        for (int frames = 1; frames <= 120 && shownAt < 0.0; ++frames) {
            Step();
            if (opened > 0 && openedAt < 0.0) openedAt = frames * frame;
            if (decline->activeSelf()) shownAt = frames * frame;
        }
        const double expected = Virelo::UIGameOver::kContentDelay + delay;
        // Within a frame: the waits end on whole frames, and the second starts counting in the frame the
        // first ends.
        EXPECT_NEAR(shownAt, expected, frame);
        // The small allowance is for rounding in frames * frame. Otherwise the event may not come
        // early, and it must come less than one frame late.
        EXPECT_GE(openedAt, Virelo::UIGameOver::kContentDelay - 1e-6);
        EXPECT_LT(openedAt, Virelo::UIGameOver::kContentDelay + frame);
        // This reads the caption's own flag, which says nothing about the button it sits under.
        EXPECT_TRUE(caption->gameObject()->activeSelf());
        EXPECT_EQ(opened, 1);
        // Closed without an animation, so that the next delay starts from a page that is not
        // shown.
        Virelo::UIController::ClosePageImmediately<UIGameOver>();
    }
}

TEST_F(GamePagesTest, TheInGameCaptionHidesWithItsPageAndShowsAgainWithTheNextRun) {
    const Engine::Text* caption = game_->levelNumberText->LevelText();
    menu_->playButton->onClick.Invoke();
    GameController::FailLevel();
    Step();
    // The caption is hidden by disabling its text component, so the enabled flag is what tells,
    // both here and after the next run begins.
    EXPECT_FALSE(caption->enabled()) << "left over the game-over page";
    gameOver_->noThanksButton->onClick.Invoke();
    StepSeconds(UIGameOver::kFadeDuration + 0.05);
    ASSERT_TRUE(Shown<UIMainMenu>());

    menu_->playButton->onClick.Invoke();
    ASSERT_TRUE(Shown<UIGame>());
    EXPECT_TRUE(caption->enabled()) << "the next run has no level caption";
}

// The backend is a member, so it is constructed with the fixture, before SetUp runs, and it counts
// the sounds playing.
class PageSoundTest : public ScreensTest {
protected:
    GameplayTest::ListeningBackend listening_;
};

TEST_F(PageSoundTest, PageButtonsPlayTheButtonSound) {
    auto clips = std::make_shared<Virelo::AudioClips>();
    clips->buttonSound = EngineTest::ToneClip(1.0);
    // Called after the pages were built, so the buttons must look up the sound when clicked.
    Virelo::AudioController::Init(clips, 4);
    menu_->playButton->onClick.Invoke();
    EXPECT_EQ(listening_.Playing(), 1);
    // Pausing through the controller is no click and adds no sound. No frame is stepped either, so
    // the first sound still counts and the resume button brings the total to 2.
    GameController::PauseGame();
    pause_->resumeButton->onClick.Invoke();
    EXPECT_EQ(listening_.Playing(), 2);
}

class LevelCaptionTest : public ScreensTest {
protected:
    // Replaces the usual setup and starts with level 9 stored, so captions begin at LEVEL 10.
    void SetUp() override { Build(9); }
};

TEST_F(LevelCaptionTest, CaptionsShowTheStoredLevelPlusOneAndAWinRefreshesHiddenOnesToo) {
    // A caption outside the pages, so it has to hear of the win by itself and not through a page
    // being shown.
    Engine::GameObject* hidden = Rect("Hidden Caption", nullptr);
    auto* text = hidden->AddComponent<Engine::Text>();
    hidden->AddComponent<Virelo::UILevelNumberText>();
    Step();
    EXPECT_EQ(text->text(), "LEVEL 10");
    // An inactive object must still follow the win, so the caption may not depend on being enabled
    // to listen.
    hidden->SetActive(false);

    // Raised before the win, so that there are enough levels for the number to move on to 11.
    levels_->levelCount = 20;
    WinARun();
    // The win raises the stored level from 9 to 10, shown as 10 + 1 = 11, and no frame is needed
    // for it.
    EXPECT_EQ(text->text(), "LEVEL 11");
    EXPECT_TRUE(log().Contains("[UILevelNumberText] Displaying level: 11 (save: 10)"));
}

}  // namespace
}  // namespace ScreensTest
