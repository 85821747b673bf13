// The shipped game scene: after the loading screen the main menu shows, play opens a run of the stored
// level in which the squad runs and follows drags, and the debug keys fail and complete the run through
// the real pages.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/input/input.h"
#include "engine/platform/i_screen.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "framework/easing/ease.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/boosters/numerical_booster_behavior.h"
#include "gameplay/boosters/weapon_booster_behavior.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/drops/drop.h"
#include "gameplay/drops/i_dropable_item.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/gates/numerical_gate_behavior.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/squad/player_behavior.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

// Starts the shipped game scene, steps past loading and the login panel, and leaves each test at
// the main menu. The tests then open a run, feed it pointer or key input, and step the clock
// themselves, so distances can be predicted from the running speed of 8 units a second. Results
// are read back through the static controllers, the squad's instance, the pages and the log. The
// derived fixture changes the start options and otherwise shares the same set-up.
class GameSceneTest : public GameStartTest {
protected:
    void SetUp() override {
        StartTheGame(options_);
        if (HasFatalFailure()) return;
        StepSeconds(3.0);
        PassTheLoginPanel();
        if (HasFatalFailure()) return;
    }

    // Handed over when set-up starts the game, so a change made later has no effect on the running
    // world.
    GameWorldOptions options_;
};

// A player's game has no debug keys; this one asks for them.
class GameSceneWithDebugKeysTest : public GameSceneTest {
protected:
    // Set in the constructor because the test framework constructs the fixture before it calls
    // SetUp, which is where the options are used.
    GameSceneWithDebugKeysTest() { options_.debugKeys = true; }
};

TEST_F(GameSceneTest, TheMenuShowsAfterLoadingAndPlayOpensARun) {
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name, "Game");
    EXPECT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    EXPECT_FALSE(UIController::IsPageVisible<UIGame>());
    const auto* caption = Engine::GameObject::Find("Level Number");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Engine::Text>()->text(), "LEVEL 1");

    // No frame is stepped between the click and the checks, so the run, the page change and the
    // log line must all happen within the click itself.
    UIController::FindPage<UIMainMenu>()->playButton->onClick.Invoke();
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_TRUE(UIController::IsPageVisible<UIGame>());
    EXPECT_TRUE(log().Contains("[GameController] Started level 1"));
}

TEST_F(GameSceneTest, ARunStartsWithTheDefaultCharacterArmedOnTheRoad) {
    UIController::FindPage<UIMainMenu>()->playButton->onClick.Invoke();
    Step();
    const PlayerBehavior* squad = PlayerBehavior::Instance();
    ASSERT_NE(squad, nullptr);
    ASSERT_EQ(squad->Characters().size(), 1u);
    const CharacterBehavior* lead = squad->LeadCharacter();
    EXPECT_EQ(lead->Data().id, "character_soldier");
    ASSERT_NE(lead->Gun(), nullptr);
    EXPECT_EQ(lead->Gun()->Data().id, "gun_pistol");
    const glm::vec3 at = lead->transform()->position();
    EXPECT_EQ(at.x, 0.0f);
    // The start is z 5 and a single step adds 8 / 60 = 0.1333, giving 5.1333. The tolerance is far
    // below one frame's run, so a second step before this reading would fail the check.
    EXPECT_NEAR(at.z, 5.0f + 8.0f / 60.0f, 1e-4f) << "one frame's run at 8 from the level's spawn point";
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(GameSceneTest, TheFirstLevelsGatesAndTheBoosterTemplatesCarryTheirWorkingParts) {
    UIController::FindPage<UIMainMenu>()->playButton->onClick.Invoke();
    Step();
    const auto& gates = LevelController::Instance()->Spawner().Gates();
    // Fatal because the labels below are matched to the gates by index, in the order the spawner
    // holds them.
    ASSERT_EQ(gates.size(), 2u);
    const char* labels[] = {"+2", "X1.2"};
    for (size_t i = 0; i < gates.size(); ++i) {
        auto* gate = gates[i]->GetComponent<NumericalGateBehavior>();
        ASSERT_NE(gate, nullptr);
        EXPECT_TRUE(gate->IsInitialised());
        EXPECT_EQ(gates[i]->layer(), 9) << "where squad bullets and the target detector meet it";
        EXPECT_EQ(gate->valueText->text(), labels[i]);
        EXPECT_TRUE(gate->positiveVisuals->activeSelf());
        EXPECT_NE(gate->gatePickUpParticle.Get(), nullptr);
    }
    EXPECT_NE(Ease::GetCustomEasing("BackInMiddle"), nullptr);
    EXPECT_NE(Ease::GetCustomEasing("Reversable Bounce"), nullptr);

    // Built straight from their templates and not taken from the level, so the check does not
    // depend on which boosters the first level places.
    for (const char* name : {"Booster Stat", "Booster Weapon", "Booster Character"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* booster = Engine::TemplateLibrary::Instantiate(name);
        auto* behaviour = booster->GetComponent<BoosterBehavior>();
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(booster->layer(), 12) << "bullets pass through pickups";
        EXPECT_TRUE(behaviour->boosterCollider->isTrigger());
        EXPECT_GT(behaviour->visuals->childCount(), 0) << "the shapes shrink with the visuals";
    }
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(GameSceneTest, TheRunningSquadTakesOneGateOfTheFirstRowAndTheOtherClosesBehindIt) {
    UIController::FindPage<UIMainMenu>()->playButton->onClick.Invoke();
    const PlayerBehavior* squad = PlayerBehavior::Instance();
    ASSERT_NE(squad, nullptr);
    // Both lists are counted before the run because they need not start empty; only their growth
    // is of interest.
    const size_t damages = squad->DamageModifiers().size();
    const size_t fireRates = squad->FireRateModifiers().size();
    // From z 5 at 8 units a second the squad reaches about z 29.
    StepSeconds(3.0);  // past the row at z 20
    // A gate may add to either list, so the growth of both is summed. If damage goes from 1 to 2
    // and fire rate stays at 1, the result is 1; taking both gates would give 2.
    const size_t taken =
        squad->DamageModifiers().size() - damages + squad->FireRateModifiers().size() - fireRates;
    EXPECT_EQ(taken, 1u);
    // Neither gate may be pickable now: the one taken is spent, and its neighbour must have closed
    // although the squad never touched it.
    for (const auto& gate : LevelController::Instance()->Spawner().Gates())
        EXPECT_FALSE(gate->GetComponent<NumericalGateBehavior>()->IsPickable());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(GameSceneTest, TheSquadRunsForwardAndFollowsADragOnTheInGamePage) {
    UIController::FindPage<UIMainMenu>()->playButton->onClick.Invoke();
    StepSeconds(0.5);
    const PlayerBehavior* squad = PlayerBehavior::Instance();
    ASSERT_NE(squad, nullptr);
    // Read before the drag, so the distance checked at the end also includes the frame that the
    // drag takes.
    const float startZ = squad->transform()->position().z;
    const Engine::IScreen& screen = Engine::PlatformServices::Screen();
    const glm::vec2 centre{static_cast<float>(screen.Width()) * 0.5f,
                           static_cast<float>(screen.Height()) * 0.5f};
    const float tenth = static_cast<float>(screen.Width()) * 0.1f;
    // Press, move and release are all injected before one step, so the whole drag has to register
    // within a single frame. It covers a tenth of the screen's width.
    Engine::Input::InjectPointerDown(centre);
    Engine::Input::InjectPointerMove(centre + glm::vec2(tenth, 0.0f));
    Engine::Input::InjectPointerUp(centre + glm::vec2(tenth, 0.0f));
    Step();
    const float sensitivity = UIController::FindPage<UIGame>()->inputHandler->dragSensitivity;
    // The squad moves by the dragged share of the width times the sensitivity, not by pixels: at a
    // sensitivity of 5, a tenth of the width would give 0.5. The lead character must have followed
    // in the same frame.
    EXPECT_NEAR(squad->SquadX(), 0.1f * sensitivity, 1e-4f);
    EXPECT_NEAR(squad->LeadCharacter()->transform()->position().x, 0.1f * sensitivity, 1e-4f);

    StepSeconds(1.0);
    // The drag's frame and the second after it make 61 frames, so the expected distance is 8 * 61
    // / 60 = 8.13, which the tolerance of 0.2 allows for.
    EXPECT_NEAR(squad->transform()->position().z - startZ, 8.0f, 0.2f) << "a second's run";
}

TEST_F(GameSceneTest, TheCameraFollowsTheSquadWithTheLevelsPreset) {
    UIController::FindPage<UIMainMenu>()->playButton->onClick.Invoke();
    Step();
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 squad = PlayerBehavior::Instance()->transform()->position();
    // Taken relative to the squad, which has already moved by a frame, so the check shows that the
    // camera keeps up and is not merely at its starting place.
    const glm::vec3 offset = camera->transform()->position() - squad;
    EXPECT_NEAR(offset.x, 0.0f, 1e-4f);
    EXPECT_NEAR(offset.y, 20.0f, 1e-4f);
    EXPECT_NEAR(offset.z, -20.0f, 1e-4f);
    // Standing 20 above and 20 behind, the camera must look down at 45 degrees to face the squad,
    // and the sine of 45 degrees is 0.7071.
    EXPECT_NEAR(camera->transform()->forward().y, -0.70710678f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

TEST_F(GameSceneWithDebugKeysTest, TheDebugKeysFailAndCompleteTheRun) {
    GameController::StartLevel();
    PressKey(Engine::KeyCode::F);
    StepSeconds(0.5);
    EXPECT_TRUE(UIController::IsPageVisible<UIGameOver>());

    // The failed run has to be brought back to life first, so that the next key completes the same
    // run.
    GameController::RevivePlayer();
    PressKey(Engine::KeyCode::C);
    StepSeconds(0.5);
    EXPECT_TRUE(UIController::IsPageVisible<UIComplete>());
    // Only the completion moves the index, from 0 to 1; the failure before it must leave no trace
    // there.
    EXPECT_EQ(GameController::StoredLevelIndex(), 1) << "a counted win";
}

TEST_F(GameSceneTest, TheSceneServesEveryAuthoredDropWithAPickupThatFalls) {
    const DropData drops[] = {{DropableItemType::Money, CurrencyType::Money, 1},
                              {DropableItemType::Money, CurrencyType::RewardPoints, 1},
                              {DropableItemType::Heal, CurrencyType::Money, 5}};
    // Three drops in two falling styles make six spawns, covering both currencies that money can
    // carry here as well as healing.
    for (const DropFallingStyle style : {DropFallingStyle::Default, DropFallingStyle::Bonus}) {
        for (const DropData& data : drops) {
            Engine::GameObject* object = Drop::Spawn(data, glm::vec3(0.0f), glm::vec3(0.0f), style, -1.0f);
            ASSERT_NE(object, nullptr) << static_cast<int>(data.dropType);
            EXPECT_NE(object->GetComponent<IDropableItem>(), nullptr);
        }
    }
    // Lets the pickups fall for a second, so that errors raised while they move are caught as well
    // as those from spawning.
    StepSeconds(1.0);
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Error, "Drop"));
}

}  // namespace
}  // namespace Virelo
