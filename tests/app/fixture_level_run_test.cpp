// The whole game on the test level, played headless as a player would: the menu's play button, drags on
// the in-game page through the event system, the win through both finishes, the complete page's continue
// button back to the menu, and the save file on disk afterwards.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/event/subscription.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/xoshiro_random.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/enemies/enemy_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/progress/level_number_save.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/squad/player_behavior.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

constexpr int kChestReward = 100;
constexpr int kMoneyGateReward = 20;

class FixtureLevelRunTest : public GameStartTest, public ::testing::WithParamInterface<MovementModeType> {
protected:
    void SetUp() override {
        StartAtTheMenu();
        if (HasFatalFailure()) return;

        // The test level stands in for the first level of the play order, in the mode under test.
        LevelController* levels = LevelController::Instance();
        ASSERT_NE(levels, nullptr);
        std::shared_ptr<LevelData> fixture = levels->database->LoadLevel("content/levels/fixture_level.json");
        fixture->movementMode = GetParam();
        levels->database->levels[0] = fixture;
        ASSERT_EQ(levels->LoadLevel(0), LevelLoadResult::Loaded);

        rewardPoints_ =
            CurrencyController::GetCurrency(CurrencyType::RewardPoints)
                .OnCurrencyChanged()
                .Subscribe([this](const Currency&, int difference) { rewardPointsGained_ += difference; });
    }

    int rewardPointsGained_ = 0;

private:
    Engine::Subscription rewardPoints_;
};

TEST_P(FixtureLevelRunTest, TheScriptedDragsWinTheLevelAndTheAdvancedLevelReachesTheSaveFile) {
    const int rewardPointsBefore = CurrencyController::GetAmount(CurrencyType::RewardPoints);
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    ASSERT_TRUE(GameController::IsGameActive());
    StepSeconds(0.5);
    ASSERT_TRUE(UIController::IsPageVisible<UIGame>());

    // Into the left lane, where the money gate, the crate and the grunt stand.
    constexpr float kLeftLane = -1.35f;
    SteerBy(kLeftLane);
    const PlayerBehavior* squad = PlayerBehavior::Instance();
    ASSERT_NE(squad, nullptr);
    EXPECT_NEAR(squad->SquadX(), kLeftLane, 1e-3f);

    // Once the lane is clear, back to the middle: the bonus stage's crates stand in the side lanes.
    LevelSpawner& spawner = LevelController::Instance()->Spawner();
    const auto laneClear = [&spawner] {
        return !spawner.Obstacles().front()->activeSelf() &&
               spawner.Enemies().front()->GetComponent<EnemyBehavior>()->IsDead();
    };
    for (double waited = 0.0; waited < 20.0 && !laneClear(); waited += 0.25)
        StepSeconds(0.25);
    ASSERT_TRUE(laneClear()) << "the crate and the grunt still stand";
    EXPECT_EQ(LevelController::Stage(), 1) << "still before the finish";
    SteerBy(-kLeftLane);
    EXPECT_NEAR(squad->SquadX(), 0.0f, 1e-3f);

    StepUntilVisible<UIComplete>(40.0);
    ASSERT_TRUE(UIController::IsPageVisible<UIComplete>()) << "the run was not won";
    EXPECT_EQ(rewardPointsGained_, kChestReward + kMoneyGateReward) << "the chest and the money gate only";
    EXPECT_EQ(GameController::StoredLevelIndex(), 1);
    // The crate and the grunt in the lane were shot down, not run into: the squad is whole.
    EXPECT_EQ(squad->Characters().size(), 1u);
    UIComplete* complete = UIController::FindPage<UIComplete>();
    ASSERT_TRUE(StepUntilCompleteDeclineShows()) << "the decline button never came";
    // The level's own reward is credited on the page, in the run's pool while the run is in progress.
    const int levelReward = complete->LevelReward();
    EXPECT_GT(levelReward, 0);
    EXPECT_EQ(rewardPointsGained_, kChestReward + kMoneyGateReward + levelReward);
    EXPECT_EQ(complete->rewardAmountText->text(), fmt::format("+{}", levelReward));
    EXPECT_EQ(complete->levelCompleteLabel->text(), "LEVEL 1\nCOMPLETE");

    Tap(*complete->noThanksButton);
    EXPECT_EQ(SaveDataController::Instance()->Result(), LevelResult::WIN);
    EXPECT_EQ(SaveDataController::Instance()->Status(), "COMPLETE");
    EXPECT_TRUE(
        log().Contains(fmt::format("Saving level completion - Level: 1, Result: WIN, CashCollected: {}",
                                   kChestReward + kMoneyGateReward + levelReward)));
    StepUntilVisible<UIMainMenu>(3.0);
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    EXPECT_FALSE(UIController::IsPageVisible<UIComplete>());
    const auto* caption = Engine::GameObject::Find("Level Number");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Engine::Text>()->text(), "LEVEL 2");

    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
    SaveController::SaveGame(true, true);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
    Step();
    const std::unique_ptr<GlobalSave> onDisk = SaveController::LoadSaveCopy();
    ASSERT_NE(onDisk, nullptr);
    const auto saved = onDisk->GetSaveObject<LevelNumberSave>(Engine::KeyHash(LevelNumberSave::kSaveKey),
                                                              LevelNumberSave::kSaveKey);
    EXPECT_EQ(saved->LevelNumber(), 1) << "the second level is the one to play";
    const std::string rewardPointsKey =
        fmt::format("currency:{}", static_cast<int>(CurrencyType::RewardPoints));
    EXPECT_EQ(
        onDisk->GetSaveObject<Currency::Save>(Engine::KeyHash(rewardPointsKey), rewardPointsKey)->amount,
        rewardPointsBefore + kChestReward + kMoneyGateReward + levelReward);
    EXPECT_TRUE(log().Contains("[Save Controller]: Game is saved!"));

    // The next play opens the second level of the play order.
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    StepSeconds(0.5);
    EXPECT_TRUE(UIController::IsPageVisible<UIGame>());
    EXPECT_TRUE(log().Contains("[GameController] Started level 2"));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(BothMovementModes, FixtureLevelRunTest,
                         ::testing::Values(MovementModeType::Classic, MovementModeType::Sideways),
                         [](const auto& info) {
                             return info.param == MovementModeType::Classic ? "Classic" : "Sideways";
                         });

}  // namespace
}  // namespace Virelo
