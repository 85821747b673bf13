// The run's debug keys belong to developers: a player's game has no hint row naming them and ignores F
// and C; with the option on, the hint row shows, F fails the run and C completes it as a counted win.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/fake_screen.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

struct KeyCase {
    const char* name;
    bool debugKeys;
    Engine::KeyCode key;
    bool runGoesOn;
    bool (*endPageShown)();  // the page the key leads to when it acts
    int storedLevelIndex;    // after the key: 1 when the run counted as a win
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class RunDebugKeysTest : public GameStartTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RunDebugKeysTest, TheKeyActsOnlyWithTheOption) {
    const KeyCase& c = GetParam();
    tw().platform().screen->SetSize(1080, 1920);
    StartTheGame(GameWorldOptions{.debugKeys = c.debugKeys});
    if (HasFatalFailure()) return;
    StepSeconds(3.0);
    PassTheLoginPanel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    StepSeconds(0.5);
    ASSERT_TRUE(GameController::IsGameActive());

    const Engine::GameObject* hint = Engine::GameObject::Find("Keys");
    if (c.debugKeys) {
        ASSERT_NE(hint, nullptr) << "the hint row on the in-game page";
        EXPECT_NE(hint->GetComponentInChildren<Engine::Text>()->text().find("F fails"), std::string::npos);
    } else {
        EXPECT_EQ(hint, nullptr) << "no hint row in a player's game";
    }

    PressKey(c.key);
    StepSeconds(0.5);
    EXPECT_EQ(GameController::IsGameActive(), c.runGoesOn);
    EXPECT_EQ(UIController::IsPageVisible<UIGame>(), c.runGoesOn);
    EXPECT_EQ(c.endPageShown(), !c.runGoesOn);
    EXPECT_EQ(GameController::StoredLevelIndex(), c.storedLevelIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RunDebugKeysTest,
    ::testing::Values(
        KeyCase{"PlayerF", false, Engine::KeyCode::F, true, &UIController::IsPageVisible<UIGameOver>, 0},
        KeyCase{"PlayerC", false, Engine::KeyCode::C, true, &UIController::IsPageVisible<UIComplete>, 0},
        KeyCase{"DebugF", true, Engine::KeyCode::F, false, &UIController::IsPageVisible<UIGameOver>, 0},
        KeyCase{"DebugC", true, Engine::KeyCode::C, false, &UIController::IsPageVisible<UIComplete>, 1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Virelo
