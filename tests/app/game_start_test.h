// A world that starts the game as main() does: the real fonts and the world prepared as the game
// prepares it (module types, build list, physics layers), with the start-up scene loaded. The player's
// hands are here too: taps on buttons, drags across the screen and key presses, through injected events.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include <glm/vec2.hpp>

#include "account/session/auth_session.h"
#include "account/shop/token_shop_manager.h"
#include "app/game_app.h"
#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/platform/fake_http_client.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/xoshiro_random.h"
#include "engine/text/text_service.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/building/level_spawner.h"
#include "gameplay/enemies/enemy_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/movement/input_handler.h"
#include "screens/login/ui_login_panel.h"
#include "screens/login/version_check.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_main_menu.h"
#include "support/test_world.h"

namespace Virelo {

class GameStartTest : public EngineTest::WorldTest {
protected:
    // The phone screen the played tests imitate.
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;
    static constexpr uint32_t kSeed = 20240611u;

    void StartTheGame(const GameWorldOptions& options = {}) {
        ASSERT_TRUE(Engine::TextService::Init().ok);
        // The world's backend says this build is current (a test may script another answer first), and
        // serves the token shop's catalog, which the store page asks for as the game scene sets it up.
        AnswerTheVersionCheck(R"({"success":true,"version":2.1})");
        AnswerTheCatalog();
        PrepareGameWorld(tw().world(), options);
        tw().world().LoadSceneNow(0);
    }

    // The game started on the phone screen with a fixed seed, past the loading screen to the login panel
    // over the main menu.
    void StartAtTheLoginPanel(uint32_t seed = kSeed, const GameWorldOptions& options = {}) {
        tw().platform().screen->SetSize(kScreenWidth, kScreenHeight);
        tw().platform().random->Seed(seed);
        StartTheGame(options);
        if (::testing::Test::HasFatalFailure()) return;
        StepSeconds(3.0);
        ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
        ASSERT_NE(LoginPanel(), nullptr);
    }

    // As above, then on into the menu as a guest with one press, as a player without an account does.
    void StartAtTheMenu(uint32_t seed = kSeed, const GameWorldOptions& options = {}) {
        StartAtTheLoginPanel(seed, options);
        if (::testing::Test::HasFatalFailure()) return;
        PassTheLoginPanel();
    }

    // The guest button pressed on the login panel that covers the menu at start.
    void PassTheLoginPanel() {
        UILoginPanel* panel = LoginPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->IsShown());
        Tap(*panel->guestButton);
        ASSERT_FALSE(panel->IsShown())
            << "the guest button lets the player in: " << panel->feedbackText->text();
    }

    static UILoginPanel* LoginPanel() {
        const Engine::GameObject* object = Engine::GameObject::Find("Login Panel");
        return object != nullptr ? object->GetComponent<UILoginPanel>() : nullptr;
    }

    // The answer the login panel's version check gets; without one scripted it fails as unanswered.
    // A world on real HTTP (a stand-in backend) asks that server instead.
    void AnswerTheVersionCheck(const std::string& body) {
        if (tw().platform().http == nullptr) return;
        tw().platform().http->Script("POST", AuthSession::BackendUrl(VersionCheck::kPath), {.body = body});
    }

    // The token shop's catalog as the world's backend serves it.
    void AnswerTheCatalog() {
        if (tw().platform().http == nullptr) return;
        tw().platform().http->Script(
            "GET", AuthSession::BackendUrl(TokenShopManager::kCatalogPath),
            {.body = R"({"success":true,"data":{"NoAds":300,"StarterPack":200,"GoldSmall":100,)"
                     R"("GoldMedium":250,"GoldBig":500},"catalogVersion":"1"})"});
    }

    // A press, one move and a release, as a finger dragging across the screen.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Engine::Input::InjectPointerDown(from);
        Step();
        Engine::Input::InjectPointerMove(to);
        Step();
        Engine::Input::InjectPointerUp(to);
        Step();
    }

    // A drag from the screen's middle that moves the squad by dx road units across the road.
    void SteerBy(float dx) {
        const glm::vec2 centre{kScreenWidth * 0.5f, kScreenHeight * 0.5f};
        const float sensitivity = UIController::FindPage<UIGame>()->inputHandler->dragSensitivity;
        Drag(centre, centre + glm::vec2(dx / sensitivity * kScreenWidth, 0.0f));
    }

    // A press and a release in the middle of a UI object's rectangle on the screen, as a finger taps.
    void Tap(Engine::Component& target) {
        const auto corners = Engine::RectTransform::Of(target.transform())->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::InjectPointerDown(centre);
        Step();
        Engine::Input::InjectPointerUp(centre);
        Step();
    }

    // A key pressed for one frame and released.
    void PressKey(Engine::KeyCode key) {
        Engine::Input::InjectKeyDown(key);
        Step();
        Engine::Input::InjectKeyUp(key);
        Step();
    }

    // On the level complete page: the reward's count and flight, then the decline button's reveal 1.5 s
    // after the reward has landed. False when it never becomes pressable.
    bool StepUntilCompleteDeclineShows(double limitSeconds = 8.0) {
        const UIComplete* complete = UIController::FindPage<UIComplete>();
        if (complete == nullptr || complete->noThanksButton.Get() == nullptr) return false;
        for (double waited = 0.0; waited < limitSeconds && !complete->noThanksButton->interactable;
             waited += 0.25)
            StepSeconds(0.25);
        return complete->noThanksButton->interactable;
    }

    // The small test level in the first level's place, built behind the menu.
    static void LoadTheFixtureLevel() {
        LevelController* levels = LevelController::Instance();
        ASSERT_NE(levels, nullptr);
        levels->database->levels[0] = levels->database->LoadLevel("content/levels/fixture_level.json");
        ASSERT_EQ(levels->LoadLevel(0), LevelLoadResult::Loaded);
    }

    // The test level started from the menu and won with a player's drags: the left lane until its crate
    // and grunt are gone, then the middle, through the bonus stage to the complete page.
    void PlayTheFixtureLevelToAWin() {
        Tap(*UIController::FindPage<UIMainMenu>()->playButton);
        ASSERT_TRUE(GameController::IsGameActive());
        StepSeconds(0.5);
        constexpr float kLeftLane = -1.35f;
        SteerBy(kLeftLane);
        LevelSpawner& spawner = LevelController::Instance()->Spawner();
        const auto laneClear = [&spawner] {
            return !spawner.Obstacles().front()->activeSelf() &&
                   spawner.Enemies().front()->GetComponent<EnemyBehavior>()->IsDead();
        };
        for (double waited = 0.0; waited < 20.0 && !laneClear(); waited += 0.25)
            StepSeconds(0.25);
        ASSERT_TRUE(laneClear());
        SteerBy(-kLeftLane);
        StepUntilVisible<UIComplete>(40.0);
        ASSERT_TRUE(UIController::IsPageVisible<UIComplete>()) << "the run was not won";
        StepSeconds(1.0);
    }

    template <typename Page>
    void StepUntilVisible(double limitSeconds) {
        for (double waited = 0.0; waited < limitSeconds && !UIController::IsPageVisible<Page>();
             waited += 0.25)
            StepSeconds(0.25);
    }
};

}  // namespace Virelo
