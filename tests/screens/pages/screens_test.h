// The five pages under a root canvas with the page controller, the flow's controller object with a fake
// level controller, and the app's wiring (the screens' pages and the offline account installed), on a
// loaded save with the currencies, the upgrades and the tween runner. The main menu is showing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/flow/account_links.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/floating_text/floating_text_controller.h"
#include "framework/particles/particles_controller.h"
#include "framework/tween/tween.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/flow_fakes.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/progress/progress_test.h"
#include "gameplay/run_guard/level_progress_guard.h"
#include "screens/pages/screens_game_pages.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/pages/ui_pause_menu.h"
#include "screens/widgets/ui_level_number_text.h"

namespace ScreensTest {

// The base for page tests: SetUp calls Build, which makes the whole hierarchy in one creation
// batch and then steps a frame, and the tests drive the result through the static calls of
// GameController and UIController. The member pointers give a test the page, button or fake it
// needs without a search by name.
class ScreensTest : public GameplayTest::ProgressTest {
protected:
    void SetUp() override { Build(); }

    // Without an index the save map stays empty. With one, the entry under LevelNumberHash is a
    // small JSON text, so Build(4) stores {"levelNumber":4}. The map must be filled before Start,
    // which takes the save.
    void Build(std::optional<int> storedIndex = std::nullopt) {
        std::map<int32_t, std::string> saved;
        if (storedIndex) saved[LevelNumberHash()] = nlohmann::json{{"levelNumber", *storedIndex}}.dump();
        Start(saved);
        // The tween runner, the page set and the account links are put in place before the batch,
        // so they exist by the time the pages and the controller below start.
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        Virelo::GamePages::Install(std::make_shared<Virelo::ScreensGamePages>());
        Virelo::AccountLinks::Install();

        // The references below are assigned after their component is added, so the batch stays
        // open until the last of them is set.
        tw().world().BeginCreationBatch();
        Engine::GameObject* root = Rect("Root Canvas", nullptr);
        root->AddComponent<Engine::Canvas>();
        auto* ui = root->AddComponent<Virelo::UIController>();
        menu_ = Page<Virelo::UIMainMenu>("Main Menu", root);
        menu_->playButton = ButtonIn(menu_->gameObject(), "Play");
        game_ = Page<Virelo::UIGame>("Game", root);
        Engine::GameObject* caption = Rect("Level Number", game_->gameObject());
        // The Text goes on first, so the level number widget joins an object that already has one.
        caption->AddComponent<Engine::Text>();
        game_->levelNumberText = caption->AddComponent<Virelo::UILevelNumberText>();
        complete_ = Page<Virelo::UIComplete>("Complete", root);
        complete_->noThanksButton = ButtonIn(complete_->gameObject(), "Continue");
        gameOver_ = Page<Virelo::UIGameOver>("Game Over", root);
        gameOver_->continueButton = ButtonIn(gameOver_->gameObject(), "Revive");
        gameOver_->noThanksButton = ButtonIn(gameOver_->gameObject(), "Menu");
        pause_ = Page<Virelo::UIPauseMenu>("Pause Menu", root);
        pause_->resumeButton = ButtonIn(pause_->gameObject(), "Resume");
        pause_->quitButton = ButtonIn(pause_->gameObject(), "Quit");

        // The controller shares its object with the fake level controller and the two effect
        // controllers. The UI controller lives on the root canvas instead, so that reference is
        // set by hand.
        Engine::GameObject* object = Engine::GameObject::Create("Game Controller");
        object->AddComponent<Virelo::ParticlesController>();
        object->AddComponent<Virelo::FloatingTextController>();
        levels_ = object->AddComponent<GameplayTest::FakeLevelController>();
        // WinARun hands this object to the progress guard as the finish that was reached.
        levels_->finish = Engine::GameObject::Create("Finish");
        auto* controller = object->AddComponent<Virelo::GameController>();
        controller->uiController = ui;
        tw().world().EndCreationBatch();
        // One frame after the batch closes, so a test begins with a running scene.
        Step();
    }

    // A null parent makes a root object, as for the root canvas.
    static Engine::GameObject* Rect(const std::string& name, Engine::GameObject* parent) {
        return Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
            name, parent != nullptr ? parent->transform() : nullptr);
    }
    // The page component is added last, when its object already has its own canvas and raycaster.
    template <typename T>
    static T* Page(const std::string& name, Engine::GameObject* root) {
        Engine::GameObject* object = Rect(name, root);
        object->AddComponent<Engine::Canvas>();
        object->AddComponent<Engine::GraphicRaycaster>();
        return object->AddComponent<T>();
    }
    static Engine::Button* ButtonIn(Engine::GameObject* page, const std::string& name) {
        return Rect(name, page)->AddComponent<Engine::Button>();
    }
    // Asks by page type, so a test needs no page pointer to check visibility.
    template <typename T>
    static bool Shown() {
        return Virelo::UIController::IsPageVisible<T>();
    }
    // The order matters: the run is started, the guard is told that the finish of this level was
    // reached, and only then is the level completed.
    void WinARun() {
        Virelo::GameController::StartLevel();
        Virelo::LevelProgressGuard::OnFinishReached(levels_->finish.Get());
        Virelo::GameController::CompleteLevel();
    }

    // Set by Build and never deleted here; they point into the world's objects.
    Virelo::UIMainMenu* menu_ = nullptr;
    Virelo::UIGame* game_ = nullptr;
    Virelo::UIComplete* complete_ = nullptr;
    Virelo::UIGameOver* gameOver_ = nullptr;
    Virelo::UIPauseMenu* pause_ = nullptr;
    GameplayTest::FakeLevelController* levels_ = nullptr;
};

}  // namespace ScreensTest
