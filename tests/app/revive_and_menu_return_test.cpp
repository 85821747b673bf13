// Level 1 played headless as a player would: lost against its crates, revived from the game-over
// page through the test rewarded video, and each way back to the main menu followed by the next play.
#include <gtest/gtest.h>

#include <string>

#include "account/network/network_manager.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/xoshiro_random.h"
#include "framework/currency/currency_controller.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"
#include "gameplay/squad/player_behavior.h"
#include "monetization/ads/ad_dummy_handler.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/settings/monetization.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/pages/ui_pause_menu.h"

namespace Virelo {
namespace {

// Level 1: crates of 5 health at x -1.5 and 1.5, z 40, and one of 8 in the middle at z 60. A character
// has 10 health and shoots what stands in front of it, so it rams the left crate whole only by steering
// into it at the last moment, and then, at 5 health, cannot survive the middle one if it comes back late.
constexpr float kIntoTheLeftCrateZ = 38.5f;
constexpr float kBackToTheMiddleZ = 56.0f;
constexpr float kLeftCrateX = -1.5f;
// The game-over page shows its decline button 0.24 s plus its authored delay after it opens.
constexpr double kUntilDeclineShows = 1.5;

class ReviveAndMenuReturnTest : public GameStartTest {
protected:
    void SetUp() override {
        StartAtTheMenu();
        if (HasFatalFailure()) return;
    }

    void TapPlay() {
        Tap(*UIController::FindPage<UIMainMenu>()->playButton);
        StepSeconds(0.5);
    }

    void RunUntilZ(float z) {
        const PlayerBehavior* squad = PlayerBehavior::Instance();
        for (int frames = 0; frames < 60 * 10 && squad->transform()->position().z < z; ++frames)
            Step();
    }

    // Into the left crate, then back into the middle one; true once the game-over page shows.
    bool LoseToTheCrates() {
        if (PlayerBehavior::Instance() == nullptr) return false;
        RunUntilZ(kIntoTheLeftCrateZ);
        SteerBy(kLeftCrateX);
        RunUntilZ(kBackToTheMiddleZ);
        SteerBy(-kLeftCrateX);
        StepUntilVisible<UIGameOver>(5.0);
        return UIController::IsPageVisible<UIGameOver>();
    }

    static AdDummyController* AdPanel() {
        auto* handler = dynamic_cast<AdDummyHandler*>(AdsManager::GetHandler(AdProvider::Dummy));
        return handler != nullptr ? handler->Controller() : nullptr;
    }

    static bool RunEnded() {
        return UIController::IsPageVisible<UIGameOver>() || UIController::IsPageVisible<UIComplete>();
    }
};

TEST_F(ReviveAndMenuReturnTest, ReviveStandsACharacterThatIsProtectedForAWhileAndTheRunEndsAgain) {
    TapPlay();
    ASSERT_TRUE(LoseToTheCrates()) << "the crates did not end the run";
    const PlayerBehavior* squad = PlayerBehavior::Instance();
    ASSERT_TRUE(squad->Characters().empty());
    StepSeconds(0.5);  // the page's fade and the revive button's pop

    AdDummyController* ad = AdPanel();
    ASSERT_NE(ad, nullptr);
    Engine::Button& revive = *UIController::FindPage<UIGameOver>()->continueButton;
    Tap(revive);
    ASSERT_TRUE(ad->rewardedVideoObject->activeSelf()) << "the revive is paid by a rewarded video";
    EXPECT_FALSE(revive.interactable) << "while the video is pending";
    EXPECT_FALSE(GameController::IsGameActive()) << "no revive before the reward";
    Tap(*ad->rewardedVideoGetRewardButton);
    EXPECT_FALSE(ad->rewardedVideoObject->activeSelf());
    EXPECT_TRUE(GameController::IsGameActive());
    ASSERT_EQ(squad->Characters().size(), 1u) << "no character came back";
    EXPECT_NE(squad->LeadCharacter(), nullptr);
    EXPECT_TRUE(LevelProgressGuard::InReviveWindow());
    EXPECT_FALSE(LevelProgressGuard::HasContinue()) << "the grant was used";
    EXPECT_FALSE(log().Contains("Revive without a game-over continue"));
    StepSeconds(0.5);
    EXPECT_TRUE(UIController::IsPageVisible<UIGame>());
    EXPECT_FALSE(UIController::IsPageVisible<UIGameOver>());

    StepSeconds(2.0);
    EXPECT_FALSE(LevelProgressGuard::InReviveWindow()) << "the protection outlasts its two seconds";

    // Bounded: the rest of the road, the bonus stage and the three seconds before the complete page.
    for (int frames = 0; frames < 60 * 60 && !RunEnded(); ++frames)
        Step();
    EXPECT_TRUE(RunEnded()) << "the revived run never ended";
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

TEST_F(ReviveAndMenuReturnTest, AVideoClosedWithoutTheRewardRevivesNobodyAndTheReviveCanBeTriedAgain) {
    TapPlay();
    ASSERT_TRUE(LoseToTheCrates()) << "the crates did not end the run";
    StepSeconds(0.5);
    AdDummyController* ad = AdPanel();
    ASSERT_NE(ad, nullptr);
    Engine::Button& revive = *UIController::FindPage<UIGameOver>()->continueButton;

    Tap(revive);
    ASSERT_TRUE(ad->rewardedVideoObject->activeSelf());
    Tap(*ad->rewardedVideoCloseButton);
    EXPECT_FALSE(ad->rewardedVideoObject->activeSelf());
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_TRUE(UIController::IsPageVisible<UIGameOver>());
    EXPECT_TRUE(revive.interactable) << "the player may try again";

    Tap(revive);
    ASSERT_TRUE(ad->rewardedVideoObject->activeSelf()) << "the second press shows a video again";
    Tap(*ad->rewardedVideoGetRewardButton);
    EXPECT_TRUE(GameController::IsGameActive());
    ASSERT_EQ(PlayerBehavior::Instance()->Characters().size(), 1u);
    StepSeconds(0.5);
    EXPECT_FALSE(UIController::IsPageVisible<UIGameOver>());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

// The page can go while its video plays (the flow returns to the menu): the late reward revives nobody.
TEST_F(ReviveAndMenuReturnTest, ARewardEarnedAfterThePageHasClosedRevivesNobody) {
    TapPlay();
    ASSERT_TRUE(LoseToTheCrates()) << "the crates did not end the run";
    StepSeconds(0.5);
    Tap(*UIController::FindPage<UIGameOver>()->continueButton);
    AdDummyController* ad = AdPanel();
    ASSERT_TRUE(ad->rewardedVideoObject->activeSelf());
    UIController::ClosePageImmediately<UIGameOver>();
    GameController::ReturnToMainMenu();
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());

    Tap(*ad->rewardedVideoGetRewardButton);
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_FALSE(UIController::IsPageVisible<UIGame>());
    EXPECT_TRUE(log().Contains("[UIGameOver] A rewarded video ended after the page closed; no revive"));
}

TEST_F(ReviveAndMenuReturnTest, WithTheMonetizationModuleOffNoReviveIsOfferedOnlyTheWayBack) {
    Monetization::SetIsModuleActive(false);
    TapPlay();
    ASSERT_TRUE(LoseToTheCrates()) << "the crates did not end the run";
    StepSeconds(kUntilDeclineShows);
    UIGameOver& page = *UIController::FindPage<UIGameOver>();
    EXPECT_EQ(page.continueButtonScalable->transform()->localScale(), glm::vec3(0.0f))
        << "the revive stays hidden";
    EXPECT_FALSE(page.continuePulseTween().isActive());
    Tap(*page.continueButton);
    EXPECT_FALSE(AdPanel()->rewardedVideoObject->activeSelf());
    EXPECT_FALSE(GameController::IsGameActive());

    ASSERT_TRUE(page.noThanksButton->gameObject()->activeInHierarchy());
    Tap(*page.noThanksButton);
    StepUntilVisible<UIMainMenu>(3.0);
    EXPECT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    EXPECT_FALSE(UIController::IsPageVisible<UIGameOver>());
}

// The game scene makes the network manager, so the guest fail penalty applies in the game: a guest who
// loses pays reward points, a player who is neither guest nor logged in does not (the world came in as a
// guest, so that session is ended first).
TEST_F(ReviveAndMenuReturnTest, ALossCostsAGuestRewardPointsButNotASignedOutPlayer) {
    NetworkManager* manager = NetworkManager::Instance();
    ASSERT_NE(manager, nullptr) << "the game scene makes the network manager";
    for (const bool guest : {false, true}) {
        SCOPED_TRACE(guest ? "guest" : "signed out");
        if (guest) {
            manager->StartGuestSession();
        } else {
            manager->EndGuestSession();
        }
        CurrencyController::SetAmount(CurrencyType::RewardPoints, 100);
        log().Clear();
        TapPlay();
        ASSERT_TRUE(LoseToTheCrates());
        EXPECT_EQ(log().Contains("[GameController] Guest failed level 1: -"), guest);
        EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints) < 100, guest);
        StepSeconds(kUntilDeclineShows);
        Tap(*UIController::FindPage<UIGameOver>()->noThanksButton);
        StepUntilVisible<UIMainMenu>(3.0);
        ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    }
}

enum class WayBack { PauseThenQuit, GameOverDecline, CompletePageContinue };

class BackToTheMenuTest : public ReviveAndMenuReturnTest, public ::testing::WithParamInterface<WayBack> {
protected:
    // Plays level 1 until the way back is taken from its page.
    void TakeTheWayBack(WayBack way) {
        TapPlay();
        ASSERT_TRUE(UIController::IsPageVisible<UIGame>());
        switch (way) {
            case WayBack::PauseThenQuit:
                StepSeconds(1.0);
                Tap(*UIController::FindPage<UIGame>()->pauseButton);
                ASSERT_TRUE(UIController::IsPageVisible<UIPauseMenu>());
                Tap(*UIController::FindPage<UIPauseMenu>()->quitButton);
                break;
            case WayBack::GameOverDecline:
                ASSERT_TRUE(LoseToTheCrates());
                StepSeconds(kUntilDeclineShows);
                Tap(*UIController::FindPage<UIGameOver>()->noThanksButton);
                break;
            case WayBack::CompletePageContinue:
                // Straight down the middle lane wins level 1.
                StepUntilVisible<UIComplete>(40.0);
                ASSERT_TRUE(UIController::IsPageVisible<UIComplete>()) << "the run was not won";
                ASSERT_TRUE(StepUntilCompleteDeclineShows());
                Tap(*UIController::FindPage<UIComplete>()->noThanksButton);
                break;
        }
        StepUntilVisible<UIMainMenu>(3.0);
    }
};

TEST_P(BackToTheMenuTest, TheMenuIsAloneOnScreenAndTheNextPlayStartsARun) {
    TakeTheWayBack(GetParam());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    EXPECT_FALSE(GameController::IsGameActive());
    StepSeconds(0.5);
    EXPECT_FALSE(UIController::IsPageVisible<UIGame>()) << "the in-game page stays over the menu";
    EXPECT_FALSE(UIController::IsPageVisible<UIPauseMenu>());

    log().Clear();
    TapPlay();
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_TRUE(UIController::IsPageVisible<UIGame>());
    EXPECT_FALSE(UIController::IsPageVisible<UIMainMenu>());
    EXPECT_TRUE(log().Contains("[GameController] Started level"));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(EachWay, BackToTheMenuTest,
                         ::testing::Values(WayBack::PauseThenQuit, WayBack::GameOverDecline,
                                           WayBack::CompletePageContinue),
                         [](const auto& info) -> std::string {
                             switch (info.param) {
                                 case WayBack::PauseThenQuit:
                                     return "PauseThenQuit";
                                 case WayBack::GameOverDecline:
                                     return "GameOverDecline";
                                 case WayBack::CompletePageContinue:
                                     break;
                             }
                             return "CompletePageContinue";
                         });

}  // namespace
}  // namespace Virelo
