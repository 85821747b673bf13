// Every level the content pack ships, played from the play button in the shipped game scene with the squad
// held still: each run comes to an end, won or lost, within a minute and without an error on the way.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

constexpr int kSecondsPerRun = 60;

int ShippedLevelCount() {
    std::ifstream file(std::string(KESTRUN_ASSETS_DIR) + "/content/levels_database.json");
    return static_cast<int>(nlohmann::json::parse(file).at("levels").size());
}

class ContentLevelsTest : public GameStartTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        StartTheGame();
        if (HasFatalFailure()) return;
        StepSeconds(3.0);
    }

    static bool RunEnded() {
        return UIController::IsPageVisible<UIComplete>() || UIController::IsPageVisible<UIGameOver>();
    }
};

TEST_P(ContentLevelsTest, AStillSquadsRunEndsWithoutErrors) {
    GameController::SetStoredLevelIndex(GetParam());
    UIController::FindPage<UIMainMenu>()->playButton->onClick.Invoke();
    ASSERT_TRUE(GameController::IsGameActive());
    ASSERT_EQ(GameController::StoredLevelIndex(), GetParam());
    for (int second = 0; second < kSecondsPerRun && !RunEnded(); ++second)
        StepSeconds(1.0);
    EXPECT_TRUE(RunEnded());
    for (const std::string& line : log().Lines(Engine::LogLevel::Error))
        ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ContentLevelsTest, ::testing::Range(0, ShippedLevelCount()));

}  // namespace
}  // namespace Virelo
