// The game started as main() does, with one of the play order's levels standing in for the first, steered
// by a player's drags.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/platform/fake_screen.h"
#include "engine/platform/xoshiro_random.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {

class LevelPlayTest : public GameStartTest {
protected:
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;

    void SetUp() override {
        tw().platform().screen->SetSize(kScreenWidth, kScreenHeight);
        tw().platform().random->Seed(20240611u);
        StartTheGame();
        if (HasFatalFailure()) return;
        StepSeconds(3.0);
        ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    }

    // The level at the play order's index, loaded as the first and started through the menu's button.
    void Play(int index) {
        LevelController* levels = LevelController::Instance();
        ASSERT_NE(levels, nullptr);
        ASSERT_LT(static_cast<size_t>(index), levels->database->levels.size());
        levels->database->levels[0] = levels->database->levels[static_cast<size_t>(index)];
        ASSERT_EQ(levels->LoadLevel(0), LevelLoadResult::Loaded);
        Tap(*UIController::FindPage<UIMainMenu>()->playButton);
        ASSERT_TRUE(GameController::IsGameActive());
    }

    // A drag from the screen's middle that moves the squad by dx along the road.
    void SteerBy(float dx) {
        const glm::vec2 centre{kScreenWidth * 0.5f, kScreenHeight * 0.5f};
        const float sensitivity = UIController::FindPage<UIGame>()->inputHandler->dragSensitivity;
        Drag(centre, centre + glm::vec2(dx / sensitivity * kScreenWidth, 0.0f));
    }

    // Steps a frame at a time until the condition holds or the time runs out; says whether it held.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds) {
        for (double waited = 0.0; waited < limitSeconds; waited += 1.0 / 60.0) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
};

}  // namespace Virelo
