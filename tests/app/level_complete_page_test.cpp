// The level complete page played as a player meets it: a level won with the debug key, the reward counted and
// credited when the flying icons land, the bonus offered by the picture advertisement (its countdown, its
// button, a bonus of a fifth of the reward credited once), the decline, and the milestone levels that never
// offer the bonus. Every press goes through injected pointer events.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/event/subscription.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_controller.h"
#include "framework/ui/floating_cloud.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/save_data_controller.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/widgets/ads_management.h"

namespace Virelo {
namespace {

class LevelCompletePageTest : public GameStartTest {
protected:
    void SetUp() override {
        GameWorldOptions options;
        options.debugKeys = true;
        StartAtTheMenu(kSeed, options);
        if (HasFatalFailure()) return;
        rewardPoints_ = CurrencyController::GetCurrency(CurrencyType::RewardPoints)
                            .OnCurrencyChanged()
                            .Subscribe([this](const Currency&, int difference) { credited_ += difference; });
        opened_ = UIController::OnPageOpenedEvent().Subscribe([this](UIPage* page, std::type_index) {
            if (dynamic_cast<UIComplete*>(page) != nullptr) ++completeOpenedReports_;
        });
    }

    // Plays the 1-based level with the given reward and wins it at once with the debug key.
    void WinLevel(int levelNumber, int reward) {
        LevelController::Instance()->database->levels[static_cast<size_t>(levelNumber - 1)]->rewardAmount =
            reward;
        GameController::SetStoredLevelIndex(levelNumber - 1);
        Tap(*UIController::FindPage<UIMainMenu>()->playButton);
        StepSeconds(1.0);
        ASSERT_TRUE(GameController::IsGameActive());
        credited_ = 0;
        PressKey(Engine::KeyCode::C);
        StepUntilVisible<UIComplete>(5.0);
        ASSERT_TRUE(UIController::IsPageVisible<UIComplete>());
        page_ = UIController::FindPage<UIComplete>();
        ads_ = page_->ads.Get();
        ASSERT_NE(ads_, nullptr);
    }

    bool AdShown() const { return ads_->GetComponent<Engine::Canvas>()->enabled(); }
    static float AlphaOf(const Engine::Button& button) {
        return button.gameObject()->GetComponent<Engine::CanvasGroup>()->alpha;
    }
    bool BonusOffered() const {
        const Engine::Button& bonus = *page_->multiplyRewardButton;
        return bonus.gameObject()->activeInHierarchy() && bonus.interactable && AlphaOf(bonus) > 0.99f;
    }
    // Waits for the icons of the reward to land and the bonus to be offered.
    void StepUntilBonusOffered() {
        for (double waited = 0.0; waited < 5.0 && !BonusOffered(); waited += 0.1)
            StepSeconds(0.1);
    }
    // The advertisement to its end, then its button.
    void WatchTheAd() {
        StepSeconds(static_cast<double>(ads_->timerValue) + 0.2);
        ASSERT_TRUE(ads_->skipButton->gameObject()->activeInHierarchy()) << "the countdown never ended";
        Tap(*ads_->skipButton);
    }

    UIComplete* page_ = nullptr;
    AdsManagement* ads_ = nullptr;
    int credited_ = 0;
    int completeOpenedReports_ = 0;

private:
    Engine::Subscription rewardPoints_;
    Engine::Subscription opened_;
};

TEST_F(LevelCompletePageTest, DeclineCreditsTheCountedRewardRecordsTheWinAndReturnsToTheMenu) {
    WinLevel(1, 7);
    if (HasFatalFailure()) return;
    EXPECT_EQ(page_->noThanksButtonText->text(), "NO, THANKS");
    EXPECT_FALSE(page_->noThanksButton->interactable);
    EXPECT_TRUE(
        log().Contains("[UIComplete] Level 1 completed. Level reward: 7, Cash collected during level:"));
    StepSeconds(0.5);
    EXPECT_EQ(page_->rewardAmountText->text(), "+7") << "the count-up ends on the reward";
    EXPECT_EQ(credited_, 0) << "credited only when the first icon lands";

    StepUntilBonusOffered();
    ASSERT_TRUE(BonusOffered());
    EXPECT_EQ(credited_, 7);
    EXPECT_FALSE(page_->noThanksButton->interactable) << "the decline comes 1.5 s later";
    ASSERT_TRUE(StepUntilCompleteDeclineShows());

    Tap(*page_->noThanksButton);
    EXPECT_EQ(SaveDataController::Instance()->Result(), LevelResult::WIN);
    EXPECT_EQ(SaveDataController::Instance()->Status(), "COMPLETE");
    EXPECT_TRUE(log().Contains("[UIComplete] Saving level 1 completion. AdWatched: False, CashCollected:"));
    // A second press while the page hides saves nothing more.
    Tap(*page_->noThanksButton);
    StepUntilVisible<UIMainMenu>(3.0);
    EXPECT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    EXPECT_FALSE(UIController::IsPageVisible<UIComplete>());
    EXPECT_EQ(credited_, 7);
    EXPECT_EQ(completeOpenedReports_, 0) << "the page never reports itself opened";
    size_t saves = 0;
    for (const std::string& line : log().Lines(Engine::LogLevel::Log))
        saves += line.find("[UIComplete] Saving level") != std::string::npos ? 1 : 0;
    EXPECT_EQ(saves, 1u);
}

// Without the "Money" cloud kind nothing flies, but the cloud answers at once: the page is not left stuck.
TEST_F(LevelCompletePageTest, WithoutTheMoneyCloudTheRewardIsStillCreditedAndTheButtonsCome) {
    FloatingCloud::Unload();
    ASSERT_EQ(FloatingCloud::FindCase("Money"), nullptr);
    WinLevel(11, 9);
    if (HasFatalFailure()) return;
    StepUntilBonusOffered();
    EXPECT_TRUE(BonusOffered());
    EXPECT_EQ(credited_, 9);
    EXPECT_TRUE(StepUntilCompleteDeclineShows());
}

struct BonusCase {
    int reward;
    int bonus;
};

class LevelCompleteBonusTest : public LevelCompletePageTest,
                               public ::testing::WithParamInterface<BonusCase> {};

// Level 11 allows rewards up to 20. The bonus pressed before the decline has come: its reveal is cancelled,
// and the button comes back as CONTINUE once the bonus has landed.
TEST_P(LevelCompleteBonusTest, TheWatchedPictureAdCreditsAFifthOfTheRewardOnceAndTheDeclineBecomesContinue) {
    const BonusCase bonusCase = GetParam();
    WinLevel(11, bonusCase.reward);
    if (HasFatalFailure()) return;
    StepUntilBonusOffered();
    ASSERT_TRUE(BonusOffered());
    ASSERT_EQ(credited_, bonusCase.reward);

    Tap(*page_->multiplyRewardButton);
    EXPECT_TRUE(AdShown());
    EXPECT_FALSE(page_->multiplyRewardButton->interactable);
    EXPECT_FALSE(ads_->skipButton->gameObject()->activeInHierarchy()) << "no way out before the countdown";
    // Completing it before its end (the button is hidden then) only warns.
    ads_->CompleteAd();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning,
                               "[AdsManagement] Ad completed before its timer ended - ignored"));
    EXPECT_TRUE(AdShown());
    StepSeconds(2.0);
    EXPECT_FALSE(page_->noThanksButton->interactable) << "the decline's reveal was cancelled";

    WatchTheAd();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(AdShown());
    EXPECT_TRUE(page_->AdWatched());
    ASSERT_TRUE(StepUntilCompleteDeclineShows());
    EXPECT_EQ(credited_, bonusCase.reward + bonusCase.bonus);
    EXPECT_EQ(page_->rewardAmountText->text(), fmt::format("+{}", bonusCase.bonus));
    EXPECT_EQ(page_->noThanksButtonText->text(), "CONTINUE");
    StepSeconds(0.5);
    EXPECT_GT(AlphaOf(*page_->noThanksButton), 0.99f) << "the cancelled reveal is made up for";

    // Another completion of the same advertisement credits nothing.
    ads_->onCompleted.Raise();
    StepSeconds(3.0);
    EXPECT_EQ(credited_, bonusCase.reward + bonusCase.bonus);

    Tap(*page_->noThanksButton);
    EXPECT_TRUE(log().Contains("[UIComplete] Saving level 11 completion. AdWatched: True"));
    StepUntilVisible<UIMainMenu>(3.0);
    EXPECT_TRUE(UIController::IsPageVisible<UIMainMenu>());
}

INSTANTIATE_TEST_SUITE_P(Rewards, LevelCompleteBonusTest,
                         ::testing::Values(BonusCase{13, 3}, BonusCase{12, 2}, BonusCase{4, 1},
                                           BonusCase{2, 0}),
                         [](const ::testing::TestParamInfo<BonusCase>& info) {
                             return fmt::format("Reward{}Bonus{}", info.param.reward, info.param.bonus);
                         });

struct MilestoneCase {
    int level;
    bool offersBonus;
};

class LevelCompleteMilestoneTest : public LevelCompletePageTest,
                                   public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(LevelCompleteMilestoneTest, MilestoneLevelsCreditTheRewardWithoutOfferingTheBonus) {
    WinLevel(GetParam().level, 5);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntilCompleteDeclineShows());
    EXPECT_EQ(credited_, 5);
    EXPECT_EQ(page_->multiplyRewardButton->gameObject()->activeSelf(), GetParam().offersBonus);
    EXPECT_EQ(BonusOffered(), GetParam().offersBonus);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCompleteMilestoneTest,
                         ::testing::Values(MilestoneCase{10, false}, MilestoneCase{11, true}),
                         [](const ::testing::TestParamInfo<MilestoneCase>& info) {
                             return fmt::format("Level{}", info.param.level);
                         });

}  // namespace
}  // namespace Virelo
