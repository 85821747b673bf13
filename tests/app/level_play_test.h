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
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {

class LevelPlayTest : public GameStartTest {
protected:
    void SetUp() override {
        StartAtTheMenu();
        if (HasFatalFailure()) return;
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
